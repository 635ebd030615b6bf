// Lettering for a picture laid on a receding plane, drawn the way signs are painted on a road:
// stretched and leaned in the picture so that, seen through the plane's perspective, the
// letters stand upright at their own proportions.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "tools/data/pictures/Canvas.h"

namespace tools::data::frontend_art {

// Where the plane shows a picture: the depth a (fractional) picture row lies at, nearer as the
// row grows, and the screen row of a depth. A depth's edges are 160 -+ 8000 / (depth + 50).
struct PlaneView {
  std::function<double(double row)> DepthOfRow;
  std::function<double(double depth)> ScreenRowOf;
};

// A line of text across picture rows top .. top + height - 1, centred, in one colour: seen
// through `view` on the 4:3 screen its letters are as tall as those rows and as wide as their
// height allows, but no wider together than `widthShare` of the plane. Every run of ink and of
// paper along a row is at least kPlaneColumns long, down a column at least kPlaneRows. Throws
// std::runtime_error when the text cannot be narrowed enough to fit.
void DrawPlaneText(pictures::Canvas& canvas, const PlaneView& view, int top, int height,
                   std::string_view text, std::uint8_t colour, double widthShare);

}  // namespace tools::data::frontend_art
