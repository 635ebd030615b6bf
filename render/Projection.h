// The perspective arithmetic of the view and the mirror: a 16.16 distance from the eye at a
// depth in track steps becomes a screen offset of 6 x distance / depth pixels.
#pragma once

#include <cstdint>

namespace render {

inline constexpr int kViewHorizonRow = 100;
inline constexpr int kViewAxisColumn = 160;
inline constexpr int kMirrorHorizonRow = 23;
inline constexpr int kMirrorAxisColumn = 80;
inline constexpr std::int32_t kEyeHeight = 99 * 65536;  // 16.16 height units above the road
inline constexpr std::uint16_t kFarthestDepth = 600;

// (distance x 6) / (depth x 65536), the full-width product divided with truncation toward zero,
// plus the horizon row or axis column; the result is a 16-bit screen coordinate.
constexpr std::int16_t ProjectAt(std::int32_t distance, std::uint16_t depth, int origin) {
  const std::int64_t product = static_cast<std::int64_t>(distance) * 6;
  const std::int64_t divisor = static_cast<std::int64_t>(depth) * 65536;
  const std::int64_t projected = product / divisor + origin;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(projected));
}

// The road's width in columns at a depth: 6000 / depth, rounded down.
constexpr std::uint16_t RoadWidth(std::uint16_t depth) {
  return static_cast<std::uint16_t>(6000u / depth);
}

}  // namespace render
