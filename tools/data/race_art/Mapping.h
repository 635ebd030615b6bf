// "MAPPING?.PCX": the road texture, one row per track step, and the horizon panorama.
#pragma once

#include "platform/Image.h"
#include "tools/data/circuits/Circuit.h"

namespace tools::data::race_art {

// Rows 0..127: asphalt with kerbs, edge lines and centre dashes, its edges in the theme's look.
void DrawRoadTexture(platform::Image& pixels, circuits::Theme theme);

// Rows 150..199: the theme's sky and distant scenery, seamless when wrapped sideways, its
// bottom row on the horizon.
void DrawPanorama(platform::Image& pixels, circuits::Theme theme);

}  // namespace tools::data::race_art
