// Filled shapes, strokes and outlines painted in palette indices into a clipped image area.
#include "tools/data/pictures/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tools::data::pictures {

namespace {

// Rasterises shapes by testing pixel centres, in coordinates relative to the canvas's own area.
// The fills that take a paint clip their loops first, ask the paint for a colour and store it
// through Put; the single-colour overloads wrap their colour with Flat and forward to them. Line
// reduces a stroke to a rectangle or a four-cornered polygon. Outline and RemoveLonePixels read
// back what is already painted, so they act only on shapes drawn before the call.
constexpr std::array<std::array<int, 4>, 4> kBayer = {{
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
}};

// Index of the first pixel whose centre lies at or right of `edge`.
int FirstPixelFrom(double edge) {
  // Pixel n has its centre at n + 0.5, so an edge at 2.5 gives 2 and one at 2.6 gives 3.
  // Subtracting 1 from the result for an end edge gives the last pixel before that edge.
  return static_cast<int>(std::ceil(edge - 0.5));
}

}  // namespace

double BayerThreshold(int x, int y) {
  // The added half keeps the result off both ends: cell 0 gives 0.03125 and cell 15 gives 0.96875.
  // The masks repeat the matrix every four pixels.
  return (kBayer[y & 3][x & 3] + 0.5) / 16.0;
}

Paint Flat(std::uint8_t colour) {
  return [colour](int, int) { return colour; };
}

std::vector<PointF> ChamferedBox(int left, int top, int right, int bottom, double cut) {
  const double l = left;
  const double t = top;
  // Pixel `right` extends to right + 1, so the far edges move out by one: 0..9 becomes 0.0 to
  // 10.0, which takes in the centre at 9.5.
  const double r = right + 1;
  const double b = bottom + 1;
  return {{l + cut, t}, {r - cut, t}, {r, t + cut}, {r, b - cut},
          {r - cut, b}, {l + cut, b}, {l, b - cut}, {l, t + cut}};
}

Canvas::Canvas(platform::Image& pixels, PixelRect area) : pixels_(pixels), area_(area) {
  area_.Left = std::clamp(area_.Left, 0, 319);
  area_.Right = std::clamp(area_.Right, area_.Left, 319);
  area_.Top = std::clamp(area_.Top, 0, 199);
  area_.Bottom = std::clamp(area_.Bottom, area_.Top, 199);
}

std::uint8_t Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
    return 0;
  }
  return pixels_[static_cast<std::size_t>((area_.Top + y) * 320 + area_.Left + x)];
}

void Canvas::Put(int x, int y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
    return;
  }
  pixels_[static_cast<std::size_t>((area_.Top + y) * 320 + area_.Left + x)] = colour;
}

void Canvas::FillRect(int left, int top, int right, int bottom, const Paint& paint) {
  for (int y = std::max(top, 0); y <= std::min(bottom, Height() - 1); ++y) {
    for (int x = std::max(left, 0); x <= std::min(right, Width() - 1); ++x) {
      if (const std::uint8_t colour = paint(x, y); colour != 0) {
        Put(x, y, colour);
      }
    }
  }
}

void Canvas::FillRect(int left, int top, int right, int bottom, std::uint8_t colour) {
  FillRect(left, top, right, bottom, Flat(colour));
}

// Even-odd scanline fill: each row collects where the edges cross its centre line, sorts those X
// values and paints between successive pairs. Parts of the outline that overlap an even number of
// times stay unpainted. The last corner joins back to the first.
void Canvas::FillPolygon(std::span<const PointF> corners, const Paint& paint) {
  if (corners.size() < 3) {
    return;
  }
  double minY = corners[0].Y;
  double maxY = corners[0].Y;
  for (const PointF& corner : corners) {
    minY = std::min(minY, corner.Y);
    maxY = std::max(maxY, corner.Y);
  }
  std::vector<double> crossings;
  const int firstRow = std::max(FirstPixelFrom(minY), 0);
  // A row whose centre lies exactly on maxY is left out, matching the half-open edge test below:
  // maxY 3.5 ends at row 2.
  const int lastRow = std::min(FirstPixelFrom(maxY) - 1, Height() - 1);
  for (int y = firstRow; y <= lastRow; ++y) {
    const double centre = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const PointF& a = corners[i];
      const PointF& b = corners[(i + 1) % corners.size()];
      // Each edge includes its upper end and excludes its lower one, so a corner shared by two
      // edges on a centre line is not counted twice where the outline passes through. Horizontal
      // edges never match, which also keeps the division below from dividing by zero.
      if ((a.Y <= centre && centre < b.Y) || (b.Y <= centre && centre < a.Y)) {
        crossings.push_back(a.X + (centre - a.Y) * (b.X - a.X) / (b.Y - a.Y));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int from = std::max(FirstPixelFrom(crossings[i]), 0);
      const int to = std::min(FirstPixelFrom(crossings[i + 1]) - 1, Width() - 1);
      for (int x = from; x <= to; ++x) {
        if (const std::uint8_t colour = paint(x, y); colour != 0) {
          Put(x, y, colour);
        }
      }
    }
  }
}

void Canvas::FillPolygon(std::span<const PointF> corners, std::uint8_t colour) {
  FillPolygon(corners, Flat(colour));
}

void Canvas::FillEllipse(PointF centre, double radiusX, double radiusY, const Paint& paint) {
  // Both radii are divisors below, so an empty or negative ellipse has to leave here.
  if (radiusX <= 0 || radiusY <= 0) {
    return;
  }
  const int top = std::max(FirstPixelFrom(centre.Y - radiusY), 0);
  // The box may reach one pixel too far, since the distance test decides: centre 5 with radius 1
  // scans 4..6, and pixel 6 fails with dx = 1.5.
  const int bottom = std::min(FirstPixelFrom(centre.Y + radiusY), Height() - 1);
  const int left = std::max(FirstPixelFrom(centre.X - radiusX), 0);
  const int right = std::min(FirstPixelFrom(centre.X + radiusX), Width() - 1);
  for (int y = top; y <= bottom; ++y) {
    const double dy = (y + 0.5 - centre.Y) / radiusY;
    for (int x = left; x <= right; ++x) {
      const double dx = (x + 0.5 - centre.X) / radiusX;
      if (dx * dx + dy * dy <= 1.0) {
        if (const std::uint8_t colour = paint(x, y); colour != 0) {
          Put(x, y, colour);
        }
      }
    }
  }
}

void Canvas::FillEllipse(PointF centre, double radiusX, double radiusY, std::uint8_t colour) {
  FillEllipse(centre, radiusX, radiusY, Flat(colour));
}

void Canvas::Line(PointF from, PointF to, double width, const Paint& paint) {
  const double dx = to.X - from.X;
  const double dy = to.Y - from.Y;
  const double length = std::hypot(dx, dy);
  // A stroke without length has no direction to normalise, so it becomes a square around the
  // point. FillRect takes inclusive ends, hence the - 1: a width of 2 at 10 covers pixels 9..10.
  if (length == 0) {
    FillRect(FirstPixelFrom(from.X - width / 2), FirstPixelFrom(from.Y - width / 2),
             FirstPixelFrom(from.X + width / 2) - 1, FirstPixelFrom(from.Y + width / 2) - 1, paint);
    return;
  }
  const double half = width / 2;
  // (nx, ny) is half the width across the stroke and (ex, ey) half the width along it, which
  // extends both ends. From (0, 5) to (10, 5) with width 2, the quad spans X -1..11 and Y 4..6.
  const double nx = -dy / length * half;
  const double ny = dx / length * half;
  const double ex = dx / length * half;
  const double ey = dy / length * half;
  const std::array<PointF, 4> quad = {{
      {from.X - ex + nx, from.Y - ey + ny},
      {to.X + ex + nx, to.Y + ey + ny},
      {to.X + ex - nx, to.Y + ey - ny},
      {from.X - ex - nx, from.Y - ey - ny},
  }};
  FillPolygon(quad, paint);
}

void Canvas::Line(PointF from, PointF to, double width, std::uint8_t colour) {
  Line(from, to, width, Flat(colour));
}

void Canvas::Outline(const std::function<std::uint8_t(std::uint8_t inner)>& outlineOf) {
  // Neighbours are looked up in this snapshot, because outline pixels written during the pass
  // would otherwise count as shape and grow outlines of their own.
  std::vector<std::uint8_t> before(static_cast<std::size_t>(Width() * Height()));
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      before[static_cast<std::size_t>(y * Width() + x)] = At(x, y);
    }
  }
  const auto old = [&](int x, int y) -> std::uint8_t {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
      return 0;
    }
    return before[static_cast<std::size_t>(y * Width() + x)];
  };
  // The order sets priority: above, left, right, below. The first opaque neighbour supplies the
  // colour when several touch.
  constexpr std::array<std::array<int, 2>, 4> kSides = {{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      if (old(x, y) != 0) {
        continue;
      }
      for (const auto& side : kSides) {
        if (const std::uint8_t inner = old(x + side[0], y + side[1]); inner != 0) {
          Put(x, y, outlineOf(inner));
          break;
        }
      }
    }
  }
}

// Needs no snapshot: a cleared pixel had no opaque side neighbour, so clearing it cannot change
// the outcome for another pixel. Diagonal contact does not save a pixel, and beyond the area At
// gives 0, which counts as transparent.
void Canvas::RemoveLonePixels() {
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      if (At(x, y) != 0 && At(x - 1, y) == 0 && At(x + 1, y) == 0 && At(x, y - 1) == 0 &&
          At(x, y + 1) == 0) {
        Put(x, y, 0);
      }
    }
  }
}

}  // namespace tools::data::pictures
