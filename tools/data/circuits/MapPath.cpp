// Draws a circuit's map path from its turn steps.
#include "tools/data/circuits/MapPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools::data::circuits {

namespace {

constexpr double kPixelAspect = 1.2;  // a 320x200 pixel is 1.2 times as tall as it is wide
constexpr int kRotationTries = 180;

struct Point {
  double X;
  double Y;  // upward
};

// The outline in road steps, heading east at the line, closed.
std::vector<Point> IntegrateOutline(const Course& course) {
  int turnSum = 0;
  for (const TrackStep& step : course) {
    turnSum += step.Turn;
  }
  const double perTurn = 2 * std::numbers::pi / std::abs(turnSum);
  std::vector<Point> points(kRingSteps);
  double heading = 0;
  Point at{0, 0};
  for (int k = 0; k < kRingSteps; ++k) {
    points[k] = at;
    heading -= course[k].Turn * perTurn;  // a right-hand bend (positive) turns clockwise
    at.X += std::cos(heading);
    at.Y += std::sin(heading);
  }
  // The gap is taken up in the bends, in proportion to how hard each step turns, so that the
  // straights stay straight.
  double turning = 0;
  for (const TrackStep& step : course) {
    turning += std::abs(step.Turn);
  }
  double taken = 0;
  for (int k = 0; k < kRingSteps; ++k) {
    const double share = taken / turning;
    points[k].X -= at.X * share;
    points[k].Y -= at.Y * share;
    taken += std::abs(course[k].Turn);
  }
  return points;
}

struct Fit {
  double Angle = 0;
  double Scale = 0;
};

// The rotation that lets the outline be drawn largest in the box.
Fit BestFit(const std::vector<Point>& points) {
  const double boxWidth = kMapBoxRight - kMapBoxLeft;
  const double boxHeight = (kMapBoxBottom - kMapBoxTop) * kPixelAspect;
  Fit best;
  for (int i = 0; i < kRotationTries; ++i) {
    const double angle = std::numbers::pi * i / kRotationTries;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const Point& p : points) {
      const double x = p.X * c - p.Y * s;
      const double y = p.X * s + p.Y * c;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
    const double scale = std::min(boxWidth / (maxX - minX), boxHeight / (maxY - minY));
    if (scale > best.Scale) {
      best = {angle, scale};
    }
  }
  return best;
}

}  // namespace

std::vector<std::uint8_t> DrawMapPath(const Course& course) {
  const std::vector<Point> points = IntegrateOutline(course);
  const Fit fit = BestFit(points);
  const double c = std::cos(fit.Angle);
  const double s = std::sin(fit.Angle);
  std::vector<double> xs(kRingSteps), ys(kRingSteps);
  for (int k = 0; k < kRingSteps; ++k) {
    xs[k] = (points[k].X * c - points[k].Y * s) * fit.Scale;
    ys[k] = -(points[k].X * s + points[k].Y * c) * fit.Scale / kPixelAspect;  // rows go down
  }
  const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.end());
  const auto [minY, maxY] = std::minmax_element(ys.begin(), ys.end());
  const double left = (kMapBoxLeft + kMapBoxRight - (*maxX - *minX)) / 2 - *minX;
  const double top = (kMapBoxTop + kMapBoxBottom - (*maxY - *minY)) / 2 - *minY;
  std::vector<std::uint8_t> map(kMapMemberBytes);
  for (int k = 0; k < kRingSteps; ++k) {
    const long x = std::clamp(std::lround(xs[k] + left), long{kMapBoxLeft}, long{kMapBoxRight});
    const long y = std::clamp(std::lround(ys[k] + top), long{kMapBoxTop}, long{kMapBoxBottom});
    map[2 * k] = static_cast<std::uint8_t>(x);
    map[2 * k + 1] = static_cast<std::uint8_t>(y);
  }
  return map;
}

}  // namespace tools::data::circuits
