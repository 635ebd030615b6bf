// The open cars: the countryside's classic roadster and the forest's off-road buggy.
#include <array>

#include "tools/data/race_art/CarBodies.h"
#include "tools/data/race_art/CarParts.h"
#include "tools/data/race_art/Paint.h"

namespace tools::data::race_art {

using pictures::Canvas;
using pictures::ChamferedBox;
using pictures::PointF;

namespace {

// The roadster's driver from behind: leather helmet, goggle strap and jacket collar, with a
// scarf streaming out to one side (`flutter` 0..3 moves it).
void DrawRoadsterDriver(Canvas& canvas, double top, int flutter, const ThemeStyle& style) {
  canvas.FillPolygon(ChamferedBox(24, static_cast<int>(top) + 7, 39, static_cast<int>(top) + 13, 2),
                     Barrel(Ramp::Orange, top + 7, top + 13, 4, 12, 4));
  canvas.FillEllipse({31.5, top + 4}, 4.6, 4.6, Sphere(Ramp::Orange, {30, top + 3}, 5, 6, 20, 4));
  canvas.FillRect(27, static_cast<int>(top) + 4, 36, static_cast<int>(top) + 4,
                  Shade(Ramp::Grey, 8));
  const double wave = (flutter & 1) == 0 ? -1.0 : 1.0;
  const double reach = 7 + (flutter & 2);
  const std::array<PointF, 4> scarf = {{{34, top + 8},
                                        {36 + reach, top + 6 + wave},
                                        {36 + reach, top + 8.5 + wave},
                                        {34, top + 10}}};
  canvas.FillPolygon(scarf, Shade(style.CarTrim, 30));
}

}  // namespace

void DrawRoadsterRear(Canvas& canvas, int frame, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  DrawCarTyre(canvas, 4, 24, 13, 37, frame);
  // The tail: a rounded boot deck between two humped rear wings.
  canvas.FillRect(12, 21, 32, 31, Barrel(body, 18, 31, 6, 26, 4));
  canvas.FillEllipse({31.5, 23}, 21, 8, Barrel(body, 15, 31, 6, 30, 4));
  canvas.FillEllipse({9.5, 22.5}, 8.5, 6.5, Sphere(body, {8, 19}, 9, 6, 31, 4));
  canvas.FillRect(2, 23, 17, 27, Barrel(body, 16, 28, 6, 30, 4));
  // Round tail lamps on the wings, and the chrome bumper with its overriders.
  DrawLamp(canvas, {9.5, 18.5}, 2.4, 2.2, Ramp::Red, TailLampLevel(frame));
  canvas.FillRect(14, 30, 32, 32, Barrel(Ramp::Grey, 30, 32, 18, 31, 4));
  canvas.FillRect(20, 28, 21, 33, Shade(Ramp::Grey, 26));
  // The low windscreen's chrome frame.
  canvas.FillPolygon(std::array<PointF, 4>{{{19, 15}, {32, 15}, {32, 6}, {20, 6}}},
                     Glass(6, 15, body));
  canvas.Line({20, 6}, {19, 16}, 1.2, Shade(Ramp::Grey, 28));
  canvas.Line({20, 6}, {32, 6}, 1.2, Shade(Ramp::Grey, 28));
  MirrorLeftHalf(canvas);
  DrawRoadsterDriver(canvas, 4, frame, style);
  // The number plate, and the exhaust under the bumper's left end.
  canvas.FillRect(27, 24, 36, 28, Shade(Ramp::Grey, 30));
  canvas.FillRect(29, 25, 34, 27, Shade(Ramp::Blue, 4));
  DrawExhaust(canvas, {48, 35}, 1.6, frame);
  FinishCar(canvas);
}

void DrawRoadsterMiddle(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  canvas.FillRect(6, 34, 32, 37, Shade(Ramp::Grey, 3));
  // The doors, cut low for the elbows, with a chrome strip along them.
  canvas.FillPolygon(
      std::array<PointF, 6>{{{4, 35}, {3, 26}, {6, 20}, {14, 18}, {32, 18}, {32, 35}}},
      Barrel(body, 18, 35, 6, 30, 4));
  canvas.FillRect(3, 26, 32, 26, Shade(Ramp::Grey, 28));
  // The cockpit's leather rim and the seat backs.
  canvas.FillRect(12, 16, 32, 18, Shade(Ramp::Orange, 6));
  canvas.FillEllipse({22, 15}, 6, 3.5, Sphere(Ramp::Orange, {20, 13}, 6, 8, 20, 4));
  // The windscreen.
  canvas.FillPolygon(std::array<PointF, 4>{{{16, 13}, {32, 13}, {32, 4}, {18, 4}}},
                     Glass(4, 13, body));
  canvas.Line({18, 4}, {16, 14}, 1.2, Shade(Ramp::Grey, 28));
  canvas.Line({18, 4}, {32, 4}, 1.2, Shade(Ramp::Grey, 28));
  MirrorLeftHalf(canvas);
  canvas.FillEllipse({31.5, 10}, 3.5, 2.6, Shade(Ramp::Blue, 2));
  FinishCar(canvas);
}

void DrawRoadsterFront(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  DrawCarTyre(canvas, 5, 24, 13, 37, 0);
  // Front wings over the wheels, chrome headlamps standing on them.
  canvas.FillEllipse({9.5, 23}, 8, 7.5, Sphere(body, {8, 20}, 9, 6, 31, 4));
  canvas.FillEllipse({10, 14.5}, 3.2, 3.2, Sphere(Ramp::Grey, {9, 13.5}, 3.4, 14, 31, 4));
  // The long bonnet with its louvres.
  canvas.FillPolygon(std::array<PointF, 4>{{{15, 34}, {17, 17}, {32, 15}, {32, 34}}},
                     Barrel(body, 15, 34, 8, 30, 4));
  for (int y = 20; y < 32; y += 3) {
    canvas.FillRect(20, y, 26, y, Shade(body, 6));
  }
  canvas.FillRect(12, 33, 32, 34, Barrel(Ramp::Grey, 33, 34, 18, 31, 4));
  MirrorLeftHalf(canvas);
  // The radiator cap's mascot.
  canvas.FillRect(30, 11, 33, 15, Shade(Ramp::Grey, 30));
  FinishCar(canvas);
}

void DrawBuggyRear(Canvas& canvas, int frame, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  const std::uint8_t tube = Shade(style.CarTrim, 24);
  // The cage's rear hoop and its cross brace, behind everything.
  canvas.Line({18, 33}, {21, 5}, 1.8, tube);
  canvas.Line({21, 5}, {32, 5}, 1.8, tube);
  canvas.Line({19, 22}, {32, 13}, 1.4, tube);
  // Huge knobbly tyres under small mudguards.
  DrawCarTyre(canvas, 2, 14, 15, 37, frame, true);
  canvas.FillPolygon(
      std::array<PointF, 6>{{{1, 15}, {3, 10}, {14, 10}, {17, 15}, {15, 16}, {3, 16}}},
      Barrel(body, 10, 16, 8, 28, 4));
  // The firewall behind the seat and the bare engine beneath it.
  canvas.FillRect(22, 15, 32, 20, Barrel(body, 15, 20, 8, 28, 4));
  canvas.FillRect(23, 21, 32, 31, Cylinder(Ramp::Grey, 23, 40, 8, 26, 4));
  for (int y = 22; y < 31; y += 2) {
    canvas.FillRect(24, y, 29, y, Shade(Ramp::Grey, 4));
  }
  canvas.FillRect(19, 32, 32, 34, Shade(Ramp::Grey, 3));
  DrawLamp(canvas, {20, 29}, 1.6, 1.6, Ramp::Red, TailLampLevel(frame));
  MirrorLeftHalf(canvas);
  // The driver's helmet in the cage, and the bar of lamps on its roof.
  canvas.FillEllipse({31.5, 10}, 5, 5, Sphere(style.CarTrim, {30, 9}, 5.5, 8, 31, 4));
  canvas.FillRect(27, 10, 36, 11, Shade(Ramp::Blue, 4));
  canvas.FillRect(22, 1, 41, 3, Shade(Ramp::Grey, 10));
  for (const int x : {24, 29, 34, 39}) {
    canvas.FillRect(x - 1, 1, x, 2, Shade(Ramp::Yellow, 24));
  }
  // The exhaust climbs up beside the engine and spits over the cage.
  canvas.Line({41, 30}, {44, 19}, 1.6, Shade(Ramp::Grey, 20));
  DrawExhaust(canvas, {44, 18}, 1.8, frame);
  FinishCar(canvas);
}

void DrawBuggyMiddle(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  const std::uint8_t tube = Shade(style.CarTrim, 24);
  // Side bars at the sills, the cage's side tubes and its roof.
  canvas.Line({4, 32}, {32, 32}, 1.8, tube);
  canvas.Line({5, 32}, {12, 4}, 1.8, tube);
  canvas.Line({12, 4}, {32, 3}, 1.8, tube);
  canvas.Line({6, 20}, {32, 20}, 1.4, tube);
  // The small side pods, the seat and the driver's shoulders.
  canvas.FillPolygon(std::array<PointF, 4>{{{8, 34}, {10, 23}, {32, 23}, {32, 34}}},
                     Barrel(body, 23, 34, 8, 30, 4));
  canvas.FillRect(11, 36, 32, 37, Shade(Ramp::Grey, 3));
  canvas.FillRect(17, 14, 32, 22, Barrel(Ramp::Grey, 14, 22, 4, 14, 4));
  canvas.FillPolygon(ChamferedBox(21, 10, 32, 21, 3), Barrel(style.CarTrim, 10, 21, 6, 20, 4));
  MirrorLeftHalf(canvas);
  // The racing number on the pods.
  canvas.FillEllipse({31.5, 28.5}, 4, 3.6, Shade(Ramp::Grey, 31));
  canvas.FillRect(31, 26, 32, 31, Shade(Ramp::Blue, 4));
  FinishCar(canvas);
}

void DrawBuggyFront(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  const std::uint8_t tube = Shade(style.CarTrim, 24);
  DrawCarTyre(canvas, 4, 19, 15, 37, 0, true);
  canvas.Line({15, 28}, {32, 30}, 1.4, Shade(Ramp::Grey, 14));
  // The nose: a short bonnet in the cage's front bars, and the spare wheel strapped on it.
  canvas.Line({17, 33}, {22, 10}, 1.8, tube);
  canvas.Line({22, 10}, {32, 10}, 1.8, tube);
  canvas.FillPolygon(std::array<PointF, 4>{{{18, 32}, {21, 19}, {32, 18}, {32, 32}}},
                     Barrel(body, 18, 32, 8, 30, 4));
  MirrorLeftHalf(canvas);
  canvas.FillEllipse({31.5, 20}, 6, 5, Shade(Ramp::Blue, 4));
  canvas.FillEllipse({31.5, 20}, 2.6, 2.2, Shade(Ramp::Grey, 20));
  FinishCar(canvas);
}

}  // namespace tools::data::race_art
