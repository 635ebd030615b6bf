// The road cars: the coast's low sports car and the city's touring saloon.
#include <array>

#include "tools/data/race_art/CarBodies.h"
#include "tools/data/race_art/CarParts.h"
#include "tools/data/race_art/Paint.h"

namespace tools::data::race_art {

using pictures::Canvas;
using pictures::ChamferedBox;
using pictures::PointF;

void DrawSportsCarRear(Canvas& canvas, int frame, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  DrawCarTyre(canvas, 2, 24, 15, 37, frame);
  // The wing's struts, behind the deck.
  canvas.FillRect(14, 3, 15, 12, Shade(Ramp::Grey, 6));
  // A low, wide tail with a black panel holding the four round lamps.
  canvas.FillPolygon(
      std::array<PointF, 7>{{{1, 29}, {1, 22}, {4, 17}, {32, 16}, {32, 32}, {17, 32}, {17, 29}}},
      Barrel(body, 15, 32, 10, 31, 4));
  canvas.FillRect(6, 20, 32, 27, Shade(Ramp::Grey, 2));
  DrawLamp(canvas, {10.5, 23.5}, 2.3, 2.5, Ramp::Red, TailLampLevel(frame));
  DrawLamp(canvas, {17, 23.5}, 2.3, 2.5, Ramp::Red, TailLampLevel(frame));
  // The engine deck with its louvres, and the small cabin ahead of it.
  canvas.FillPolygon(std::array<PointF, 4>{{{14, 11.5}, {18, 5}, {32, 5}, {32, 11.5}}},
                     Barrel(body, 5, 12, 12, 31, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{18, 10}, {20, 7}, {32, 7}, {32, 10}}},
                     Glass(7, 10, body));
  canvas.FillPolygon(std::array<PointF, 4>{{{5, 17}, {9, 11}, {32, 11}, {32, 17}}},
                     Barrel(body, 11, 17, 14, 31, 4));
  for (const int y : {12, 14, 16}) {
    canvas.FillRect(11, y, 32, y, Shade(body, 4));
  }
  // The big rear wing.
  canvas.FillPolygon(ChamferedBox(2, 1, 32, 3, 1), Barrel(style.CarTrim, 1, 3, 14, 31, 4));
  canvas.FillRect(2, 1, 3, 6, Shade(style.CarTrim, 10));
  // The diffuser under the tail.
  canvas.FillRect(18, 30, 32, 33, Shade(Ramp::Grey, 3));
  MirrorLeftHalf(canvas);
  for (const double x : {27.5, 36.0}) {
    DrawExhaust(canvas, {x, 31}, 1.5, frame);
  }
  FinishCar(canvas);
}

void DrawSportsCarMiddle(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  canvas.FillRect(4, 34, 32, 37, Shade(Ramp::Grey, 3));
  canvas.FillPolygon(std::array<PointF, 5>{{{1, 33}, {1, 23}, {4, 18}, {32, 17}, {32, 33}}},
                     Barrel(body, 17, 33, 10, 31, 4));
  // The intake scooped into the flank, and a stripe in the trim colour.
  canvas.FillPolygon(std::array<PointF, 3>{{{3, 30}, {13, 22}, {13, 30}}}, Shade(Ramp::Grey, 2));
  canvas.FillRect(1, 31, 32, 31, Shade(style.CarTrim, 26));
  // The narrow cabin and its mirror.
  canvas.FillPolygon(std::array<PointF, 4>{{{9, 18}, {15, 7}, {32, 6}, {32, 18}}},
                     Barrel(body, 6, 18, 14, 31, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{11, 17}, {16, 9}, {22, 9}, {22, 17}}},
                     Glass(9, 17, body));
  canvas.FillEllipse({7, 16}, 2.5, 1.6, Shade(body, 20));
  MirrorLeftHalf(canvas);
  FinishCar(canvas);
}

void DrawSportsCarFront(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  DrawCarTyre(canvas, 3, 25, 14, 37, 0);
  canvas.FillPolygon(std::array<PointF, 5>{{{1, 29}, {2, 23}, {6, 20}, {16, 20}, {16, 29}}},
                     Barrel(body, 19, 29, 10, 31, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{14, 33}, {16, 22}, {32, 23}, {32, 33}}},
                     Barrel(body, 22, 33, 10, 30, 4));
  // The pop-up headlamps, raised.
  canvas.FillRect(6, 16, 13, 20, Barrel(body, 16, 20, 12, 31, 4));
  canvas.FillRect(7, 17, 12, 17, Shade(style.CarTrim, 24));
  MirrorLeftHalf(canvas);
  FinishCar(canvas);
}

void DrawSaloonRear(Canvas& canvas, int frame, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  DrawCarTyre(canvas, 4, 27, 12, 37, frame);
  // Three boxes: the tail, the boot and the cabin with its sloping rear pillars.
  canvas.FillRect(2, 16, 32, 29, Barrel(body, 15, 29, 8, 30, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{3, 16.5}, {5, 12.5}, {32, 12.5}, {32, 16.5}}},
                     Barrel(body, 12, 17, 16, 31, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{7, 13}, {11, 2}, {32, 2}, {32, 13}}},
                     Barrel(body, 2, 13, 12, 31, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{10, 12}, {13, 4.5}, {32, 4.5}, {32, 12}}},
                     Glass(4.5, 12, body));
  canvas.FillRect(14, 5, 32, 5, Shade(Ramp::Grey, 30));
  // The boot's lip spoiler, the bar of tail lamps and the lower valance.
  canvas.FillRect(4, 12, 32, 12, Shade(style.CarTrim, 8));
  canvas.FillRect(3, 17, 13, 20, Shade(Ramp::Red, TailLampLevel(frame)));
  canvas.FillRect(11, 17, 13, 20, Shade(Ramp::Orange, 28));
  canvas.FillRect(8, 18, 9, 19, Shade(Ramp::Grey, 31));
  canvas.FillRect(3, 27, 32, 30, Shade(Ramp::Grey, 3));
  // Racing stripes over the boot.
  canvas.FillRect(27, 13, 28, 16, Shade(style.CarTrim, 30));
  MirrorLeftHalf(canvas);
  canvas.FillRect(26, 21, 37, 25, Shade(Ramp::Grey, 31));
  canvas.FillRect(28, 22, 35, 24, [](int x, int) {
    return x % 3 == 0 ? Shade(Ramp::Grey, 31) : Shade(Ramp::Blue, 4);
  });
  DrawExhaust(canvas, {15, 31.5}, 1.6, frame);
  FinishCar(canvas);
}

void DrawSaloonMiddle(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  canvas.FillRect(4, 34, 32, 37, Shade(Ramp::Grey, 3));
  canvas.FillPolygon(std::array<PointF, 5>{{{2, 33}, {2, 17}, {5, 15}, {32, 15}, {32, 33}}},
                     Barrel(body, 15, 33, 8, 30, 4));
  canvas.FillPolygon(std::array<PointF, 4>{{{5, 15.5}, {9, 3}, {32, 3}, {32, 15.5}}},
                     Barrel(body, 3, 16, 12, 31, 4));
  // Front and rear side windows split by the door pillar, and the rubbing strip.
  canvas.FillPolygon(std::array<PointF, 4>{{{7, 14}, {10, 5}, {15, 5}, {15, 14}}},
                     Glass(5, 14, body));
  canvas.FillRect(2, 24, 32, 24, Shade(style.CarTrim, 10));
  canvas.FillEllipse({4, 14}, 2.4, 1.6, Shade(body, 22));
  MirrorLeftHalf(canvas);
  FinishCar(canvas);
}

void DrawSaloonFront(Canvas& canvas, const ThemeStyle& style) {
  const Ramp body = style.CarBody;
  DrawCarTyre(canvas, 4, 23, 12, 37, 0);
  canvas.FillPolygon(std::array<PointF, 5>{{{2, 31}, {2, 22}, {5, 18}, {32, 17}, {32, 31}}},
                     Barrel(body, 17, 31, 10, 30, 4));
  canvas.FillRect(14, 31, 32, 33, Shade(Ramp::Grey, 3));
  canvas.FillRect(27, 17, 28, 30, Shade(style.CarTrim, 30));
  MirrorLeftHalf(canvas);
  FinishCar(canvas);
}

}  // namespace tools::data::race_art
