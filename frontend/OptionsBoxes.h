// The boxes of the options picture that a click acts on, found from the pointer's hit point.
#pragma once

#include <cstdint>

#include "frontend/MenuPointer.h"

namespace frontend {

enum class OptionsBox : std::uint8_t {
  None,
  Information,  // leads to the information page and back
  CircuitGrid,
  Pacing,
  OpponentLevel,
  Start,
  Quit,
  KeyboardControl,
  JoystickControl,
};

// The first box, in the order they are tested, that holds the hit point and acts on the page
// shown; on the information page only the information boxes act.
OptionsBox FindOptionsBox(PointerPosition hit, bool infoPageShown);

// The circuit 1..6 under a hit point of the circuit grid: two rows of three.
std::uint8_t CircuitAt(PointerPosition hit);

// The opponent level 1..3 under a hit point of the level box: three rows of eleven.
std::uint8_t OpponentLevelAt(PointerPosition hit);

}  // namespace frontend
