// The engine and gearbox curves that link revs, speed and gear.
#pragma once

#include <cstdint>

namespace sim {

inline constexpr std::uint16_t kMaxRevs = 5000;

// Floor of the square root: the square root of the argument as a double, rounded to the
// nearest as every processor's double root is, then cut to a whole number. It is never
// rounded up to the next whole root: the root of k^2 - 1 lies about 1/(2k) below k, far more
// than half the spacing of doubles near k for any k up to 2^16.
std::uint32_t IntegerSqrt(std::uint32_t x);

// The speed the engine gives at these revs in this gear: 50 per gear step at 5000 revs.
std::uint32_t SpeedFromRevs(std::uint16_t revs, std::uint8_t gear);

// The revs that match a speed set from outside the engine (brake, coasting, gear change,
// contact). May exceed the revs ceiling at speeds the engine cannot reach in that gear.
std::uint32_t RevsFromSpeed(std::uint8_t speed, std::uint8_t gear);

}  // namespace sim
