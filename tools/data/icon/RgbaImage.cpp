// Area-weighted resampling, trimming and laying over of true-colour pictures.
#include "tools/data/icon/RgbaImage.h"

#include <algorithm>
#include <cmath>

namespace tools::data::icon {

namespace {

// Rounds to nearest and clamps before narrowing, so 255.6 becomes 255 rather than wrapping to 0.
std::uint8_t ToByte(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// How much of old pixel `source` (one unit wide) the new pixel covering [from, to) covers.
double Overlap(int source, double from, double to) {
  // For source 2 and the range 1.5 to 2.25 this is 2.25 - 2 = 0.25. Ranges that don't meet would
  // give a negative length, which becomes 0.
  return std::max(0.0, std::min(to, source + 1.0) - std::max(from, static_cast<double>(source)));
}

}  // namespace

// Every pixel starts as Rgba's default, fully transparent black; Resample relies on this for
// pixels it leaves unset.
RgbaImage::RgbaImage(int width, int height)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width * height)) {}

RgbaImage Resample(const RgbaImage& image, int width, int height) {
  RgbaImage result(width, height);
  // Old pixels per new pixel: 4 when shrinking 256 to 64, 0.5 when enlarging 32 to 64.
  const double stepX = static_cast<double>(image.Width) / width;
  const double stepY = static_cast<double>(image.Height) / height;
  for (int y = 0; y < height; ++y) {
    const double top = y * stepY;
    const double bottom = top + stepY;
    for (int x = 0; x < width; ++x) {
      const double left = x * stepX;
      const double right = left + stepX;
      double red = 0, green = 0, blue = 0, alpha = 0;
      // Starts at the old row containing `top`. The check against the height matters because
      // rounding can carry `bottom` just past the last row.
      for (int sy = static_cast<int>(top); sy < image.Height && sy < bottom; ++sy) {
        const double coverY = Overlap(sy, top, bottom);
        for (int sx = static_cast<int>(left); sx < image.Width && sx < right; ++sx) {
          const Rgba& pixel = image.At(sx, sy);
          // Alpha is part of the weight so that the hidden colour of transparent pixels doesn't
          // bleed in. Opaque red beside transparent black, halved to one pixel, stays pure red
          // with alpha 127.5, rounded to 128.
          const double weight = coverY * Overlap(sx, left, right) * pixel.Alpha;
          red += weight * pixel.Red;
          green += weight * pixel.Green;
          blue += weight * pixel.Blue;
          alpha += weight;
        }
      }
      // With no alpha there is no colour to average and the division would be 0 / 0, so the pixel
      // stays transparent.
      if (alpha > 0) {
        result.At(x, y) = {ToByte(red / alpha), ToByte(green / alpha), ToByte(blue / alpha),
                           ToByte(alpha / (stepX * stepY))};
      }
    }
  }
  return result;
}

RgbaImage TrimTransparent(const RgbaImage& image) {
  // The bounds start inside out, so the first visible pixel sets all four, and `right` stays -1 if
  // there is none.
  int left = image.Width, right = -1, top = image.Height, bottom = -1;
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      if (image.At(x, y).Alpha != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  // A wholly transparent image gives an empty one, 0 x 0.
  if (right < 0) {
    return {};
  }
  RgbaImage trimmed(right - left + 1, bottom - top + 1);
  for (int y = 0; y < trimmed.Height; ++y) {
    for (int x = 0; x < trimmed.Width; ++x) {
      trimmed.At(x, y) = image.At(left + x, top + y);
    }
  }
  return trimmed;
}

void LayOver(RgbaImage& bottom, const RgbaImage& top, int left, int topRow) {
  for (int y = 0; y < top.Height; ++y) {
    const int by = topRow + y;
    for (int x = 0; x < top.Width; ++x) {
      const int bx = left + x;
      // At does no bounds check of its own; a column past the right edge would land in the next
      // row.
      if (bx < 0 || by < 0 || bx >= bottom.Width || by >= bottom.Height) {
        continue;
      }
      const Rgba& over = top.At(x, y);
      Rgba& under = bottom.At(bx, by);
      // `a` is the share of the upper pixel and `b` what the lower one adds through it. An upper
      // alpha of 51 over an opaque pixel gives 0.2 and 0.8.
      const double a = over.Alpha / 255.0;
      const double b = under.Alpha / 255.0 * (1 - a);
      const double alpha = a + b;
      // Both pixels are fully transparent, and dividing by `alpha` below would fail.
      if (alpha <= 0) {
        continue;
      }
      // Dividing by the joint alpha turns the weighted sums back into straight colour, as Rgba
      // stores it.
      under = {ToByte((over.Red * a + under.Red * b) / alpha),
               ToByte((over.Green * a + under.Green * b) / alpha),
               ToByte((over.Blue * a + under.Blue * b) / alpha), ToByte(alpha * 255)};
    }
  }
}

}  // namespace tools::data::icon
