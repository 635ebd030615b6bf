// Shaded paints for the race pictures, lit from above left.
#include "tools/data/race_art/Paint.h"

#include <algorithm>
#include <cmath>

namespace tools::data::race_art {

using pictures::Paint;
using pictures::PointF;

// Builds paints, functions from a pixel to a palette index, that make flat shapes look round.
// Cylinder, Barrel and Sphere measure a pixel's centre against the shape, turn that into light and
// pass it through BandedLevel and Shade; Gradient has no bands and dithers instead. The returned
// paints copy their arguments, so they can outlive the call that made them.
double LightAcross(double t) {
  const double n = std::clamp(t, -1.0, 1.0);
  const double facing = std::sqrt(1.0 - n * n);
  return std::clamp(0.35 + 0.65 * (facing * 0.75 - n * 0.45), 0.0, 1.0);
}

// Bands are counted from dark, not from 0: with 1..17 in bands of 4, light 0.92 is level 15.72 and
// rounds to 17. The last clamp matters when the span is no multiple of band: 2..10 in bands of 3
// would reach 11 at full light.
int BandedLevel(double light, int dark, int bright, int band) {
  const double level = dark + (bright - dark) * std::clamp(light, 0.0, 1.0);
  const int step = std::max(band, 1);
  const int banded = static_cast<int>(std::lround((level - dark) / step)) * step + dark;
  return std::clamp(banded, std::min(dark, bright), std::max(dark, bright));
}

Paint Cylinder(Ramp ramp, double left, double right, int dark, int bright, int band) {
  return [=](int x, int) {
    const double t = (x + 0.5 - left) / std::max(right + 1 - left, 1.0) * 2 - 1;
    return Shade(ramp, BandedLevel(LightAcross(t), dark, bright, band));
  };
}

Paint Barrel(Ramp ramp, double top, double bottom, int dark, int bright, int band) {
  return [=](int, int y) {
    const double t = (y + 0.5 - top) / std::max(bottom + 1 - top, 1.0) * 2 - 1;
    return Shade(ramp, BandedLevel(LightAcross(t), dark, bright, band));
  };
}

Paint Sphere(Ramp ramp, PointF centre, double radius, int dark, int bright, int band) {
  return [=](int x, int y) {
    const double dx = (x + 0.5 - centre.X) / radius;
    const double dy = (y + 0.5 - centre.Y) / radius;
    const double dz = std::sqrt(std::max(0.0, 1 - dx * dx - dy * dy));
    const double light = std::clamp(0.3 + 0.7 * (-0.5 * dx - 0.55 * dy + 0.67 * dz), 0.0, 1.0);
    return Shade(ramp, BandedLevel(light, dark, bright, band));
  };
}

Paint Gradient(Ramp ramp, double top, double bottom, double levelTop, double levelBottom) {
  return [=](int x, int y) {
    const double t = std::clamp((y + 0.5 - top) / std::max(bottom - top, 1.0), 0.0, 1.0);
    return DitherShade(ramp, levelTop + (levelBottom - levelTop) * t, x, y);
  };
}

}  // namespace tools::data::race_art
