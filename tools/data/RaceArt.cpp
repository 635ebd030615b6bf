// Placeholder until the race art lands: no race pictures yet.
#include "tools/data/RaceArt.h"

namespace tools::data {

std::vector<PictureMember> DrawRaceArt(const CompiledCircuit&) { return {}; }
RawMember DrawFont() { return {"POLICE1.POL", {}}; }

}  // namespace tools::data
