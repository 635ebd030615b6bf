// The choices the options screen starts with each time it opens.
#pragma once

#include <cstdint>

namespace frontend {

struct OptionsChoices {
  std::uint8_t Circuit = 1;        // 1..6
  std::uint8_t OpponentLevel = 1;  // 1..3
  bool Keyboard = true;            // false: joystick
  std::uint8_t Pacing = 0;         // 0 or 1
  friend bool operator==(const OptionsChoices&, const OptionsChoices&) = default;
};

}  // namespace frontend
