// The race's fixed palette as the art sees it: eight ramps from half to full intensity, and the
// shades, dithers and outline colours drawn from them.
#pragma once

#include <cstdint>

#include "tools/data/race_art/GamePalette.h"

namespace tools::data::race_art {

// The eight colour ramps of the race palette, in palette order.
enum class Ramp : std::uint8_t { Grey, Red, Green, Blue, Yellow, Magenta, Cyan, Orange };

// The palette index of shade `level` of `ramp`: 0 the darkest, 31 the brightest (clamped).
std::uint8_t Shade(Ramp ramp, int level);

// A shade between two whole levels, ordered-dithered by the pixel's place.
std::uint8_t DitherShade(Ramp ramp, double level, int x, int y);

// The ramp a palette index belongs to (black counts as grey).
Ramp RampOf(std::uint8_t colour);

// The outline colour of a material: the darkest shade of its ramp; grey, whose darkest shade is
// still a mid grey, is outlined in the darkest blue.
std::uint8_t OutlineOf(std::uint8_t colour);

}  // namespace tools::data::race_art
