// The PC ports the simulation works: the speaker gate, the speaker's timer channel, the game port.
#pragma once

#include <cstdint>

namespace sim {

inline constexpr std::uint16_t kSystemControlPort = 0x61;  // speaker gate, timer 2 output
inline constexpr std::uint8_t kSpeakerBits = 0x03;         // timer 2 gate and speaker data
inline constexpr std::uint16_t kTimerChannel2Port = 0x42;
inline constexpr std::uint16_t kTimerControlPort = 0x43;
inline constexpr std::uint16_t kGamePort = 0x201;

}  // namespace sim
