// The fields of the game state that belong to the race simulation.
#pragma once

#include <array>
#include <cstdint>

namespace state {

struct SimFields {
  // Joystick calibration, taken with the stick centred at the start of a race in joystick mode.
  std::uint16_t JoystickCentreX = 0;  // of 1000 samples, how many saw the X axis timer running
  std::uint16_t JoystickCentreY = 0;  // the same for the Y axis
  std::uint16_t JoystickSamples = 0;  // samples per reading: twice the larger centre count

  std::uint8_t StepCounter = 0;  // +1 at the start of every simulation step, wraps 255 to 0

  std::array<std::uint8_t, 11> MapDotUnder{};  // screen colour saved under each car's map dot
};

}  // namespace state
