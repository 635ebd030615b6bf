// The perspective arithmetic of the view and the mirror: a 16.16 distance from the eye at a
// depth in track steps becomes a screen offset of 6 x distance / depth pixels.
#pragma once

#include <cstdint>

#include "platform/FixedPoint.h"

namespace render {

inline constexpr int kViewHorizonRow = 100;
inline constexpr int kViewAxisColumn = 160;
inline constexpr int kMirrorHorizonRow = 23;
inline constexpr int kMirrorAxisColumn = 80;
inline constexpr std::int32_t kEyeHeight = 99 * 65536;  // 16.16 height units above the road
inline constexpr std::uint16_t kFarthestDepth = 600;

// ceil(2^32 / depth) for the depths of the walks, 1..600.
inline constexpr const auto& kDepthReciprocals = platform::kReciprocals;
static_assert(platform::kReciprocalsUpTo >= kFarthestDepth);

// (distance x 6) / (depth x 65536), the full-width product divided with truncation toward zero,
// plus the horizon row or axis column; the result is a 16-bit screen coordinate.
constexpr std::int16_t ProjectByDivision(std::int32_t distance, std::uint16_t depth, int origin) {
  const std::int64_t product = static_cast<std::int64_t>(distance) * 6;
  const std::int64_t divisor = static_cast<std::int64_t>(depth) * 65536;
  const std::int64_t projected = product / divisor + origin;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(projected));
}

// ProjectByDivision without a division at the depths of the walks, which project every step.
// The magnitude is divided by 65536 with a shift and then by the depth (two truncations of a
// magnitude make the one), the latter as a product with R = ceil(2^32 / depth) shifted down by
// 32. R is above 2^32 / depth by less than 1, so the product overshoots n / depth by less than
// n / 2^32, which for n below 2^22 is less than 1 / depth and never reaches the next whole
// quotient; a 32-bit distance times 6, shifted, stays below 2^18.
constexpr std::int16_t ProjectAt(std::int32_t distance, std::uint16_t depth, int origin) {
  if (depth < 1 || depth > kFarthestDepth) {
    return ProjectByDivision(distance, depth, origin);
  }
  const std::int64_t product = static_cast<std::int64_t>(distance) * 6;
  const auto magnitude = static_cast<std::uint64_t>(product < 0 ? -product : product) >> 16;
  const auto quotient = static_cast<std::int64_t>((magnitude * kDepthReciprocals[depth]) >> 32);
  const std::int64_t projected = (product < 0 ? -quotient : quotient) + origin;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(projected));
}

// n / d truncated toward zero for the small divisors of the road bands' row joins (d in
// 1..600), as a product with the reciprocal of ProjectAt; the same bound makes it exact for
// magnitudes below 2^22, and larger ones are divided.
constexpr int DivideTowardZero(int n, int d) {
  const auto magnitude = static_cast<std::uint64_t>(n < 0 ? -static_cast<std::int64_t>(n) : n);
  if (d < 1 || d > kFarthestDepth || magnitude >= platform::kReciprocalDividendsBelow) {
    return n / d;
  }
  const auto quotient = static_cast<int>(platform::DivideByReciprocal(
      static_cast<std::uint32_t>(magnitude), static_cast<std::uint32_t>(d)));
  return n < 0 ? -quotient : quotient;
}

// The road's width in columns at a depth: 6000 / depth, rounded down; at the depths of the walks
// by the depth's reciprocal, which every band needs, instead of a division.
constexpr std::uint16_t RoadWidth(std::uint16_t depth) {
  if (depth < 1 || depth > kFarthestDepth) {
    return static_cast<std::uint16_t>(6000u / depth);
  }
  return static_cast<std::uint16_t>(platform::DivideByReciprocal(6000u, depth));
}

}  // namespace render
