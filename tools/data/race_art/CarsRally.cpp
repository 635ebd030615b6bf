// The rally cars: the desert's raider and the mountains' hatchback.
#include <array>

#include "tools/data/race_art/CarBodies.h"
#include "tools/data/race_art/CarParts.h"
#include "tools/data/race_art/Paint.h"

namespace tools::data::race_art {

using pictures::Canvas;
using pictures::ChamferedBox;
using pictures::PointF;

namespace {

// The raider's roof rack and its load: fuel cans, a crate and a spare tyre lying flat.
void DrawRoofRack(Canvas& canvas, int railRow) {
  canvas.FillRect(5, railRow, 58, railRow + 1, Shade(Ramp::Grey, 12));
  for (const int x : {6, 57}) {
    canvas.FillRect(x, railRow, x + 1, railRow + 3, Shade(Ramp::Grey, 12));
  }
  canvas.FillRect(8, railRow - 5, 14, railRow - 1,
                  Barrel(Ramp::Red, railRow - 5, railRow, 12, 28, 4));
  canvas.FillRect(16, railRow - 5, 22, railRow - 1,
                  Barrel(Ramp::Red, railRow - 5, railRow, 12, 28, 4));
  canvas.FillRect(25, railRow - 6, 37, railRow - 1,
                  Barrel(Ramp::Orange, railRow - 6, railRow, 4, 16, 4));
  canvas.FillEllipse({47.5, railRow - 2.5}, 8.5, 2.5, Shade(Ramp::Blue, 4));
  canvas.FillEllipse({47.5, railRow - 2.8}, 3.5, 1.0, Shade(Ramp::Grey, 16));
}

}  // namespace

void DrawRallyRaiderRear(Canvas& canvas, int frame, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  DrawCarTyre(canvas, 2, 22, 13, 37, frame, true);
  // A tall box of a body, its arches cut high over the wheels.
  canvas.FillPolygon(
      std::array<PointF, 6>{{{2, 26}, {2, 16}, {32, 16}, {32, 31}, {15, 31}, {15, 26}}},
      Barrel(body, 14, 31, 8, 30, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{4, 16.5}, {6.5, 8}, {32, 8}, {32, 16.5}}},
                     Barrel(body, 8, 17, 14, 31, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{9, 15}, {10.5, 10}, {28, 10}, {28, 15}}},
                     Glass(10, 15, body));
  DrawLamp(canvas, {4.5, 20.5}, 1.6, 3.5, Ramp::Red, TailLampLevel(frame));
  canvas.FillRect(7, 22, 32, 23, Shade(style.CarTrim, 20));
  canvas.FillRect(15, 29, 32, 31, Shade(Ramp::Grey, 6));
  MirrorLeftHalf(canvas);
  // The spare wheel on the back door, and the rack on the roof.
  canvas.FillEllipse({31.5, 22}, 6, 6.5, Cylinder(Ramp::Blue, 25.5, 37.5, 0, 8, 4));
  canvas.FillEllipse({31.5, 22}, 2.6, 2.8, Sphere(Ramp::Grey, {31, 21.5}, 3, 14, 28, 4));
  DrawRoofRack(canvas, 6);
  canvas.FillRect(27, 29, 36, 31, Shade(Ramp::Grey, 30));
  DrawExhaust(canvas, {18.5, 33.5}, 1.7, frame);
  FinishCar(canvas);
}

void DrawRallyRaiderMiddle(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  canvas.FillRect(4, 34, 32, 37, Shade(Ramp::Grey, 3));
  canvas.FillRect(2, 17, 32, 33, Barrel(body, 15, 33, 8, 30, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{4, 17.5}, {6.5, 8}, {32, 8}, {32, 17.5}}},
                     Barrel(body, 8, 18, 14, 31, 4));
  // Side windows, a stripe, and the sand ladders strapped to the flanks.
  canvas.FillPolygon(std::array<PointF, 4>{{{6, 16}, {8, 10}, {13, 10}, {13, 16}}},
                     Glass(10, 16, body));
  canvas.FillRect(4, 23, 32, 24, Shade(style.CarTrim, 20));
  canvas.FillRect(1, 19, 3, 31, [](int, int y) {
    return (y & 1) == 0 ? Shade(Ramp::Orange, 20) : Shade(Ramp::Orange, 8);
  });
  MirrorLeftHalf(canvas);
  DrawRoofRack(canvas, 6);
  // The snorkel up the right-hand pillar.
  canvas.Line({58, 27}, {58, 9}, 1.8, Shade(Ramp::Grey, 6));
  canvas.FillRect(57, 8, 60, 9, Shade(Ramp::Grey, 6));
  FinishCar(canvas);
}

void DrawRallyRaiderFront(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  DrawCarTyre(canvas, 2, 20, 13, 37, 0, true);
  canvas.FillPolygon(
      std::array<PointF, 6>{{{2, 24}, {2, 17}, {32, 17}, {32, 33}, {15, 33}, {15, 24}}},
      Barrel(body, 15, 33, 8, 30, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{5, 17.5}, {7, 13}, {32, 13}, {32, 17.5}}},
                     Barrel(body, 12, 18, 14, 31, 4));
  // The bull bar and the backs of its spotlights.
  canvas.Line({16, 32}, {17, 10}, 1.6, Shade(Ramp::Grey, 14));
  canvas.Line({17, 10}, {32, 10}, 1.6, Shade(Ramp::Grey, 14));
  canvas.FillEllipse({22, 8.5}, 3, 2.6, Sphere(Ramp::Grey, {21, 7.5}, 3.2, 6, 24, 4));
  MirrorLeftHalf(canvas);
  FinishCar(canvas);
}

void DrawRallyHatchRear(Canvas& canvas, int frame, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  DrawCarTyre(canvas, 3, 25, 12, 37, frame);
  // A short tail with flared arches over the wheels.
  canvas.FillRect(5, 14, 32, 31, Barrel(body, 13, 31, 8, 30, 4));
  canvas.FillPolygon(std::array<PointF, 5>{{{1, 28}, {2, 21}, {5, 18}, {15, 18}, {15, 28}}},
                     Barrel(body, 17, 28, 10, 31, 4));
  // The hatch: sloping pillars round a wide window, and the roof spoiler over it.
  canvas.FillPolygon(std::array<PointF, 4>{{{5, 15}, {11, 4}, {32, 4}, {32, 15}}},
                     Barrel(body, 4, 15, 14, 31, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{9.5, 14}, {14, 6}, {32, 6}, {32, 14}}},
                     Glass(6, 14, body));
  canvas.FillPolygon(ChamferedBox(8, 1, 32, 3, 1), Barrel(style.CarTrim, 1, 3, 16, 31, 4));
  canvas.FillRect(8, 3, 10, 5, Shade(style.CarTrim, 12));
  // Tail lamps, the stripe under the hatch, and the bumper.
  canvas.FillRect(6, 16, 12, 19, Shade(Ramp::Red, TailLampLevel(frame)));
  canvas.FillRect(7, 17, 9, 18, Shade(Ramp::Yellow, TailLampLevel(frame)));
  canvas.FillRect(13, 16, 15, 19, Shade(Ramp::Orange, 26));
  canvas.FillRect(5, 22, 32, 23, Shade(style.CarTrim, 28));
  canvas.FillRect(12, 29, 32, 31, Shade(Ramp::Grey, 3));
  MirrorLeftHalf(canvas);
  // The rally plate on the hatch and the big exhaust that bangs.
  canvas.FillRect(25, 16, 38, 20, Shade(Ramp::Grey, 31));
  canvas.FillRect(27, 17, 36, 19, [](int x, int) {
    return x % 3 == 2 ? Shade(Ramp::Grey, 31) : Shade(Ramp::Red, 20);
  });
  DrawExhaust(canvas, {45, 33}, 2.1, frame);
  FinishCar(canvas);
}

void DrawRallyHatchMiddle(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  canvas.FillRect(4, 34, 32, 37, Shade(Ramp::Grey, 3));
  canvas.FillPolygon(std::array<PointF, 5>{{{2, 33}, {2, 19}, {5, 16}, {32, 16}, {32, 33}}},
                     Barrel(body, 15, 33, 8, 30, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{5, 16.5}, {9, 5}, {32, 5}, {32, 16.5}}},
                     Barrel(body, 5, 17, 14, 31, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{7, 15}, {10, 7}, {15, 7}, {15, 15}}},
                     Glass(7, 15, body));
  canvas.FillRect(2, 23, 32, 24, Shade(style.CarTrim, 28));
  MirrorLeftHalf(canvas);
  // The roof's air scoop.
  canvas.FillPolygon(ChamferedBox(27, 2, 36, 4, 1), Shade(style.CarTrim, 24));
  FinishCar(canvas);
}

void DrawRallyHatchFront(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  DrawCarTyre(canvas, 3, 22, 12, 37, 0);
  canvas.FillPolygon(std::array<PointF, 5>{{{1, 27}, {2, 21}, {5, 18}, {15, 18}, {15, 27}}},
                     Barrel(body, 17, 27, 10, 31, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{13, 33}, {14, 17}, {32, 16}, {32, 33}}},
                     Barrel(body, 16, 33, 8, 30, 4));
  canvas.FillRect(20, 20, 27, 21, Shade(Ramp::Blue, 4));
  // The pod of four spotlights on the nose, seen from behind.
  for (const double x : {17.5, 26.0}) {
    canvas.FillEllipse({x, 27}, 3.6, 3.2, Sphere(Ramp::Grey, {x - 1, 26}, 3.8, 4, 22, 4));
  }
  MirrorLeftHalf(canvas);
  FinishCar(canvas);
}

}  // namespace tools::data::race_art
