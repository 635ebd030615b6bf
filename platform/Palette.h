// The DAC palette: single entries, the race's fixed GamePalette, and the save, dim and restore
// used by the tunnels and the options screen.
#pragma once

#include <array>
#include <cstdint>

#include "platform/DisplayFields.h"
#include "platform/Pc.h"

namespace platform {

using PaletteEntry = std::array<std::uint8_t, 3>;  // 6-bit red, green, blue

// GamePalette: black, then eight 32-shade ramps from half to full intensity (grey, red, green,
// blue, yellow, magenta, cyan, orange), the brightest shade at the end of each block.
constexpr PaletteEntry GamePaletteEntry(int index) {
  if (index == 0) {
    return {0, 0, 0};
  }
  if (index < 32) {
    const auto grey = static_cast<std::uint8_t>(32 + index);
    return {grey, grey, grey};
  }
  const auto shade = static_cast<std::uint8_t>(32 + (index & 31));
  switch (index >> 5) {
    case 1:
      return {shade, 0, 0};
    case 2:
      return {0, shade, 0};
    case 3:
      return {0, 0, shade};
    case 4:
      return {shade, shade, 0};
    case 5:
      return {shade, 0, shade};
    case 6:
      return {0, shade, shade};
    default:
      return {shade, static_cast<std::uint8_t>(shade / 2), 0};
  }
}

void SetDacEntry(Pc& pc, std::uint8_t index, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue);
// Waits for the start of the next retrace, then sets the entry.
void SetDacEntrySynced(Pc& pc, std::uint8_t index, std::uint8_t red, std::uint8_t green,
                       std::uint8_t blue);
void BuildGamePalette(Pc& pc);
void SavePalette(Pc& pc, DisplayFields& fields);
void DimPalette(Pc& pc, const DisplayFields& fields);
void RestorePalette(Pc& pc, const DisplayFields& fields);

}  // namespace platform
