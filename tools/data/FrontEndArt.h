// The front end's pictures: introduction, options and information pages, title scroll, result.
#pragma once

#include <vector>

#include "tools/data/Circuit.h"
#include "tools/data/Picture.h"

namespace tools::data {

// The ten front-end picture members; the options page names the circuits given.
std::vector<PictureMember> DrawFrontEndArt(const std::vector<CompiledCircuit>& circuits);

}  // namespace tools::data
