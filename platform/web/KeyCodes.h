// Physical keys as the browser names them (KeyboardEvent.code, which names positions, not
// legends) to the PC keyboard's set-1 make codes, so that every layout presses the keys the
// game names.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Backend.h"

namespace platform::web {

// The set-1 key at `code`'s position ("KeyA", "ArrowUp", "Numpad8"), with Extended set for the
// keys a PC keyboard sends behind an E0h prefix (the grey cursor block, right Ctrl and Alt,
// keypad Enter and /); nothing for names a PC keyboard has no key for.
std::optional<Key> KeyForCode(std::string_view code);

}  // namespace platform::web
