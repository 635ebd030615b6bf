// The wheel and pedal ramps shared by the player's keyboard and the computer drivers.
#include "sim/Ramps.h"

#include <cstdint>

namespace sim {
namespace {

constexpr std::uint16_t kControlLimit = 200;  // a control at or past this has wrapped or is full

// Away from neutral toward 0: a control on the other side snaps back to neutral first, and a
// subtraction that wraps below 0 leaves a value of 200 or more, which becomes 0.
std::uint16_t RampDown(std::uint16_t value, std::uint16_t step) {
  if (value > kNeutralControl) {
    value = kNeutralControl;
  }
  value = static_cast<std::uint16_t>(value - step);
  return value >= kControlLimit ? 0 : value;
}

std::uint16_t RampUp(std::uint16_t value, std::uint16_t step) {
  if (value < kNeutralControl) {
    value = kNeutralControl;
  }
  value = static_cast<std::uint16_t>(value + step);
  return value >= kControlLimit ? kControlLimit : value;
}

std::uint16_t RampToNeutral(std::uint16_t value, std::uint16_t step) {
  if (value > kNeutralControl - 10 && value < kNeutralControl + 10) {
    return kNeutralControl;
  }
  return static_cast<std::uint16_t>(value <= kNeutralControl ? value + step : value - step);
}

}  // namespace

void SteerLeftRamp(state::CarRecord& car) {
  car.Steer = RampDown(car.Steer, 8);
}
void SteerRightRamp(state::CarRecord& car) {
  car.Steer = RampUp(car.Steer, 8);
}
void SteerToCentre(state::CarRecord& car) {
  car.Steer = RampToNeutral(car.Steer, 20);
}
void PedalThrottleRamp(state::CarRecord& car) {
  car.Pedal = RampDown(car.Pedal, 4);
}
void PedalBrakeRamp(state::CarRecord& car) {
  car.Pedal = RampUp(car.Pedal, 4);
}
void PedalToRest(state::CarRecord& car) {
  car.Pedal = RampToNeutral(car.Pedal, 10);
}

}  // namespace sim
