// The gear keys a laptop has: E shifts up and D shifts down, as keypad + and keypad - do. They
// sit in the main block, where every keyboard has them, at the same place with the same legend on
// QWERTY and AZERTY keyboards (set-1 12h and 20h), one above the other, under the left hand while
// the right keeps the cursor keys; the game itself gives those places nothing to do. The window
// has them among its remappable controls (platform/sdl/Controls); the page and a script's keys
// have them from here.
#pragma once

#include "platform/Backend.h"

namespace platform::host {

inline constexpr Key kGearUpKey{0x12, false};    // E
inline constexpr Key kGearDownKey{0x20, false};  // D
inline constexpr Key kKeypadPlus{0x4E, false};
inline constexpr Key kKeypadMinus{0x4A, false};

// The key the game sees for the player's key at `place`: keypad + for E, keypad - for D, the
// key itself for every other.
constexpr Key GameKeyAt(Key place) {
  if (place.MakeCode == kGearUpKey.MakeCode && place.Extended == kGearUpKey.Extended) {
    return kKeypadPlus;
  }
  if (place.MakeCode == kGearDownKey.MakeCode && place.Extended == kGearDownKey.Extended) {
    return kKeypadMinus;
  }
  return place;
}

}  // namespace platform::host
