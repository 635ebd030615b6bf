// Drawing primitives: the filled disc, the line, the clipped span and the rectangle copies.
#include "platform/Draw.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/TransparentRow.h"

namespace platform {

namespace {

// Columns x1..x2 of row y, any part outside the image dropped.
void FillRunClipped(Image& image, int y, int x1, int x2, std::uint8_t colour) {
  if (y < 0 || y >= kImageHeight) {
    return;
  }
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kImageWidth - 1);
  if (x1 > x2) {
    return;
  }
  std::memset(image.data() + PixelOffset(x1, y), colour, static_cast<std::size_t>(x2 - x1 + 1));
}

void PutPixelClipped(Image& image, int x, int y, std::uint8_t colour) {
  if (InsideImage(x, y)) {
    image[PixelOffset(x, y)] = colour;
  }
}

template <bool kTransparent>
void CopyRectImpl(const Image& source, int x1, int y1, int x2, int y2, Image& destination, int dx,
                  int dy) {
  if (x1 > x2 || y1 > y2) {
    return;
  }
  // A pixel is copied only when both its source and its destination lie inside the images.
  const int left = std::max({x1, x1 - dx, 0});
  const int right = std::min({x2, x2 + (kImageWidth - 1 - (dx + x2 - x1)), kImageWidth - 1});
  if (left > right) {
    return;
  }
  // So is a row: source row y lands on row y + (dy - y1).
  const int top = std::max({y1, y1 - dy, 0});
  const int bottom = std::min({y2, y1 - dy + kImageHeight - 1, kImageHeight - 1});
  if (top > bottom) {
    return;
  }
  const bool sameImage = &source == &destination;
  const int tx = dx + (left - x1);
  const int count = right - left + 1;
  if (kTransparent && !sameImage) {
    // Between two images no pixel written is one still to be read.
    LayTransparentRows(source.data() + PixelOffset(left, top),
                       destination.data() + PixelOffset(tx, dy + (top - y1)), count,
                       bottom - top + 1);
    return;
  }
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* from = source.data() + PixelOffset(left, y);
    std::uint8_t* to = destination.data() + PixelOffset(tx, dy + (y - y1));
    if (!kTransparent && !sameImage) {
      std::memcpy(to, from, static_cast<std::size_t>(count));
      continue;
    }
    // Pixel by pixel from the left, so an overlapping copy within one image runs in the order
    // the game has always copied in.
    for (int i = 0; i < count; ++i) {
      const std::uint8_t pixel = from[i];
      if (!kTransparent || pixel != 0) {
        to[i] = pixel;
      }
    }
  }
}

}  // namespace

void FillCircle(Image& image, std::int16_t cx, std::int16_t cy, std::int16_t r,
                std::uint8_t colour) {
  int y = cy;
  int left = cx - r + 1;
  if (r <= 1) {
    PutPixelClipped(image, left, cy, colour);
    return;
  }
  const int radiusSquared = r * r;
  for (int pass = 0; pass < r - 1; ++pass) {
    const int right = 2 * cx - left;
    FillRunClipped(image, y, left, right, colour);
    FillRunClipped(image, 2 * cy - y, left, right, colour);
    --y;
    while (left <= cx) {
      const int across = cx - left + 1;
      const int down = cy - y + 1;
      if (across * across + down * down <= radiusSquared) {
        break;
      }
      ++left;
    }
  }
}

void DrawLine(Image& image, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              std::uint8_t colour) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x1 > x2 ? -1 : 1;
  const int sy = y1 > y2 ? -1 : 1;
  int x = x1;
  int y = y1;
  PutPixelClipped(image, x, y, colour);
  if (dx >= dy) {
    int e = 2 * dy - dx;
    while (x != x2) {
      x += sx;
      if (e < 0) {
        e += 2 * dy;
      } else {
        e += 2 * (dy - dx);
        y += sy;
      }
      PutPixelClipped(image, x, y, colour);
    }
  } else {
    int e = 2 * dx - dy;
    while (y != y2) {
      y += sy;
      if (e < 0) {
        e += 2 * dx;
      } else {
        e += 2 * (dx - dy);
        x += sx;
      }
      PutPixelClipped(image, x, y, colour);
    }
  }
}

void FillSpan(Image& image, std::int16_t y, std::int16_t x1, std::int16_t x2, std::uint8_t colour) {
  int left = x1;
  int right = x2;
  if (left >= right) {
    return;
  }
  if (left < 0) {
    left = 0;
  }
  if (left > kImageWidth - 1 || right < 0) {
    return;
  }
  if (right > kImageWidth - 1) {
    right = kImageWidth - 1;
  }
  if (left == right || y < 0 || y >= kImageHeight) {
    return;
  }
  FillPixels(image.data() + PixelOffset(left, y), right - left + 1, colour);
}

void CopyRect(const Image& source, std::int16_t x1, std::int16_t y1, std::int16_t x2,
              std::int16_t y2, Image& destination, std::int16_t dx, std::int16_t dy) {
  CopyRectImpl<false>(source, x1, y1, x2, y2, destination, dx, dy);
}

void CopyRectTransparent(const Image& source, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                         std::int16_t y2, Image& destination, std::int16_t dx, std::int16_t dy) {
  CopyRectImpl<true>(source, x1, y1, x2, y2, destination, dx, dy);
}

}  // namespace platform
