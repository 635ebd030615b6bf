// A circuit as the data compiler makes it from its text description: what the archive stores
// for it and what the art needs to know of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tools::data {

enum class Theme { Countryside, Desert, Alpine, Coast, City, Forest };

struct CompiledCircuit {
  int Number = 0;    // 1..6, the digit of its member names
  std::string Name;  // shown on the options screen
  Theme Scenery = Theme::Countryside;
  std::vector<std::uint8_t> Track;  // "KELTAC?.DAT": 8192 step words and the look-ahead copy
  std::vector<std::uint8_t> Map;    // "KELTAC?S.DAT": (x - 160, y) per track step
};

// Compiles every circuit description found in `circuitsDir` (data/circuits), in circuit number
// order. A description that breaks a rule is refused: the error names the file, the rule and
// the step.
std::vector<CompiledCircuit> CompileCircuits(const std::filesystem::path& circuitsDir);

}  // namespace tools::data
