// Reading the step words of the track profile: a turn step and a rise step per track step.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/FixedPoint.h"
#include "resources/Buffers.h"

namespace sim {

inline constexpr std::uint16_t kRingMask = 0x3FFF;  // wraps a byte offset into the ring

// The step word at a byte offset of the profile buffer, little-endian. Offsets past the buffer
// read as a zero word, as a profile that stops there would.
constexpr std::uint16_t TrackWord(const resources::TrackProfile& track, std::size_t offset) {
  if (offset + 1 >= track.size()) {
    return 0;
  }
  return static_cast<std::uint16_t>(track[offset] | (track[offset + 1] << 8));
}

// The low byte of a step word: the sideways bend of the road at that step.
constexpr std::int8_t TurnStep(std::uint16_t word) {
  return platform::AsSigned8(static_cast<std::uint8_t>(word & 0xFF));
}

// The high byte of a step word: the vertical bend of the road at that step.
constexpr std::int8_t RiseStep(std::uint16_t word) {
  return platform::AsSigned8(static_cast<std::uint8_t>(word >> 8));
}

}  // namespace sim
