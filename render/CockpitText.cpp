// The cockpit's glyph copy, kept inside its image.
#include "render/CockpitText.h"

#include <cstring>

namespace render {

// Checks the whole cell against the font and the image before copying eight rows of eight bytes,
// so a glyph is drawn complete or not at all.
void DrawCockpitGlyph(const resources::FontBuffer& font, platform::Image& image, int x, int y,
                      std::uint8_t code, int pitch) {
  if (code < 32 || x < 0 || x + 8 > platform::kImageWidth || y < 0) {
    return;
  }
  // Glyphs start at code 32 and take 64 bytes each: code 65 begins at 2112.
  const std::size_t glyph = static_cast<std::size_t>(code - 32) * 64;
  const std::size_t first = platform::PixelOffset(x, y);
  if (glyph + 64 > font.size() || first + 7u * static_cast<std::size_t>(pitch) + 8 > image.size()) {
    return;
  }
  for (int r = 0; r < 8; ++r) {
    std::memcpy(image.data() + first + static_cast<std::size_t>(r * pitch),
                font.data() + glyph + static_cast<std::size_t>(r) * 8, 8);
  }
}

}  // namespace render
