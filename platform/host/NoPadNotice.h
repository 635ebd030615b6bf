// What the window and the page say while a race driven by the joystick has no pad to drive it:
// the same words in both, naming the key that gives up there.
// Added: such a race stood still for ever and nothing said why.
#pragma once

#include <string>
#include <string_view>

namespace platform::host {

inline std::string NoPadNotice(std::string_view giveUpKey) {
  return "joystick race, but no pad is connected: plug one in to drive, or " +
         std::string(giveUpKey) + " gives up (KEYBOARD is the other box on the options screen)";
}

}  // namespace platform::host
