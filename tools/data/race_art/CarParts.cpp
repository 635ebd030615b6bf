// The parts every opponent car body is built from, drawn in the race palette.
#include "tools/data/race_art/CarParts.h"

#include <algorithm>
#include <array>

#include "tools/data/race_art/Paint.h"

namespace tools::data::race_art {

using pictures::Canvas;
using pictures::ChamferedBox;
using pictures::Paint;
using pictures::PointF;

// Paints the pieces that the car bodies share onto the caller's canvas, later fills covering
// earlier ones. Nothing is kept between calls: the frame number alone picks the groove rows, lamp
// shade and flame size. A rear view draws its left half, calls MirrorLeftHalf, adds centred or
// one-sided pieces such as the exhaust, and ends with FinishCar.
void DrawCarTyre(Canvas& canvas, int left, int top, int right, int bottom, int frame,
                 bool knobbly) {
  const auto box = ChamferedBox(left, top, right, bottom, 2);
  canvas.FillPolygon(box, Cylinder(Ramp::Blue, left, right, 0, 6, 2));
  // The grooves run down the tyre as it turns; a sheen runs down its lit side.
  constexpr int kPeriod = 4;
  for (int y = top + 1; y <= bottom - 1; ++y) {
    // With top 24 and bottom 37, frame 0 grooves rows 28, 32 and 36, and frame 1 rows 25, 29 and
    // 33.
    if ((y - frame) % kPeriod == 0) {
      canvas.FillRect(left + 1, y, right - 1, y, Shade(Ramp::Blue, 13));
      if (knobbly) {
        // The blocks stick out one column beyond the tyre's box on either side.
        canvas.FillRect(left - 1, y, left, y + 1, Shade(Ramp::Blue, 4));
        canvas.FillRect(right, y, right + 1, y + 1, Shade(Ramp::Blue, 4));
      }
    }
  }
  const int sheen = left + (right - left) / 3;
  canvas.FillRect(sheen, top + 2, sheen, bottom - 2, Shade(Ramp::Grey, 2));
}

void DrawLamp(Canvas& canvas, PointF centre, double radiusX, double radiusY, Ramp ramp, int level) {
  canvas.FillEllipse(centre, radiusX, radiusY, Shade(ramp, level - 8));
  canvas.FillEllipse({centre.X - radiusX * 0.2, centre.Y - radiusY * 0.2}, radiusX * 0.6,
                     radiusY * 0.6, Shade(ramp, level));
}

int TailLampLevel(int frame) {
  constexpr std::array<int, 4> kLevels = {31, 26, 31, 23};
  // The mask wraps the frame, so 4 reads entry 0 again.
  return kLevels[static_cast<std::size_t>(frame & 3)];
}

Paint Glass(double top, double bottom, Ramp body) {
  const Ramp tint = body == Ramp::Blue ? Ramp::Grey : Ramp::Blue;
  return [=](int, int y) {
    // Measured at the row's centre: for rows 6..15, row 8 gives 0.25 and gets the streak.
    const double t = (y + 0.5 - top) / std::max(bottom + 1 - top, 1.0);
    if (t > 0.2 && t < 0.35) {
      return Shade(tint, 20);
    }
    return Shade(tint, t < 0.5 ? 6 : 2);
  };
}

void DrawExhaust(Canvas& canvas, PointF mouth, double radius, int frame) {
  canvas.FillEllipse(mouth, radius, radius * 0.9, Shade(Ramp::Grey, 18));
  constexpr std::array<double, 4> kFlame = {1.0, 0.55, 0.9, 0.45};
  const double flame = kFlame[static_cast<std::size_t>(frame & 3)] * radius;
  if ((frame & 1) == 0) {
    canvas.FillEllipse(mouth, flame, flame * 0.9, Shade(Ramp::Orange, 31));
    canvas.FillEllipse(mouth, flame * 0.5, flame * 0.5, Shade(Ramp::Yellow, 31));
  } else {
    canvas.FillEllipse(mouth, flame, flame * 0.9, Shade(Ramp::Red, 20));
  }
}

// Overwrites the right half, so one-sided details must be drawn afterwards. At width 64, column 31
// lands on 32.
void MirrorLeftHalf(Canvas& canvas) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width() / 2; ++x) {
      canvas.Put(canvas.Width() - 1 - x, y, canvas.At(x, y));
    }
  }
}

void FinishCar(Canvas& canvas) {
  // Strays go first, so that they get no outline.
  canvas.RemoveLonePixels();
  canvas.Outline(OutlineOf);
}

}  // namespace tools::data::race_art
