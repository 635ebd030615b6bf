// The 8x8 bitmap font: glyph g (character code 32 + g) is 64 palette indices, eight rows of
// eight, copied opaquely into a 320-wide image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "resources/Buffers.h"

namespace resources {

inline constexpr std::uint8_t kFirstGlyphCode = 32;  // the space is glyph 0
inline constexpr std::size_t kGlyphBytes = 64;
inline constexpr int kGlyphsDrawn = 52;  // codes 32..83: up to 'S', the highest the game draws

// Glyph row r goes to the 8 bytes from (y + r) * 320 + x.
void DrawGlyph(const FontBuffer& font, std::span<std::uint8_t> image, int x, int y,
               std::uint8_t code);

// Glyph row r goes to the 8 bytes from y * 320 + x + r * pitch; the bytes between the rows are
// not touched. With pitch 640 the glyph is twice as tall, the background showing through every
// other row.
//
// Both draw nothing for a code below 32, and nothing when some byte of the cell would fall
// outside the image or a row would run past the image's right edge.
void DrawGlyphPitched(const FontBuffer& font, std::span<std::uint8_t> image, int x, int y,
                      std::uint8_t code, int pitch);

}  // namespace resources
