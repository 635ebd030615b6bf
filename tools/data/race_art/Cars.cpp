// The opponents' car of each theme and the player's front wheels, drawn in the theme's colours.
#include "tools/data/race_art/Cars.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/data/race_art/CarBodies.h"
#include "tools/data/race_art/CarParts.h"
#include "tools/data/race_art/Paint.h"

namespace tools::data::race_art {

using pictures::Canvas;
using pictures::ChamferedBox;
using pictures::PointF;

namespace {

constexpr std::uint8_t kRubberGroove = 96;  // darkest blue: the grooves and shadows of tyres

}  // namespace

void DrawCarRear(Canvas& canvas, int frame, const ThemeStyle& style) {
  switch (style.Model) {
    case CarModel::Roadster:
      DrawRoadsterRear(canvas, frame, style);
      break;
    case CarModel::RallyRaider:
      DrawRallyRaiderRear(canvas, frame, style);
      break;
    case CarModel::RallyHatch:
      DrawRallyHatchRear(canvas, frame, style);
      break;
    case CarModel::SportsCar:
      DrawSportsCarRear(canvas, frame, style);
      break;
    case CarModel::Saloon:
      DrawSaloonRear(canvas, frame, style);
      break;
    case CarModel::Buggy:
      DrawBuggyRear(canvas, frame, style);
      break;
  }
}

void DrawCarMiddle(Canvas& canvas, const ThemeStyle& style) {
  switch (style.Model) {
    case CarModel::Roadster:
      DrawRoadsterMiddle(canvas, style);
      break;
    case CarModel::RallyRaider:
      DrawRallyRaiderMiddle(canvas, style);
      break;
    case CarModel::RallyHatch:
      DrawRallyHatchMiddle(canvas, style);
      break;
    case CarModel::SportsCar:
      DrawSportsCarMiddle(canvas, style);
      break;
    case CarModel::Saloon:
      DrawSaloonMiddle(canvas, style);
      break;
    case CarModel::Buggy:
      DrawBuggyMiddle(canvas, style);
      break;
  }
}

void DrawCarFront(Canvas& canvas, const ThemeStyle& style) {
  switch (style.Model) {
    case CarModel::Roadster:
      DrawRoadsterFront(canvas, style);
      break;
    case CarModel::RallyRaider:
      DrawRallyRaiderFront(canvas, style);
      break;
    case CarModel::RallyHatch:
      DrawRallyHatchFront(canvas, style);
      break;
    case CarModel::SportsCar:
      DrawSportsCarFront(canvas, style);
      break;
    case CarModel::Saloon:
      DrawSaloonFront(canvas, style);
      break;
    case CarModel::Buggy:
      DrawBuggyFront(canvas, style);
      break;
  }
}

void DrawCockpitWheel(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.Cockpit;
  // Wishbones from the wheel's upright towards the nose, in the car's colour.
  canvas.Line({26, 24}, {38, 20}, 2.4, Cylinder(body, 26, 38, 6, 20, 4));
  canvas.Line({26, 13}, {38, 11}, 2.4, Cylinder(body, 26, 38, 10, 26, 4));
  canvas.Line({28, 26}, {38, 14}, 1.5, Shade(Ramp::Grey, 18));
  // The tyre, narrowing a little towards its far edge, which curves away from the driver; its
  // crown catches the light in a soft sheen.
  const std::array<PointF, 4> tread = {{{3, 12}, {29, 12}, {30, 51}, {2, 51}}};
  const auto rubber = [&](int x, int y) {
    const double t = (x + 0.5 - 2) / 28.0 * 2 - 1;
    const double fade = std::min(1.0, (y + 3) / 12.0);
    if (std::abs(t + 0.3) < 0.12 && y > 4) {
      return Shade(Ramp::Blue, y > 9 ? 14 : 10);
    }
    return Shade(Ramp::Blue, BandedLevel(LightAcross(t) * fade, 0, 8, 2));
  };
  canvas.FillEllipse({16, 12.5}, 13, 10.5, rubber);
  canvas.FillPolygon(tread, rubber);
  // Grooves, closing in towards the far edge.
  for (const double offset : {-7.0, 0.0, 7.0}) {
    canvas.Line({16 + offset, 51}, {16 + offset * 0.8, 5}, 1.0, kRubberGroove);
  }
  // The inner sidewall, facing the driver, with its maker's name in yellow.
  canvas.FillRect(26, 8, 29, 50, Shade(Ramp::Blue, 1));
  for (int y = 14; y < 48; y += 12) {
    canvas.FillRect(27, y, 28, y + 5, Shade(Ramp::Yellow, 18));
  }
  // The upright and brake duct inside the wheel.
  canvas.FillPolygon(ChamferedBox(30, 9, 34, 27, 1.5), Cylinder(body, 30, 35, 6, 24, 4));
  FinishCar(canvas);
}

}  // namespace tools::data::race_art
