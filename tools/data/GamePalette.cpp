// The race palette's table.
#include "tools/data/GamePalette.h"

namespace tools::data {

// Fills eight ramps of 32 entries with components from 32 to 63, leaving entry 0 at zero because
// the grey loop starts at 1.
Palette GamePalette() {
  Palette palette{};
  for (int i = 1; i < 32; ++i) {
    const auto grey = static_cast<std::uint8_t>(32 + i);
    palette[i] = {grey, grey, grey};
  }
  for (int j = 0; j < 32; ++j) {
    const auto v = static_cast<std::uint8_t>(32 + j);
    palette[32 + j] = {v, 0, 0};
    palette[64 + j] = {0, v, 0};
    palette[96 + j] = {0, 0, v};
    palette[128 + j] = {v, v, 0};
    palette[160 + j] = {v, 0, v};
    palette[192 + j] = {0, v, v};
    // Green is half of red, rounded down: 63 gives 31.
    palette[224 + j] = {v, static_cast<std::uint8_t>(v / 2), 0};
  }
  return palette;
}

}  // namespace tools::data
