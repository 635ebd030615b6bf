// The fixed palette of the races, as the data compiler needs it to show the race pictures.
#pragma once

#include "tools/data/pictures/Picture.h"

namespace tools::data::race_art {

// Black, then eight ramps from half to full intensity: grey 1..31, red, green, blue, yellow,
// magenta, cyan, and orange (green half of red) in blocks of 32.
pictures::Palette GamePalette();

}  // namespace tools::data::race_art
