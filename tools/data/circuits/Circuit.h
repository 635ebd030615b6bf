// A circuit as the data compiler makes it from its text description: what the archive stores
// for it and what the art needs to know of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tools::data::circuits {

enum class Theme { Countryside, Desert, Alpine, Coast, City, Forest };

struct CompiledCircuit {
  int Number = 0;    // 1..6, the digit of its member names
  std::string Name;  // shown on the options screen
  Theme Scenery = Theme::Countryside;
  std::vector<std::uint8_t> Track;  // "KELTAC?.DAT": 8192 step words and the look-ahead copy
  std::vector<std::uint8_t> Map;    // "KELTAC?S.DAT": (x - 160, y) per track step
};

// A circuit description that cannot be compiled. The message is one line:
// "data/circuits/<file>: <rule> at step N" (or "at line N" for a fault in the text itself).
class CircuitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The ring's size and the member sizes.
inline constexpr int kRingSteps = 8192;
inline constexpr int kLookAheadCopyWords = 312;  // words repeated after the ring
inline constexpr std::size_t kTrackMemberBytes = 2 * (kRingSteps + kLookAheadCopyWords);
inline constexpr std::size_t kMapMemberBytes = 2 * kRingSteps;

// Compiles one circuit description (the text of a data/circuits file). `label` names the file in
// error messages ("data/circuits/1-meadowlands.circuit").
CompiledCircuit CompileCircuit(std::string_view description, const std::string& label);

// Compiles every circuit description found in `circuitsDir` (data/circuits), in circuit number
// order. A description that breaks a rule is refused: the error names the file, the rule and
// the step. Circuits 1 to 6 must each be described exactly once.
std::vector<CompiledCircuit> CompileCircuits(const std::filesystem::path& circuitsDir);

// The theme's name as a description writes it ("Countryside").
std::string_view ThemeName(Theme theme);

// What a circuit is like, measured on its compiled members.
struct CircuitFigures {
  int Bends = 0;             // runs of two or more turn steps of one direction
  int SharpestTurnStep = 0;  // largest |turn step|
  int HighestCrest = 0;      // highest Height (whole units) of a car at top speed over a lap
  int AirborneSteps = 0;     // simulation steps that car spends in the air over a lap
  int GradientLow = 0;       // lowest and highest Gradient over the ring
  int GradientHigh = 0;
  int MapWidth = 0;  // size of the map outline in pixels
  int MapHeight = 0;
};
CircuitFigures MeasureCircuit(const CompiledCircuit& circuit);

// The summary line the data compiler prints for a circuit: name, theme, bends, sharpest turn
// step, highest crest, race_art::Gradient range and map size.
std::string DescribeCircuit(const CompiledCircuit& circuit);

}  // namespace tools::data::circuits
