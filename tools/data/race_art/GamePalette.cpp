// The race palette as a picture palette.
#include "tools/data/race_art/GamePalette.h"

#include "platform/Palette.h"

namespace tools::data::race_art {

using pictures::Palette;

Palette GamePalette() {
  Palette palette{};
  for (int i = 0; i < 256; ++i) {
    palette[static_cast<std::size_t>(i)] = platform::GamePaletteEntry(i);
  }
  return palette;
}

}  // namespace tools::data::race_art
