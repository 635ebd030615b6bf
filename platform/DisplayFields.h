// The fields of the game state that the palette operations keep.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct DisplayFields {
  std::array<std::uint8_t, 768> SavedPalette{};  // the DAC's 256 entries, three 6-bit components
};

}  // namespace platform
