// Physical keys (SDL scan codes, which name positions, not legends) to the PC keyboard's set-1
// make codes, so that every layout presses the keys the game names.
#pragma once

#include <SDL_scancode.h>

#include <optional>

#include "platform/Backend.h"

namespace platform::sdl {

// The set-1 key at `scancode`'s position, with Extended set for the keys a PC keyboard sends
// behind an E0h prefix (the grey cursor block, right Ctrl and Alt, keypad Enter and /);
// nothing for keys a PC keyboard does not have.
std::optional<Key> KeyForScancode(SDL_Scancode scancode);

}  // namespace platform::sdl
