// Drawing primitives into any 320-wide image: a filled disc, a line, a run of pixels, a clipped
// span and rectangle copies. Only FillSpan clips by its own rules, and the run is kept inside
// by its caller; the others never write outside the image (pixels that would fall outside are
// dropped).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/Image.h"

namespace platform {

// A disc of radius r about (cx, cy); radius 0 or 1 is the single pixel (cx - r + 1, cy).
void FillCircle(Image& image, std::int16_t cx, std::int16_t cy, std::int16_t r,
                std::uint8_t colour);

// A Bresenham line with both ends drawn.
void DrawLine(Image& image, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              std::uint8_t colour);

// `count` pixels from `to` in one colour, the caller keeping them inside the image. Made for
// the short runs of a row (road verges and spans, the mirror's sky), where a string fill's
// start-up costs more than the fill: sixteen pixels a store, the last ones from the run's end,
// a shorter run as two overlapping words of eight or four (laying a pixel twice changes
// nothing). Inline, since a call costs about as much as the fill of a verge.
inline void FillPixels(std::uint8_t* to, int count, std::uint8_t colour) {
  const std::uint64_t repeated = colour * std::uint64_t{0x0101010101010101};
  const auto store = [to, repeated](int at, std::size_t bytes) {
    std::memcpy(to + at, &repeated, bytes);
  };
  const auto store16 = [&store](int at) {
    store(at, 8);
    store(at + 8, 8);
  };
  if (count >= 16) {
    // Up to 64 pixels as sixteens from both ends, so that a run's length, which changes from
    // row to row, picks among a few branches that change seldom instead of ending a loop at a
    // different count each time.
    store16(0);
    store16(count - 16);
    if (count > 32) {
      store16(16);
      store16(count - 32);
      for (int j = 32; j < count - 32; j += 16) {
        store16(j);
      }
    }
  } else if (count >= 8) {
    store(0, 8);
    store(count - 8, 8);
  } else if (count >= 4) {
    store(0, 4);
    store(count - 4, 4);
  } else {
    for (int j = 0; j < count; ++j) {
      to[j] = colour;
    }
  }
}

// `count` pixels copied from `from` to `to`, which do not overlap, for the short parts of rows
// (a string move's start-up costs about as much as the copy of a row): sixteen pixels a copy,
// the last sixteen from the part's end (copying a pixel twice changes nothing), a part shorter
// than that a pixel at a time.
inline void CopyPixels(std::uint8_t* to, const std::uint8_t* from, int count) {
  if (count < 16) {
    for (int j = 0; j < count; ++j) {
      to[j] = from[j];
    }
    return;
  }
  constexpr std::size_t kChunk = 16;
  for (int j = 0; j < count - 16; j += 16) {
    std::memcpy(to + j, from + j, kChunk);
  }
  std::memcpy(to + count - 16, from + count - 16, kChunk);
}

// Columns x1..x2 of row y, clipped to the image; nothing when narrower than two pixels.
void FillSpan(Image& image, std::int16_t y, std::int16_t x1, std::int16_t x2, std::uint8_t colour);

// The rectangle with inclusive corners (x1, y1) and (x2, y2) of `source`, copied with its top
// left at (dx, dy) of `destination`, row by row from the top; source and destination may be the
// same image. The transparent form skips colour 0.
void CopyRect(const Image& source, std::int16_t x1, std::int16_t y1, std::int16_t x2,
              std::int16_t y2, Image& destination, std::int16_t dx, std::int16_t dy);
void CopyRectTransparent(const Image& source, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                         std::int16_t y2, Image& destination, std::int16_t dx, std::int16_t dy);

}  // namespace platform
