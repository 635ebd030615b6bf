// The race palette's ramps, shades, dithers and outline colours.
#include "tools/data/race_art/RacePalette.h"

#include <algorithm>
#include <cmath>

#include "tools/data/pictures/Canvas.h"

namespace tools::data::race_art {

using pictures::BayerThreshold;

// Maps a ramp and a level to a palette index, 32 to a ramp: Blue at level 4 is 3 * 32 + 4 = 100.
// Grey stops at 1, which keeps index 0 free; the scenery code reads 0 as an empty pixel.
std::uint8_t Shade(Ramp ramp, int level) {
  const int clamped = std::clamp(level, 0, 31);
  if (ramp == Ramp::Grey) {
    return static_cast<std::uint8_t>(std::max(clamped, 1));
  }
  return static_cast<std::uint8_t>(static_cast<int>(ramp) * 32 + clamped);
}

std::uint8_t DitherShade(Ramp ramp, double level, int x, int y) {
  const double whole = std::floor(level);
  // Level 14.6 becomes 15 where the threshold is below 0.6, and 14 elsewhere.
  const int step = (level - whole) > BayerThreshold(x, y) ? 1 : 0;
  return Shade(ramp, static_cast<int>(whole) + step);
}

Ramp RampOf(std::uint8_t colour) {
  return static_cast<Ramp>(colour / 32);
}

std::uint8_t OutlineOf(std::uint8_t colour) {
  const Ramp ramp = RampOf(colour);
  return ramp == Ramp::Grey ? Shade(Ramp::Blue, 0) : Shade(ramp, 0);
}

}  // namespace tools::data::race_art
