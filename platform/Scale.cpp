// Scaled copies: nearest-pixel stepping of source row segments onto destination row segments.
#include "platform/Scale.h"

#include <cstdint>

namespace platform {

namespace {

// One destination pixel; the transparent form keeps the old value under colour 0, chosen
// without a branch since sprite edges make the choice unpredictable.
template <bool kTransparent>
inline void Put(std::uint8_t& target, std::uint8_t pixel) {
  if constexpr (kTransparent) {
    target = pixel != 0 ? pixel : target;
  } else {
    target = pixel;
  }
}

// Source columns s1..s2 of row sy onto columns x1..x2 of row y, clipped to the destination.
// Coordinates come in as plain integers so that a rectangle's right column may lie beyond the
// 16-bit range without wrapping round to the wrong side.
template <bool kTransparent>
void ScaleSpanImpl(const Image& source, int sy, int s1, int s2, Image& destination, int y, int x1,
                   int x2) {
  // A span the caller got backwards, or a source outside its image, draws nothing.
  if (s1 > s2 || x1 > x2 || sy < 0 || sy >= kImageHeight || s1 < 0 || s2 >= kImageWidth) {
    return;
  }
  if (y < 0 || y >= kImageHeight || x2 < 0) {
    return;
  }
  if (x2 > kImageWidth - 1) {
    const std::int64_t excess = x2 - (kImageWidth - 1);
    s2 -= static_cast<int>(excess * (s2 - s1 + 1) / (x2 - x1 + 1));
    x2 = kImageWidth - 1;
  }
  if (x1 < 0) {
    const std::int64_t excess = -static_cast<std::int64_t>(x1);
    s1 += static_cast<int>(excess * (s2 - s1 + 1) / (x2 - x1 + 1));
    x1 = 0;
  } else if (x1 > kImageWidth - 1) {
    return;
  }
  const int sourceWidth = s2 - s1 + 1;
  const int destinationWidth = x2 - x1 + 1;
  const std::uint8_t* from = source.data() + PixelOffset(s1, sy);
  std::uint8_t* to = destination.data() + PixelOffset(x1, y);

  if (sourceWidth > destinationWidth) {
    // Shrinking: a whole step and a 16-bit fraction whose carry adds one more source pixel.
    const int whole = sourceWidth / destinationWidth;
    const auto fraction = static_cast<std::uint16_t>(
        (static_cast<std::uint32_t>(sourceWidth % destinationWidth) << 16) /
        static_cast<std::uint32_t>(destinationWidth));
    std::uint16_t accumulator = 0;
    int position = 0;
    for (int j = 0; j < destinationWidth; ++j) {
      Put<kTransparent>(to[j], from[position]);
      position += whole;
      const std::uint32_t sum = static_cast<std::uint32_t>(accumulator) + fraction;
      accumulator = static_cast<std::uint16_t>(sum);
      position += static_cast<int>(sum >> 16);
    }
    return;
  }

  // Enlarging or equal: destination pixel j takes source pixel (j * Ws) div Wd exactly. The
  // step Ws / Wd is kept as a 32.32 fraction rounded up; its error stays below 1 / Wd over the
  // whole span, which never moves a quotient since every fraction of j * Ws / Wd is a multiple
  // of 1 / Wd below 1.
  const std::uint64_t step = ((static_cast<std::uint64_t>(sourceWidth) << 32) +
                              static_cast<std::uint64_t>(destinationWidth) - 1) /
                             static_cast<std::uint64_t>(destinationWidth);
  std::uint64_t position = 0;
  for (int j = 0; j < destinationWidth; ++j) {
    Put<kTransparent>(to[j], from[position >> 32]);
    position += step;
  }
}

template <bool kTransparent>
void ScaleRectImpl(const Image& source, int sx, int sy, int sw, int sh, Image& destination, int dx,
                   int dy, int dw, int dh) {
  if (sw < 1 || sh < 1 || dw < 1 || dh < 1) {
    return;
  }
  const int x2 = dx + dw - 1;
  const int s2 = sx + sw - 1;
  const int wholeRows = sh / dh;
  const auto fraction = static_cast<std::uint16_t>((static_cast<std::uint32_t>(sh % dh) << 16) /
                                                   static_cast<std::uint32_t>(dh));
  std::uint16_t accumulator = 0;
  int sourceRow = sy;
  for (int i = 0; i < dh; ++i) {
    const int row = dy + i;
    if (row >= kImageHeight) {
      return;
    }
    if (row >= 0) {
      ScaleSpanImpl<kTransparent>(source, sourceRow, sx, s2, destination, row, dx, x2);
    }
    sourceRow += wholeRows;
    const std::uint32_t sum = static_cast<std::uint32_t>(accumulator) + fraction;
    accumulator = static_cast<std::uint16_t>(sum);
    sourceRow += static_cast<int>(sum >> 16);
  }
}

}  // namespace

void ScaleSpan(const Image& source, std::int16_t sy, std::int16_t s1, std::int16_t s2,
               Image& destination, std::int16_t y, std::int16_t x1, std::int16_t x2) {
  ScaleSpanImpl<false>(source, sy, s1, s2, destination, y, x1, x2);
}

void ScaleSpanTransparent(const Image& source, std::int16_t sy, std::int16_t s1, std::int16_t s2,
                          Image& destination, std::int16_t y, std::int16_t x1, std::int16_t x2) {
  ScaleSpanImpl<true>(source, sy, s1, s2, destination, y, x1, x2);
}

void ScaleRect(const Image& source, std::int16_t sx, std::int16_t sy, std::uint16_t sw,
               std::uint16_t sh, Image& destination, std::int16_t dx, std::int16_t dy,
               std::uint16_t dw, std::uint16_t dh) {
  ScaleRectImpl<false>(source, sx, sy, sw, sh, destination, dx, dy, dw, dh);
}

void ScaleRectTransparent(const Image& source, std::int16_t sx, std::int16_t sy, std::uint16_t sw,
                          std::uint16_t sh, Image& destination, std::int16_t dx, std::int16_t dy,
                          std::uint16_t dw, std::uint16_t dh) {
  ScaleRectImpl<true>(source, sx, sy, sw, sh, destination, dx, dy, dw, dh);
}

}  // namespace platform
