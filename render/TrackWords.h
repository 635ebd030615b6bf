// Reading the track profile's step words: a turn step and a rise step for every track step.
#pragma once

#include <cstdint>

#include "platform/FixedPoint.h"
#include "resources/Buffers.h"

namespace render {

inline constexpr std::uint16_t kRingMask = 0x3FFF;  // wraps a byte offset into the ring

// The step word at a byte offset of the ring (the offset is wrapped first), little-endian.
constexpr std::uint16_t ReadStepWord(const resources::TrackProfile& track, std::uint16_t offset) {
  const std::uint16_t at = offset & kRingMask & ~std::uint16_t{1};
  return static_cast<std::uint16_t>(track[at] | (track[at + 1u] << 8));
}

// The low byte: the sideways bend of the road at that step.
constexpr std::int8_t TurnStep(std::uint16_t word) {
  return platform::AsSigned8(static_cast<std::uint8_t>(word & 0xFF));
}

// The high byte: the vertical bend of the road at that step.
constexpr std::int8_t RiseStep(std::uint16_t word) {
  return platform::AsSigned8(static_cast<std::uint8_t>(word >> 8));
}

}  // namespace render
