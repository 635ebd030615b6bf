// True-colour pictures with transparency, for the desktop icon: made, resampled and laid over
// one another at any size.
#pragma once

#include <cstdint>
#include <vector>

namespace tools::data::icon {

// Straight (not premultiplied) red, green, blue and alpha, 0..255 each.
struct Rgba {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  std::uint8_t Alpha = 0;
  bool operator==(const Rgba&) const = default;
};

struct RgbaImage {
  int Width = 0;
  int Height = 0;
  std::vector<Rgba> Pixels;  // rows top to bottom

  RgbaImage() = default;
  RgbaImage(int width, int height);
  Rgba& At(int x, int y) { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
  const Rgba& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

// The image at `width` x `height`: every new pixel the average of the old pixels it covers,
// weighted by how much of each it covers and by their alpha. Enlarging by a whole factor repeats
// pixels exactly, so pixel art stays sharp.
RgbaImage Resample(const RgbaImage& image, int width, int height);

// The smallest part of the image holding every pixel that is not fully transparent.
RgbaImage TrimTransparent(const RgbaImage& image);

// Lays `top` over `bottom` with its top-left corner at (left, top); the parts of `top` that fall
// outside `bottom` are dropped.
void LayOver(RgbaImage& bottom, const RgbaImage& top, int left, int topRow);

}  // namespace tools::data::icon
