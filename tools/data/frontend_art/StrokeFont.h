// Our own letters drawn as strokes of a round pen rather than as blocks: straight lines and arcs
// on a cap height of six units, so that they can be drawn at any size and through any mapping
// with smooth diagonals, round bowls and open counters.
#pragma once

#include <string_view>
#include <vector>

#include "tools/data/pictures/Canvas.h"

namespace tools::data::frontend_art {

inline constexpr double kStrokeCapHeight = 6;  // units from the top of a capital to its foot
// The pen's half width and half height in units: level strokes a little thicker than upright
// ones, since the plane keeps fewer rows than columns.
inline constexpr double kStrokePen = 0.5;
inline constexpr double kStrokePenHigh = 0.65;
inline constexpr double kStrokeSpacing = 1.0;  // units of paper between two letters' ink

// A letter's strokes, each a polyline in units: x from 0 to Width, y from 0 (top) down to 6.
struct StrokeGlyph {
  char Character = ' ';
  double Width = 0;
  std::vector<std::vector<pictures::PointF>> Strokes;
};

// The glyph of a character, upper case for lower; anything not drawn is a space.
const StrokeGlyph& FindStrokeGlyph(char character);

// A line of text laid out from the left edge of its first letter's ink: x from 0 to Width(),
// y from 0 to InkHeight(), in units. Letters drawn narrower than high (an x unit `xScale` as
// wide as a y unit is high) narrow only their shapes: the pen stays round and the paper
// between letters as wide as it would be.
class StrokeText {
 public:
  explicit StrokeText(std::string_view text, double xScale = 1);
  // The narrowing (at most 1) that makes the text `width` y units wide or less; throws
  // std::runtime_error naming the text when even its pens and gaps are wider.
  static double NarrowingToFit(std::string_view text, double width);
  double Width() const { return width_; }
  static constexpr double InkHeight() { return kStrokeCapHeight + 2 * kStrokePenHigh; }
  bool Covers(double x, double y) const;

 private:
  struct Placed {
    const StrokeGlyph* Glyph;
    double Left;  // x of the glyph's origin
  };
  std::vector<Placed> glyphs_;
  double xScale_;
  double width_ = 0;
};

}  // namespace tools::data::frontend_art
