// Fuzz target: the circuit compiler on an arbitrary description. It either refuses the text
// with a CircuitError or gives members of the sizes the archive stores, which it can measure.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/data/circuits/Circuit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view description(reinterpret_cast<const char*>(data), size);
  tools::data::circuits::CompiledCircuit circuit;
  try {
    circuit = tools::data::circuits::CompileCircuit(description, "fuzz.circuit");
  } catch (const tools::data::circuits::CircuitError&) {
    return 0;
  }
  if (circuit.Track.size() != tools::data::circuits::kTrackMemberBytes ||
      circuit.Map.size() != tools::data::circuits::kMapMemberBytes || circuit.Number < 1 ||
      circuit.Number > 6) {
    std::abort();
  }
  tools::data::circuits::DescribeCircuit(circuit);
  return 0;
}
