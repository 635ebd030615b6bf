// The wheel and pedal ramps shared by the player's keyboard and the computer drivers.
#pragma once

#include "state/CarRecord.h"

namespace sim {

inline constexpr std::uint16_t kNeutralControl = 100;  // wheel straight, pedal released

void SteerLeftRamp(state::CarRecord& car);
void SteerRightRamp(state::CarRecord& car);
void SteerToCentre(state::CarRecord& car);
void PedalThrottleRamp(state::CarRecord& car);
void PedalBrakeRamp(state::CarRecord& car);
void PedalToRest(state::CarRecord& car);

}  // namespace sim
