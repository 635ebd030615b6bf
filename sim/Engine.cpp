// The engine and gearbox curves that link revs, speed and gear.
#include "sim/Engine.h"

#include <cmath>

namespace sim {

std::uint32_t IntegerSqrt(std::uint32_t x) {
  return static_cast<std::uint32_t>(std::sqrt(static_cast<double>(x)));
}

std::uint32_t SpeedFromRevs(std::uint16_t revs, std::uint8_t gear) {
  const std::uint32_t ratio = gear + 1u;
  if (revs / 25u <= 100u) {
    return std::uint32_t{revs} * revs * ratio / 250000u;
  }
  return (ratio * 50u + ratio * IntegerSqrt(revs - 2500u)) / 2u;
}

std::uint32_t RevsFromSpeed(std::uint8_t speed, std::uint8_t gear) {
  const std::uint32_t ratio = gear + 1u;
  const std::uint32_t root = IntegerSqrt(400u * speed / ratio);
  if (root <= 100u) {
    return 25u * root;
  }
  // Past the knee of the curve speed / ratio is at least 25, so q is never negative.
  const std::uint32_t q = speed / ratio - 25u;
  return (q * q * 100u / 625u + 100u) * 25u;
}

}  // namespace sim
