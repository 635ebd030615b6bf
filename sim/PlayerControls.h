// The player's controls: the keyboard through the ramps, or the calibrated joystick.
#pragma once

#include <cstdint>

#include "platform/Pc.h"
#include "sim/Ports.h"
#include "state/CarRecord.h"
#include "state/GameState.h"

namespace sim {

// Scan codes of the driving keys (the keypad digits give the same codes).
inline constexpr std::uint8_t kKeyUp = 0x48;
inline constexpr std::uint8_t kKeyShiftDown = 0x4A;  // keypad minus
inline constexpr std::uint8_t kKeyLeft = 0x4B;
inline constexpr std::uint8_t kKeyRight = 0x4D;
inline constexpr std::uint8_t kKeyShiftUp = 0x4E;  // keypad plus
inline constexpr std::uint8_t kKeyDown = 0x50;

inline constexpr int kCalibrationSamples = 1000;

// Sets the player's Steer, Pedal and GearRequest from the keyboard or the joystick, by the
// control mode chosen on the options screen. Called once a step, after all cars have moved.
void ReadPlayerControls(const state::GameState& state, state::CarRecord& player, platform::Pc& pc);

// Counts, with the stick held centred, how long each axis timer of the game port runs. Called
// once at the start of a race in joystick mode.
void CalibrateJoystick(state::GameState& state, platform::Pc& pc);

// A joystick count scaled against its centre count, so that the centre reads 100. A centre count
// of 0 (an axis whose timer never ran during calibration) reads as centred, and a reading is
// limited to 0..32767.
std::uint16_t ScaleJoystickCount(std::uint16_t count, std::uint16_t centre);

// Sets a car's Steer and Pedal from the stick's position: 100 on both axes when centred, not
// limited to the keyboard's 0..200.
void ReadJoystick(const state::GameState& state, state::CarRecord& car, platform::Pc& pc);

}  // namespace sim
