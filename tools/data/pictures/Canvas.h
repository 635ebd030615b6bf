// A small 2D drawing toolkit for the data compiler's pictures: filled shapes and lines painted
// in palette indices into a clipped area of a 320x200 image, in the area's own coordinates.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/Image.h"

namespace tools::data::pictures {

struct PointF {
  double X = 0;
  double Y = 0;
};

// An inclusive rectangle of image pixels.
struct PixelRect {
  int Left = 0;
  int Top = 0;
  int Right = 319;
  int Bottom = 199;
  int Width() const { return Right - Left + 1; }
  int Height() const { return Bottom - Top + 1; }
};

// The colour a shape gives the pixel at (x, y) of the canvas it covers; 0 leaves it unchanged.
using Paint = std::function<std::uint8_t(int x, int y)>;

// Ordered-dither threshold of a pixel from the 4x4 Bayer matrix, in (0, 1).
double BayerThreshold(int x, int y);

// Draws into `Area` of an image; coordinates are relative to the area's top-left corner and
// nothing outside the area is ever written.
class Canvas {
 public:
  Canvas(platform::Image& pixels, PixelRect area);

  int Width() const { return area_.Width(); }
  int Height() const { return area_.Height(); }

  // The colour at (x, y), or 0 outside the area.
  std::uint8_t At(int x, int y) const;
  // Sets (x, y) to `colour` when it lies inside the area.
  void Put(int x, int y, std::uint8_t colour);

  // Pixels whose centres lie inside the shape take the paint's colour (unless it is 0).
  void FillRect(int left, int top, int right, int bottom, const Paint& paint);
  void FillRect(int left, int top, int right, int bottom, std::uint8_t colour);
  void FillPolygon(std::span<const PointF> corners, const Paint& paint);
  void FillPolygon(std::span<const PointF> corners, std::uint8_t colour);
  void FillEllipse(PointF centre, double radiusX, double radiusY, const Paint& paint);
  void FillEllipse(PointF centre, double radiusX, double radiusY, std::uint8_t colour);
  // A straight stroke of the given width with square ends.
  void Line(PointF from, PointF to, double width, const Paint& paint);
  void Line(PointF from, PointF to, double width, std::uint8_t colour);

  // Gives every transparent (0) pixel that touches an opaque one on a side the colour
  // `outlineOf` returns for that neighbour's colour: a one-pixel outline around every shape.
  void Outline(const std::function<std::uint8_t(std::uint8_t inner)>& outlineOf);
  // Clears opaque pixels that touch no opaque pixel on any side, so that no stray pixel is left
  // at a transparent edge.
  void RemoveLonePixels();

 private:
  platform::Image& pixels_;
  PixelRect area_;
};

// A paint of one colour.
Paint Flat(std::uint8_t colour);

// The corners of a box covering pixels left..right and top..bottom, its corners cut by `cut`.
std::vector<PointF> ChamferedBox(int left, int top, int right, int bottom, double cut);

}  // namespace tools::data::pictures
