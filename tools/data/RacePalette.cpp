// The race palette's ramps, shades, dithers and outline colours.
#include "tools/data/RacePalette.h"

#include <algorithm>
#include <cmath>

#include "tools/data/Canvas.h"

namespace tools::data {

// Lays out the race colours as eight ramps of 32 entries and does the index arithmetic on them. An
// index is the ramp's number times 32 plus a level: Shade and DitherShade build one, RampOf
// divides to get the ramp back, and OutlineOf combines both.
Palette GamePalette() {
  Palette colours{};
  for (int j = 0; j < 32; ++j) {
    const auto c = static_cast<std::uint8_t>(32 + j);
    const auto half = static_cast<std::uint8_t>(c / 2);
    if (j > 0) {
      colours[static_cast<std::size_t>(j)] = {c, c, c};
    }
    colours[static_cast<std::size_t>(32 + j)] = {c, 0, 0};
    colours[static_cast<std::size_t>(64 + j)] = {0, c, 0};
    colours[static_cast<std::size_t>(96 + j)] = {0, 0, c};
    colours[static_cast<std::size_t>(128 + j)] = {c, c, 0};
    colours[static_cast<std::size_t>(160 + j)] = {c, 0, c};
    colours[static_cast<std::size_t>(192 + j)] = {0, c, c};
    colours[static_cast<std::size_t>(224 + j)] = {c, half, 0};
  }
  return colours;
}

std::uint8_t Shade(Ramp ramp, int level) {
  const int clamped = std::clamp(level, 0, 31);
  if (ramp == Ramp::Grey) {
    // Grey level 0 would be index 0, which the palette leaves at zero outside the ramp.
    return static_cast<std::uint8_t>(std::max(clamped, 1));
  }
  return static_cast<std::uint8_t>(static_cast<int>(ramp) * 32 + clamped);
}

std::uint8_t DitherShade(Ramp ramp, double level, int x, int y) {
  const double whole = std::floor(level);
  // Level 6.25 gives 7 where the pixel's threshold is below 0.25, otherwise 6.
  const int step = (level - whole) > BayerThreshold(x, y) ? 1 : 0;
  return Shade(ramp, static_cast<int>(whole) + step);
}

Ramp RampOf(std::uint8_t colour) {
  return static_cast<Ramp>(colour / 32);
}

std::uint8_t OutlineOf(std::uint8_t colour) {
  const Ramp ramp = RampOf(colour);
  // The darkest grey is still fairly light, so greys borrow the darkest blue.
  return ramp == Ramp::Grey ? Shade(Ramp::Blue, 0) : Shade(ramp, 0);
}

}  // namespace tools::data
