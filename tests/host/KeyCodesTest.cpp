// The browser's physical keys reach the game as the set-1 make codes it reads, by position on
// any layout, as the desktop's do.
#include "platform/host/KeyPositions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::host {
namespace {

struct KeyCase {
  const char* Code;
  std::uint8_t MakeCode;
  bool Extended;
};

TEST(KeyForCode, GivesTheMakeCodesTheGameReads) {
  const KeyCase cases[] = {
      {"Escape", 0x01, false},       {"KeyQ", 0x10, false},  // A on AZERTY
      {"KeyW", 0x11, false},                                 // Z on AZERTY
      {"KeyR", 0x13, false},         {"KeyS", 0x1F, false},
      {"Semicolon", 0x27, false},  // M on AZERTY
      {"Space", 0x39, false},        {"F1", 0x3B, false},
      {"F10", 0x44, false},          {"F11", 0x57, false},
      {"F12", 0x58, false},          {"Numpad8", 0x48, false},
      {"Numpad4", 0x4B, false},      {"Numpad6", 0x4D, false},
      {"Numpad2", 0x50, false},      {"NumpadSubtract", 0x4A, false},
      {"NumpadAdd", 0x4E, false},    {"ArrowUp", 0x48, true},
      {"ArrowLeft", 0x4B, true},     {"ArrowRight", 0x4D, true},
      {"ArrowDown", 0x50, true},     {"Enter", 0x1C, false},
      {"NumpadEnter", 0x1C, true},   {"ControlLeft", 0x1D, false},
      {"ControlRight", 0x1D, true},  {"AltLeft", 0x38, false},
      {"AltRight", 0x38, true},      {"ShiftLeft", 0x2A, false},
      {"ShiftRight", 0x36, false},   {"IntlBackslash", 0x56, false},
      {"Digit1", 0x02, false},       {"Digit0", 0x0B, false},
      {"KeyM", 0x32, false},         {"NumpadDivide", 0x35, true},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.Code);
    const std::optional<Key> key = KeyAtCode(c.Code);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->MakeCode, c.MakeCode);
    EXPECT_EQ(key->Extended, c.Extended);
  }
}

TEST(KeyForCode, LeavesOutKeysAPcKeyboardLacks) {
  // Pause belongs to the page, which stops the game's clock with it.
  for (const char* code : {"", "Pause", "F13", "MediaPlayPause", "keya", "KeyA ", "Fn"}) {
    EXPECT_FALSE(KeyAtCode(code).has_value()) << '"' << code << '"';
  }
}

TEST(KeyForCode, GivesEveryPositionItsOwnKey) {
  std::vector<std::string> codes = {
      "Escape",      "Minus",       "Equal",        "Backspace",      "Tab",
      "BracketLeft", "BracketRight", "Enter",       "ControlLeft",    "Semicolon",
      "Quote",       "Backquote",   "ShiftLeft",    "Backslash",      "Comma",
      "Period",      "Slash",       "ShiftRight",   "NumpadMultiply", "AltLeft",
      "Space",       "CapsLock",    "IntlBackslash", "NumLock",       "ScrollLock",
      "NumpadSubtract", "NumpadAdd", "NumpadDecimal", "NumpadEnter",  "NumpadDivide",
      "ControlRight", "AltRight",   "PrintScreen",  "Home",           "ArrowUp",
      "PageUp",      "ArrowLeft",   "ArrowRight",   "End",            "ArrowDown",
      "PageDown",    "Insert",      "Delete",       "MetaLeft",       "MetaRight",
      "ContextMenu", "IntlRo",      "KanaMode",     "IntlYen",        "Convert",
      "NonConvert"};
  for (const std::string_view prefix : {"Key", "Digit", "Numpad", "F"}) {
    const std::string_view names = prefix == "Key" ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "0123456789";
    for (const char name : names) {
      codes.emplace_back(prefix).push_back(name);
    }
  }
  codes.insert(codes.end(), {"F10", "F11", "F12"});
  std::erase(codes, "F0");
  std::map<std::pair<int, bool>, std::string> seen;
  for (const std::string& code : codes) {
    const std::optional<Key> key = KeyAtCode(code);
    ASSERT_TRUE(key.has_value()) << code;
    EXPECT_LT(key->MakeCode, 0x80) << code;
    const auto [where, fresh] = seen.emplace(std::pair{int{key->MakeCode}, key->Extended}, code);
    EXPECT_TRUE(fresh) << code << " and " << where->second;
  }
}

}  // namespace
}  // namespace platform::host
