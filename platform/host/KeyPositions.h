// The keyboard's keys by position, not legend, as the back ends are told of them, to the PC
// keyboard's set-1 make codes, so that every layout presses the keys the game names. One table
// for every back end: the window's scan codes are USB keyboard usages, the page's key names the
// browser's KeyboardEvent.code.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Backend.h"

namespace platform::host {

struct KeyPosition {
  std::uint8_t Usage;     // USB HID keyboard usage (page 7): the window's scan code
  std::string_view Code;  // the browser's name for the position ("KeyA", "ArrowUp", "Numpad8")
  Key PcKey;              // Extended for the keys sent behind an E0h prefix
};

// Usages run 0..255; the keys a PC keyboard has lie below 0xE8.
inline constexpr int kUsageCount = 256;

// The set-1 key at a position, with Extended set for the keys a PC keyboard sends behind an E0h
// prefix (the grey cursor block, right Ctrl and Alt, keypad Enter and /); nothing for positions
// a PC keyboard has no key at.
std::optional<Key> KeyAtUsage(int usage);
std::optional<Key> KeyAtCode(std::string_view code);

}  // namespace platform::host
