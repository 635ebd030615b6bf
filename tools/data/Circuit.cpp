// Placeholder until the circuit compiler lands: no circuits yet.
#include "tools/data/Circuit.h"

namespace tools::data {

std::vector<CompiledCircuit> CompileCircuits(const std::filesystem::path&) {
  return {};
}

}  // namespace tools::data
