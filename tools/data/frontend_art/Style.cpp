// Palette ramps, ramp paints, bevelled boxes and frames for the front-end pictures.
#include "tools/data/frontend_art/Style.h"

#include <algorithm>
#include <cmath>

namespace tools::data::frontend_art {

using pictures::BayerThreshold;
using pictures::Canvas;
using pictures::Paint;
using pictures::Palette;

// Levels outside 0..1 take the nearest end, so paints may overshoot freely. The rest round to the
// nearest entry: kPanel.At(0.36) is 0.36 * 23 = 8.28, step 8, index 9.
std::uint8_t Ramp::At(double level) const {
  const double clamped = std::clamp(level, 0.0, 1.0);
  const int step = static_cast<int>(std::lround(clamped * (Count - 1)));
  return static_cast<std::uint8_t>(First + step);
}

std::uint8_t Ramp::Dithered(double level, int x, int y) const {
  const double scaled = std::clamp(level, 0.0, 1.0) * (Count - 1);
  int step = static_cast<int>(std::floor(scaled));
  // The fraction between two entries decides how many pixels take the brighter one. Level 0.5 on
  // 16 entries gives 7.5, so pixels with a threshold below 0.5 get step 8 and the others step 7.
  if (scaled - step > BayerThreshold(x, y)) {
    ++step;
  }
  return static_cast<std::uint8_t>(First + std::min(step, Count - 1));
}

void SetRamp(Palette& palette, const Ramp& ramp, std::array<double, 3> dark,
             std::array<double, 3> bright) {
  for (int i = 0; i < ramp.Count; ++i) {
    // A ramp of one entry takes the bright colour, which also avoids dividing zero by zero.
    const double t = ramp.Count == 1 ? 1.0 : static_cast<double>(i) / (ramp.Count - 1);
    for (int c = 0; c < 3; ++c) {
      const double value = dark[c] + (bright[c] - dark[c]) * t;
      palette[static_cast<std::size_t>(ramp.First + i)][c] =
          static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 63L));
    }
  }
}

void SetRampThrough(Palette& palette, const Ramp& ramp,
                    const std::vector<std::array<double, 3>>& stops) {
  if (stops.empty()) {
    return;
  }
  const int segments = static_cast<int>(stops.size()) - 1;
  for (int i = 0; i < ramp.Count; ++i) {
    const double t = ramp.Count == 1 ? 1.0 : static_cast<double>(i) / (ramp.Count - 1);
    const double along = t * segments;
    // At the last entry `along` equals the number of segments, so it is held to the last segment,
    // where f becomes 1 and gives the final stop exactly. In kPanel's three segments, entry 10 has
    // along 1.30: segment 1, f 0.30, red 8 + 14 * 0.30, about 12. A single stop colours the whole
    // ramp.
    const int segment = std::min(static_cast<int>(along), std::max(segments - 1, 0));
    const double f = segments == 0 ? 0.0 : along - segment;
    const auto& from = stops[static_cast<std::size_t>(segment)];
    const auto& to = stops[static_cast<std::size_t>(std::min(segment + 1, segments))];
    for (int c = 0; c < 3; ++c) {
      const double value = from[c] + (to[c] - from[c]) * f;
      palette[static_cast<std::size_t>(ramp.First + i)][c] =
          static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 63L));
    }
  }
}

void SetFadeRamp(Palette& palette, const Ramp& ramp, int fade, std::array<double, 3> dim,
                 std::array<double, 3> low, std::array<double, 3> high) {
  // The fade falls off slowly at first and fast near black, so that things half way into the
  // distance keep their colour.
  for (int i = 0; i < fade; ++i) {
    // Counting from i + 1 keeps the first entry above zero and brings the last to the full `dim`
    // colour. The power lifts the middle: half way along, t is about 0.68.
    const double t = std::pow(static_cast<double>(i + 1) / fade, 0.55);
    for (int c = 0; c < 3; ++c) {
      palette[static_cast<std::size_t>(ramp.First + i)][c] =
          static_cast<std::uint8_t>(std::clamp(std::lround(dim[c] * t), 0L, 63L));
    }
  }
  SetRamp(palette, Ramp{ramp.First + fade, ramp.Count - fade}, low, high);
}

Paint VerticalBands(const Ramp& ramp, int top, int bottom, bool brightTop) {
  // The ramp is captured by value, so callers can pass a temporary one and keep the paint.
  return [ramp, top, bottom, brightTop](int, int y) {
    const double t = bottom == top ? 0.0 : static_cast<double>(y - top) / (bottom - top);
    return ramp.At(brightTop ? 1.0 - t : t);
  };
}

void FillBevelBox(Canvas& canvas, int x0, int y0, int x1, int y1, int edge, std::uint8_t light,
                  std::uint8_t face, std::uint8_t dark) {
  // Light above and to the left, dark below and to the right; the corners split diagonally.
  canvas.FillRect(x0, y0, x1, y1, [=](int x, int y) {
    const int nearLight = std::min(x - x0, y - y0);
    const int nearDark = std::min(x1 - x, y1 - y);
    // Ties go to the dark side, so the pixels on the diagonal of the lower left and upper right
    // corners are dark.
    return nearLight < edge && nearLight < nearDark ? light : dark;
  });
  // The first fill also darkened the inside, so the face must come second.
  canvas.FillRect(x0 + edge, y0 + edge, x1 - edge, y1 - edge, face);
}

void CoarsenToCells(platform::Image& pixels, int width, int height) {
  for (int y = 0; y < platform::kImageHeight; ++y) {
    for (int x = 0; x < platform::kImageWidth; ++x) {
      pixels[platform::PixelOffset(x, y)] =
          pixels[platform::PixelOffset(x / width * width, y / height * height)];
    }
  }
}

void FrameRect(Canvas& canvas, int x0, int y0, int x1, int y1, int width, std::uint8_t colour) {
  // The four strips overlap at the corners, which is harmless in one colour, and the inside stays
  // as it was.
  canvas.FillRect(x0, y0, x1, y0 + width - 1, colour);
  canvas.FillRect(x0, y1 - width + 1, x1, y1, colour);
  canvas.FillRect(x0, y0, x0 + width - 1, y1, colour);
  canvas.FillRect(x1 - width + 1, y0, x1, y1, colour);
}

}  // namespace tools::data::frontend_art
