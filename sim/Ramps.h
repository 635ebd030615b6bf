// The wheel and pedal ramps shared by the player's keyboard and the computer drivers.
#pragma once

#include "sim/CarRecord.h"

namespace sim {

inline constexpr std::uint16_t kNeutralControl = 100;  // wheel straight, pedal released

void SteerLeftRamp(CarRecord& car);
void SteerRightRamp(CarRecord& car);
void SteerToCentre(CarRecord& car);
void PedalThrottleRamp(CarRecord& car);
void PedalBrakeRamp(CarRecord& car);
void PedalToRest(CarRecord& car);

}  // namespace sim
