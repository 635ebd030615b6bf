// The speaker bits of the system control port, which the simulation sets and clears.
#pragma once

#include <cstdint>

#include "platform/Ports.h"

namespace sim {

inline constexpr std::uint8_t kSpeakerBits = 0x03;  // timer 2 gate and speaker data

}  // namespace sim
