// Drawing the font's glyphs into an image.
#include "resources/Font.h"

#include <algorithm>
#include <cstdint>

#include "platform/Image.h"

namespace resources {

// Copies one 8x8 glyph into a 320-wide image, opaquely and all or nothing: the work is in
// DrawGlyphPitched, which checks the code and the whole cell before writing a byte, and DrawGlyph
// is the case where rows lie one image line apart.
void DrawGlyph(const FontBuffer& font, std::span<std::uint8_t> image, int x, int y,
               std::uint8_t code) {
  DrawGlyphPitched(font, image, x, y, code, platform::kImageWidth);
}

void DrawGlyphPitched(const FontBuffer& font, std::span<std::uint8_t> image, int x, int y,
                      std::uint8_t code, int pitch) {
  if (code < kFirstGlyphCode || x < 0 || x > platform::kImageWidth - 8 || y < 0) {
    return;
  }
  const std::size_t glyph = static_cast<std::size_t>(code - kFirstGlyphCode) * kGlyphBytes;
  if (glyph + kGlyphBytes > font.size()) {
    return;
  }
  const std::int64_t first = std::int64_t{y} * platform::kImageWidth + x;
  // Rows are evenly spaced, so checking the first and last covers those between; min and max keep
  // this true for a negative pitch. At x 312, y 192, pitch 320, they start at 61752 and 63992, and
  // the last ends exactly at 64000.
  const std::int64_t lastRow = first + std::int64_t{7} * pitch;
  const auto size = static_cast<std::int64_t>(image.size());
  if (std::min(first, lastRow) < 0 || std::max(first, lastRow) + 8 > size) {
    return;
  }
  for (int row = 0; row < 8; ++row) {
    const auto to = static_cast<std::size_t>(first + std::int64_t{row} * pitch);
    std::copy_n(font.begin() + static_cast<std::ptrdiff_t>(glyph + row * 8), 8,
                image.begin() + static_cast<std::ptrdiff_t>(to));
  }
}

}  // namespace resources
