// Placeholder until the front-end art lands: no front-end pictures yet.
#include "tools/data/FrontEndArt.h"

namespace tools::data {

std::vector<PictureMember> DrawFrontEndArt(const std::vector<CompiledCircuit>&) {
  return {};
}

}  // namespace tools::data
