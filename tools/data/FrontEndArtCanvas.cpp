// A small rasteriser for the front-end pictures: clipped shapes, ramps and ordered dithering.
#include "tools/data/FrontEndArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace tools::data {

namespace {

// Each shape function here works out which pixels it covers and passes them to Put, which drops
// those outside the image, asks the shader for a colour and stores it. A shader sees only image
// coordinates, so a gradient stays fixed to the picture rather than to the shape, and a negative
// result leaves the pixel as it was. Ramps are runs of consecutive palette entries: the SetRamp
// family gives them their colours, while At and Dithered turn a brightness level into an index
// within the run. Palette and picture meet only through these indices, so both must use the same
// ramp.
void Put(platform::Image& image, int x, int y, const Shader& shade) {
  if (!platform::InsideImage(x, y)) {
    return;
  }
  const int colour = shade(x, y);
  if (colour >= 0) {
    image[platform::PixelOffset(x, y)] = static_cast<std::uint8_t>(colour & 0xFF);
  }
}

}  // namespace

std::uint8_t Ramp::At(double level) const {
  const double clamped = std::clamp(level, 0.0, 1.0);
  // Rounds to the nearest step: with a Count of 5, level 0.6 scales to 2.4 and gives First + 2.
  const int step = static_cast<int>(std::lround(clamped * (Count - 1)));
  return static_cast<std::uint8_t>(First + step);
}

std::uint8_t Ramp::Dithered(double level, int x, int y) const {
  const double scaled = std::clamp(level, 0.0, 1.0) * (Count - 1);
  int step = static_cast<int>(std::floor(scaled));
  // The fraction between two steps decides how many pixels take the brighter one. With a Count of
  // 5, level 0.6 scales to 2.4, so pixels whose threshold is below 0.4 get step 3 and the others
  // step 2.
  if (scaled - step > BayerThreshold(x, y)) {
    ++step;
  }
  return static_cast<std::uint8_t>(First + std::min(step, Count - 1));
}

void SetRamp(Palette& palette, const Ramp& ramp, std::array<double, 3> dark,
             std::array<double, 3> bright) {
  for (int i = 0; i < ramp.Count; ++i) {
    // A ramp of one entry has no span to divide by and takes the bright end.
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
  // Three stops make two segments. In a ramp of five entries, entry 1 has t = 0.25 and lies 0.5
  // along, which is half way from the first stop to the second.
  const int segments = static_cast<int>(stops.size()) - 1;
  for (int i = 0; i < ramp.Count; ++i) {
    const double t = ramp.Count == 1 ? 1.0 : static_cast<double>(i) / (ramp.Count - 1);
    const double along = t * segments;
    // The last entry lies exactly at the end of the last segment, so the index is held back by one
    // and f becomes 1, which lands on the final stop. A single stop has no segments; the inner max
    // then keeps the index at 0.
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
    // Counting from i + 1 makes the last fade entry exactly `dim` and keeps the first above black:
    // with a fade of 4 it has about 47% of `dim`.
    const double t = std::pow(static_cast<double>(i + 1) / fade, 0.55);
    for (int c = 0; c < 3; ++c) {
      palette[static_cast<std::size_t>(ramp.First + i)][c] =
          static_cast<std::uint8_t>(std::clamp(std::lround(dim[c] * t), 0L, 63L));
    }
  }
  // The entries after the fade form a ramp of their own, so `fade` has to stay below the ramp's
  // Count for `low` and `high` to appear at all.
  SetRamp(palette, Ramp{ramp.First + fade, ramp.Count - fade}, low, high);
}

Shader FlatShade(std::uint8_t colour) {
  return [colour](int, int) { return static_cast<int>(colour); };
}

Shader VerticalBands(const Ramp& ramp, int top, int bottom, bool brightTop) {
  return [ramp, top, bottom, brightTop](int, int y) {
    // Rows above `top` or below `bottom` give a t outside 0 to 1, which the ramp clamps to its end
    // colours. Equal bounds would divide by zero.
    const double t = bottom == top ? 0.0 : static_cast<double>(y - top) / (bottom - top);
    return static_cast<int>(ramp.At(brightTop ? 1.0 - t : t));
  };
}

Shader VerticalGradient(const Ramp& ramp, int top, int bottom, bool brightTop) {
  return [ramp, top, bottom, brightTop](int x, int y) {
    const double t = bottom == top ? 0.0 : static_cast<double>(y - top) / (bottom - top);
    return static_cast<int>(ramp.Dithered(brightTop ? 1.0 - t : t, x, y));
  };
}

void FillRect(platform::Image& image, int x0, int y0, int x1, int y1, const Shader& shade) {
  // Both corners are inclusive. Clamping the loops first means an oversized rectangle costs no
  // more than the visible pixels, and reversed corners draw nothing.
  for (int y = std::max(y0, 0); y <= std::min(y1, platform::kImageHeight - 1); ++y) {
    for (int x = std::max(x0, 0); x <= std::min(x1, platform::kImageWidth - 1); ++x) {
      Put(image, x, y, shade);
    }
  }
}

void FillRect(platform::Image& image, int x0, int y0, int x1, int y1, std::uint8_t colour) {
  FillRect(image, x0, y0, x1, y1, FlatShade(colour));
}

void FillPolygon(platform::Image& image, const std::vector<Point>& corners, const Shader& shade) {
  if (corners.size() < 3) {
    return;
  }
  std::vector<double> crossings;
  for (int y = 0; y < platform::kImageHeight; ++y) {
    // Rows are sampled at their pixel centres, and each one is filled between pairs of edge
    // crossings.
    const double cy = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point a = corners[i];
      const Point b = corners[(i + 1) % corners.size()];
      // Each edge includes its upper end and excludes its lower one, so a corner lying exactly on
      // the sample line is not counted twice where the outline passes through it. This keeps the
      // number of crossings even, and horizontal edges drop out before the division by their zero
      // height.
      if ((a.Y <= cy && b.Y > cy) || (b.Y <= cy && a.Y > cy)) {
        crossings.push_back(a.X + (cy - a.Y) * (b.X - a.X) / (b.Y - a.Y));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings are taken two by two, so where an outline overlaps itself the doubly
    // covered area stays empty.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Takes the pixels whose centres lie from the left crossing up to, but not including, the
      // right one: crossings at 2.5 and 5.5 fill columns 2 to 4. Polygons that share an edge
      // therefore neither overlap nor leave a gap.
      const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int to = static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1;
      for (int x = std::max(from, 0); x <= std::min(to, platform::kImageWidth - 1); ++x) {
        Put(image, x, y, shade);
      }
    }
  }
}

void FillEllipse(platform::Image& image, double cx, double cy, double rx, double ry,
                 const Shader& shade) {
  if (rx <= 0 || ry <= 0) {
    return;
  }
  const int y0 = static_cast<int>(std::floor(cy - ry));
  const int y1 = static_cast<int>(std::ceil(cy + ry));
  const int x0 = static_cast<int>(std::floor(cx - rx));
  const int x1 = static_cast<int>(std::ceil(cx + rx));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double dx = (x + 0.5 - cx) / rx;
      const double dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) {
        Put(image, x, y, shade);
      }
    }
  }
}

void FillLine(platform::Image& image, Point from, Point to, double width, const Shader& shade) {
  const double half = width / 2;
  const int x0 = static_cast<int>(std::floor(std::min(from.X, to.X) - half));
  const int x1 = static_cast<int>(std::ceil(std::max(from.X, to.X) + half));
  const int y0 = static_cast<int>(std::floor(std::min(from.Y, to.Y) - half));
  const int y1 = static_cast<int>(std::ceil(std::max(from.Y, to.Y) + half));
  const double dx = to.X - from.X;
  const double dy = to.Y - from.Y;
  const double lengthSquared = dx * dx + dy * dy;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5 - from.X;
      const double py = y + 0.5 - from.Y;
      // Finds the nearest point of the segment to the pixel's centre, as a fraction of its length.
      // Clamping it makes pixels past an end measure from that end, which rounds the caps; a line
      // of no length becomes a disc.
      const double t =
          lengthSquared > 0 ? std::clamp((px * dx + py * dy) / lengthSquared, 0.0, 1.0) : 0.0;
      const double ex = px - t * dx;
      const double ey = py - t * dy;
      if (ex * ex + ey * ey <= half * half) {
        Put(image, x, y, shade);
      }
    }
  }
}

void FillBevelBox(platform::Image& image, int x0, int y0, int x1, int y1, int edge,
                  std::uint8_t light, std::uint8_t face, std::uint8_t dark) {
  FillRect(image, x0, y0, x1, y1, dark);
  // Light above and to the left, dark below and to the right; the corners split diagonally.
  for (int y = std::max(y0, 0); y <= std::min(y1, platform::kImageHeight - 1); ++y) {
    for (int x = std::max(x0, 0); x <= std::min(x1, platform::kImageWidth - 1); ++x) {
      const int nearLight = std::min(x - x0, y - y0);
      const int nearDark = std::min(x1 - x, y1 - y);
      // A tie stays dark, which settles the two shared corners. In a box from 0 to 9, the top
      // right pixel (9, 0) is 0 from both sides and stays dark, while (8, 0) is 0 from the light
      // side and 1 from the dark one and turns light.
      if (nearLight < edge && nearLight < nearDark) {
        image[platform::PixelOffset(x, y)] = light;
      }
    }
  }
  FillRect(image, x0 + edge, y0 + edge, x1 - edge, y1 - edge, face);
}

void FrameRect(platform::Image& image, int x0, int y0, int x1, int y1, int width,
               std::uint8_t colour) {
  // The bars lie inside the given corners and overlap at the ends, which is harmless as they share
  // one colour.
  FillRect(image, x0, y0, x1, y0 + width - 1, colour);
  FillRect(image, x0, y1 - width + 1, x1, y1, colour);
  FillRect(image, x0, y0, x0 + width - 1, y1, colour);
  FillRect(image, x1 - width + 1, y0, x1, y1, colour);
}

}  // namespace tools::data
