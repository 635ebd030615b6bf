// The opponents' racing car and the player's front wheels, drawn in the theme's colours.
#include "tools/data/RaceArtCars.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/data/RaceArtPaint.h"

namespace tools::data {

namespace {

constexpr std::uint8_t kRubberGroove = 96;  // darkest blue: the grooves and shadows of tyres

// A tyre seen from behind or ahead: shaded rubber with grooves that move with `phase`.
void DrawTyre(Canvas& canvas, int left, int top, int right, int bottom, double phase) {
  const auto box = ChamferedBox(left, top, right, bottom, 2.5);
  canvas.FillPolygon(box, Cylinder(Ramp::Blue, left, right, 0, 6, 2));
  // The tread's blocks pass by as the tyre turns; a sheen runs down its lit side.
  const int period = 5;
  const int shift = static_cast<int>(phase) % period;
  for (int y = top + 2; y <= bottom - 2; ++y) {
    if ((y + shift) % period == 0) {
      canvas.FillRect(left + 2, y, right - 2, y, Shade(Ramp::Blue, 10));
    }
  }
  const int sheen = left + (right - left) / 3;
  canvas.FillRect(sheen, top + 2, sheen + 1, bottom - 2, Shade(Ramp::Grey, 2));
  canvas.FillRect(left + 2, top + 1, right - 3, top + 1, Shade(Ramp::Blue, 12));
}

// Mirrors columns 0..width/2-1 of the canvas onto the other half.
void MirrorLeftHalf(Canvas& canvas) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width() / 2; ++x) {
      canvas.Put(canvas.Width() - 1 - x, y, canvas.At(x, y));
    }
  }
}

void FinishSprite(Canvas& canvas) {
  canvas.RemoveLonePixels();
  canvas.Outline(OutlineOf);
}

}  // namespace

void DrawCarRear(Canvas& canvas, int frame, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  // Suspension arms behind everything.
  canvas.Line({14, 21}, {26, 23}, 1.2, Shade(Ramp::Grey, 14));
  canvas.Line({14, 31}, {26, 30}, 1.2, Shade(Ramp::Grey, 14));
  // Rear tyres, turning.
  DrawTyre(canvas, 1, 13, 14, 37, frame * 1.25);
  // Diffuser with its fins, and the floor's shadow.
  canvas.FillRect(17, 35, 31, 37, Shade(Ramp::Grey, 1));
  canvas.FillPolygon(std::array<PointF, 4>{{{17, 29}, {32, 29}, {32, 36}, {19, 36}}},
                     Shade(Ramp::Grey, 5));
  for (int x = 20; x < 32; x += 4) {
    canvas.FillRect(x, 30, x, 35, Shade(Ramp::Grey, 1));
  }
  // Engine cover and gearbox.
  canvas.FillPolygon(std::array<PointF, 4>{{{21, 12}, {32, 12}, {32, 29}, {25, 29}}},
                     Cylinder(body, 21, 42, 6, 28, 4));
  // Exhaust pipe with its flame.
  canvas.FillEllipse({26, 26}, 2.2, 2.0, Shade(Ramp::Grey, 18));
  constexpr std::array<double, 4> kFlame = {1.6, 2.4, 0.0, 1.2};
  if (kFlame[static_cast<std::size_t>(frame & 3)] > 0) {
    const double r = kFlame[static_cast<std::size_t>(frame & 3)];
    canvas.FillEllipse({26, 26}, r, r, Shade(Ramp::Orange, 31));
    canvas.FillEllipse({26, 26}, r * 0.5, r * 0.5, Shade(Ramp::Yellow, 31));
  } else {
    canvas.FillEllipse({26, 26}, 1.2, 1.2, Shade(Ramp::Grey, 3));
  }
  // Rear wing: end plates, main plane with a stripe, flap, and its pillar.
  canvas.FillRect(29, 12, 31, 14, Shade(Ramp::Grey, 10));
  canvas.FillPolygon(ChamferedBox(3, 1, 6, 16, 1), Cylinder(body, 3, 7, 4, 16, 4));
  canvas.FillRect(6, 3, 31, 8, Barrel(body, 3, 9, 8, 30, 5));
  canvas.FillRect(6, 9, 31, 11, Shade(body, 6));
  canvas.FillRect(14, 5, 31, 6, Shade(style.CarTrim, 30));
  MirrorLeftHalf(canvas);
  // Rain light in the middle, blinking.
  const bool lit = (frame & 1) == 0;
  canvas.FillRect(30, 30, 33, 32, Shade(Ramp::Red, lit ? 31 : 12));
  if (lit) {
    canvas.FillRect(31, 31, 32, 31, Shade(Ramp::Yellow, 31));
  }
  FinishSprite(canvas);
}

void DrawCarMiddle(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  // Floor.
  canvas.FillRect(6, 35, 31, 37, Shade(Ramp::Grey, 3));
  // Side pod, with its cooling outlet.
  canvas.FillPolygon(std::array<PointF, 5>{{{7, 36}, {7, 27}, {14, 20}, {32, 20}, {32, 36}}},
                     Barrel(body, 20, 36, 5, 26, 4));
  canvas.FillEllipse({15, 31}, 3.5, 2.4, Shade(body, 2));
  canvas.FillEllipse({15, 31.5}, 2.2, 1.3, Shade(Ramp::Grey, 2));
  // A mirror on its stalk.
  canvas.Line({17, 19}, {22, 18}, 1.0, Shade(Ramp::Grey, 10));
  canvas.FillEllipse({15.5, 18}, 3, 2, Cylinder(body, 12.5, 18.5, 6, 24, 6));
  // Driver's helmet with its stripe.
  canvas.FillEllipse({32, 10}, 6.5, 6.5, Sphere(style.CarTrim, {32, 10}, 6.5, 8, 31, 4));
  canvas.FillRect(26, 9, 31, 10, Shade(Ramp::Red, 24));
  // Engine cover and air box in front of the helmet.
  canvas.FillPolygon(std::array<PointF, 4>{{{23, 28}, {26, 14}, {32, 13}, {32, 28}}},
                     Cylinder(body, 23, 42, 6, 30, 4));
  canvas.FillRect(27, 14, 31, 14, Shade(body, 31));
  MirrorLeftHalf(canvas);
  // The car's number on the engine cover.
  canvas.FillRect(30, 19, 33, 24, Shade(Ramp::Grey, 31));
  canvas.FillRect(31, 20, 32, 23, Shade(Ramp::Grey, 4));
  FinishSprite(canvas);
}

void DrawCarFront(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  // Suspension arms.
  canvas.Line({13, 23}, {28, 25}, 1.2, Shade(Ramp::Grey, 14));
  canvas.Line({13, 30}, {28, 30}, 1.2, Shade(Ramp::Grey, 14));
  // Front tyres.
  DrawTyre(canvas, 3, 17, 13, 37, 0);
  // Nose cone, narrowing towards its tip.
  canvas.FillPolygon(std::array<PointF, 4>{{{26, 18}, {32, 18}, {32, 34}, {29, 34}}},
                     Cylinder(body, 26, 38, 6, 30, 4));
  canvas.FillRect(30, 18, 31, 33, Shade(style.CarTrim, 28));
  // Front wing with its end plates.
  canvas.FillRect(3, 33, 31, 35, Barrel(body, 33, 36, 8, 26, 6));
  canvas.FillPolygon(ChamferedBox(1, 29, 3, 37, 1), Cylinder(body, 1, 4, 6, 18, 4));
  MirrorLeftHalf(canvas);
  FinishSprite(canvas);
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
  FinishSprite(canvas);
}

}  // namespace tools::data
