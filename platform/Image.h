// The 320x200 byte-per-pixel image that every screen, page and buffer of the game is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

inline constexpr int kImageWidth = 320;
inline constexpr int kImageHeight = 200;
inline constexpr std::size_t kImageBytes = 64000;

// Pixel (x, y) is byte y * 320 + x; each byte is a palette index, 0 the transparent colour.
using Image = std::array<std::uint8_t, kImageBytes>;

// The byte offset of pixel (x, y); callers make sure the pixel lies inside the image.
constexpr std::size_t PixelOffset(int x, int y) {
  return static_cast<std::size_t>(y) * kImageWidth + static_cast<std::size_t>(x);
}

// Rows First..End - 1 of an image: a drawing given a window leaves every row outside it alone
// and draws those inside it exactly as it would without one.
struct RowWindow {
  int First = 0;
  int End = kImageHeight;
};

constexpr bool InsideImage(int x, int y) {
  return x >= 0 && x < kImageWidth && y >= 0 && y < kImageHeight;
}

}  // namespace platform
