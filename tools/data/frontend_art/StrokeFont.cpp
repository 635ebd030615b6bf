// Our stroke letters: a plain upright sans, each letter a few lines and arcs.
#include "tools/data/frontend_art/StrokeFont.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace tools::data::frontend_art {

using pictures::PointF;

namespace {

using Polyline = std::vector<PointF>;

// Points along an ellipse from angle `from` to `to`, in degrees: 0 points right, 90 down.
Polyline Arc(double cx, double cy, double rx, double ry, double from, double to) {
  constexpr int kSteps = 24;
  Polyline points;
  for (int k = 0; k <= kSteps; ++k) {
    const double a = (from + (to - from) * k / kSteps) * std::numbers::pi / 180;
    points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return points;
}

Polyline Join(std::initializer_list<Polyline> parts) {
  Polyline joined;
  for (const Polyline& part : parts) {
    joined.insert(joined.end(), part.begin(), part.end());
  }
  return joined;
}

std::vector<StrokeGlyph> MakeGlyphs() {
  // The bowls of B, P and R: a level line out from the stem, a half ellipse, a line back.
  const auto bowl = [](double top, double bottom, double reach) {
    const double r = (bottom - top) / 2;
    return Join({{{0, top}}, Arc(reach - r, top + r, r, r, -90, 90), {{0, bottom}}});
  };
  return {
      {' ', 2.4, {}},
      {'A', 4.6, {{{0, 6}, {2.3, 0}, {4.6, 6}}, {{0.9, 4.0}, {3.7, 4.0}}}},
      {'B', 4.0, {{{0, 0}, {0, 6}}, bowl(0, 2.9, 3.7), bowl(2.9, 6, 4.0)}},
      {'C', 4.2, {Arc(2.3, 3, 2.3, 3, 42, 318)}},
      {'D', 4.2, {Join({{{0, 6}, {0, 0}, {1.2, 0}}, Arc(1.2, 3, 3.0, 3, -90, 90), {{0, 6}}})}},
      {'E', 3.7, {{{3.7, 0}, {0, 0}, {0, 6}, {3.7, 6}}, {{0, 2.9}, {3.0, 2.9}}}},
      {'F', 3.7, {{{3.7, 0}, {0, 0}, {0, 6}}, {{0, 2.9}, {3.0, 2.9}}}},
      {'G', 4.4, {Join({Arc(2.3, 3, 2.3, 3, 0, 318)}), {{4.6, 3.2}, {2.6, 3.2}}}},
      {'H', 4.0, {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}},
      {'I', 0, {{{0, 0}, {0, 6}}}},
      {'J', 3.2, {Join({{{3.2, 0}}, Arc(1.6, 4.4, 1.6, 1.6, 0, 180)})}},
      {'K', 4.0, {{{0, 0}, {0, 6}}, {{4.0, 0}, {0, 4.0}}, {{1.5, 2.6}, {4.2, 6}}}},
      {'L', 3.6, {{{0, 0}, {0, 6}, {3.6, 6}}}},
      {'M', 5.2, {{{0, 6}, {0, 0}, {2.6, 4.4}, {5.2, 0}, {5.2, 6}}}},
      {'N', 4.6, {{{0, 6}, {0, 0}, {4.6, 6}, {4.6, 0}}}},
      {'O', 4.6, {Arc(2.3, 3, 2.3, 3, 0, 360)}},
      {'P', 4.0, {{{0, 6}, {0, 0}}, bowl(0, 3.2, 4.0)}},
      {'Q', 4.6, {Arc(2.3, 3, 2.3, 3, 0, 360), {{2.9, 4.3}, {4.8, 6.3}}}},
      {'R', 4.0, {{{0, 6}, {0, 0}}, bowl(0, 3.2, 4.0), {{2.0, 3.2}, {4.1, 6}}}},
      {'S', 4.0, {Join({Arc(2.0, 1.5, 1.9, 1.5, -25, -270), Arc(2.0, 4.5, 2.0, 1.5, -90, 155)})}},
      {'T', 4.8, {{{0, 0}, {4.8, 0}}, {{2.4, 0}, {2.4, 6}}}},
      {'U', 4.2, {Join({{{0, 0}}, Arc(2.1, 3.9, 2.1, 2.1, 180, 0), {{4.2, 0}}})}},
      {'V', 4.6, {{{0, 0}, {2.3, 6}, {4.6, 0}}}},
      {'W', 5.8, {{{0, 0}, {1.45, 6}, {2.9, 1.4}, {4.35, 6}, {5.8, 0}}}},
      {'X', 4.2, {{{0, 0}, {4.2, 6}}, {{4.2, 0}, {0, 6}}}},
      {'Y', 4.4, {{{0, 0}, {2.2, 3.2}, {4.4, 0}}, {{2.2, 3.2}, {2.2, 6}}}},
      {'Z', 4.0, {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}}},
      {'.', 0, {{{0, 5.7}, {0, 6}}}},
      {',', 0.6, {{{0.6, 5.2}, {0.6, 6}, {0, 7.2}}}},
      {':', 0, {{{0, 1.9}, {0, 2.2}}, {{0, 5.7}, {0, 6}}}},
      {'!', 0, {{{0, 0}, {0, 4.0}}, {{0, 5.7}, {0, 6}}}},
      {'+', 3.6, {{{0, 3}, {3.6, 3}}, {{1.8, 1.2}, {1.8, 4.8}}}},
      {'-', 2.6, {{{0, 3}, {2.6, 3}}}},
  };
}

const std::vector<StrokeGlyph>& Glyphs() {
  static const std::vector<StrokeGlyph> glyphs = MakeGlyphs();
  return glyphs;
}

// The squared distance from p to the segment ab in pen sizes, x distances scaled by xScale.
double SquaredDistance(PointF p, PointF a, PointF b, double xScale) {
  const double sx = xScale / kStrokePen;
  const double sy = 1 / kStrokePenHigh;
  const double abx = (b.X - a.X) * sx;
  const double aby = (b.Y - a.Y) * sy;
  const double apx = (p.X - a.X) * sx;
  const double apy = (p.Y - a.Y) * sy;
  const double length = abx * abx + aby * aby;
  const double t = length == 0 ? 0 : std::clamp((apx * abx + apy * aby) / length, 0.0, 1.0);
  const double dx = apx - t * abx;
  const double dy = apy - t * aby;
  return dx * dx + dy * dy;
}

}  // namespace

const StrokeGlyph& FindStrokeGlyph(char character) {
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  const std::vector<StrokeGlyph>& glyphs = Glyphs();
  const auto found = std::find_if(glyphs.begin(), glyphs.end(),
                                  [wanted](const StrokeGlyph& g) { return g.Character == wanted; });
  return found != glyphs.end() ? *found : glyphs.front();
}

StrokeText::StrokeText(std::string_view text, double xScale) : xScale_(xScale) {
  double pen = 0;
  for (const char character : text) {
    const StrokeGlyph& glyph = FindStrokeGlyph(character);
    glyphs_.push_back({&glyph, pen + kStrokePen / xScale});
    pen += glyph.Width + (2 * kStrokePen + kStrokeSpacing) / xScale;
  }
  width_ = text.empty() ? 0 : pen - kStrokeSpacing / xScale;
}

double StrokeText::NarrowingToFit(std::string_view text, double width) {
  // In y units the text is xScale x (its letters' shapes) + (its pens and gaps) wide.
  const double natural = StrokeText(text).Width();
  double shapes = 0;
  for (const char character : text) {
    shapes += FindStrokeGlyph(character).Width;
  }
  const double fixed = natural - shapes;
  if (natural <= width) {
    return 1;
  }
  if (fixed >= width) {
    throw std::runtime_error("lettering \"" + std::string(text) + "\" does not fit in " +
                             std::to_string(width) + " units: its pens and gaps alone take " +
                             std::to_string(fixed));
  }
  return (width - fixed) / shapes;
}

bool StrokeText::Covers(double x, double y) const {
  const PointF point{x, y - kStrokePenHigh};
  const double reach = kStrokePen / xScale_;
  for (const Placed& placed : glyphs_) {
    if (x < placed.Left - reach || x > placed.Left + placed.Glyph->Width + reach) {
      continue;
    }
    const PointF local{point.X - placed.Left, point.Y};
    for (const std::vector<PointF>& stroke : placed.Glyph->Strokes) {
      for (std::size_t k = 0; k + 1 < stroke.size(); ++k) {
        if (SquaredDistance(local, stroke[k], stroke[k + 1], xScale_) <= 1) {
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace tools::data::frontend_art
