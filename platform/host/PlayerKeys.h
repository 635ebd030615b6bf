// What the player's keys do in the back ends that take no remapping, the page and a script's
// `key` lines; the window takes the same from its controls (platform/sdl/Controls), where
// the player may change them.
//
// The gear keys a laptop has: E shifts up and D shifts down, as keypad + and keypad - do. They
// sit in the main block, where every keyboard has them, at the same place with the same legend
// on QWERTY and AZERTY keyboards (set-1 12h and 20h), one above the other, under the left hand
// while the right keeps the cursor keys; the game itself gives those places nothing to do.
//
// The options screen's pointer keys: the cursor keys and keypad 8 4 6 2 step the pointer, Enter
// and keypad Enter click. They are the input adapter's, apart from the keys the game reads.
// Added: without a keypad a laptop could not shift; and pointer keys apart from the race's, so
// that keys remapped for the race leave the options screen as it was.
#pragma once

#include <optional>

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

// The pointer key of the player's key at `place`, with or without its E0h prefix.
constexpr std::optional<PointerKey> PointerKeyAt(Key place) {
  switch (place.MakeCode) {
    case 0x48:
      return PointerKey::Up;
    case 0x50:
      return PointerKey::Down;
    case 0x4B:
      return PointerKey::Left;
    case 0x4D:
      return PointerKey::Right;
    case 0x1C:
      return PointerKey::Click;
    default:
      return std::nullopt;
  }
}

}  // namespace platform::host
