// The engine note on the PC speaker, following the viewed car's speed within its gear.
#pragma once

#include <cstdint>

#include "platform/Pc.h"
#include "state/CarRecord.h"
#include "state/GameState.h"

namespace sim {

// The timer divisor of the note for a car's speed and gear: 5 Hz per unit of speed per gear
// step above 20 Hz.
std::uint16_t EngineNoteDivisor(std::uint8_t speed, std::uint8_t gear);

// Retunes the note to the viewed car; done every step, whether the speaker is on or off.
void EngineSound(const state::GameState& state, const state::CarTable& cars, platform::Pc& pc);

// Connect and disconnect the speaker from timer channel 2.
void SpeakerOn(platform::Pc& pc);
void SpeakerOff(platform::Pc& pc);

}  // namespace sim
