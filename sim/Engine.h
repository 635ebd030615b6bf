// The engine and gearbox curves that link revs, speed and gear.
#pragma once

#include <cstdint>

namespace sim {

inline constexpr std::uint16_t kMaxRevs = 5000;

// Floor of the square root, built two bits of the argument at a time.
std::uint32_t IntegerSqrt(std::uint32_t x);

// The speed the engine gives at these revs in this gear: 50 per gear step at 5000 revs.
std::uint32_t SpeedFromRevs(std::uint16_t revs, std::uint8_t gear);

// The revs that match a speed set from outside the engine (brake, coasting, gear change,
// contact). May exceed the revs ceiling at speeds the engine cannot reach in that gear.
std::uint32_t RevsFromSpeed(std::uint8_t speed, std::uint8_t gear);

}  // namespace sim
