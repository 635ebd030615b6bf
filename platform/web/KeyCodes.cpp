// The table from the browser's key names to set-1 make codes.
#include "platform/web/KeyCodes.h"

#include <array>
#include <cstdint>

namespace platform::web {

namespace {

// One browser key name with the set-1 code it stands for. The names are string literals, so the
// views stay valid for the whole run.
struct KeyEntry {
  std::string_view Code;
  std::uint8_t MakeCode;
  // Tells apart two keys that share a make code: 0x48 is Numpad8 when this is false and ArrowUp
  // when it is true. A row with the wrong flag would press the other key of such a pair.
  bool Extended;
};

// The array's length is deduced from the rows, so a new key needs only its own line, spelled out
// as a KeyEntry for the deduction to work. Rows are grouped by place on the keyboard, not sorted
// by code (0x56 follows 0x3A), so a make code must not be used as an index. Every code is below
// 0x80, because set 1 uses the top bit to mark a key's release.
constexpr std::array kKeys = {
    // Main block, row by row.
    KeyEntry{"Escape", 0x01, false},
    KeyEntry{"Digit1", 0x02, false},
    KeyEntry{"Digit2", 0x03, false},
    KeyEntry{"Digit3", 0x04, false},
    KeyEntry{"Digit4", 0x05, false},
    KeyEntry{"Digit5", 0x06, false},
    KeyEntry{"Digit6", 0x07, false},
    KeyEntry{"Digit7", 0x08, false},
    KeyEntry{"Digit8", 0x09, false},
    KeyEntry{"Digit9", 0x0A, false},
    KeyEntry{"Digit0", 0x0B, false},
    KeyEntry{"Minus", 0x0C, false},
    KeyEntry{"Equal", 0x0D, false},
    KeyEntry{"Backspace", 0x0E, false},
    KeyEntry{"Tab", 0x0F, false},
    KeyEntry{"KeyQ", 0x10, false},
    KeyEntry{"KeyW", 0x11, false},
    KeyEntry{"KeyE", 0x12, false},
    KeyEntry{"KeyR", 0x13, false},
    KeyEntry{"KeyT", 0x14, false},
    KeyEntry{"KeyY", 0x15, false},
    KeyEntry{"KeyU", 0x16, false},
    KeyEntry{"KeyI", 0x17, false},
    KeyEntry{"KeyO", 0x18, false},
    KeyEntry{"KeyP", 0x19, false},
    KeyEntry{"BracketLeft", 0x1A, false},
    KeyEntry{"BracketRight", 0x1B, false},
    KeyEntry{"Enter", 0x1C, false},
    KeyEntry{"ControlLeft", 0x1D, false},
    KeyEntry{"KeyA", 0x1E, false},
    KeyEntry{"KeyS", 0x1F, false},
    KeyEntry{"KeyD", 0x20, false},
    KeyEntry{"KeyF", 0x21, false},
    KeyEntry{"KeyG", 0x22, false},
    KeyEntry{"KeyH", 0x23, false},
    KeyEntry{"KeyJ", 0x24, false},
    KeyEntry{"KeyK", 0x25, false},
    KeyEntry{"KeyL", 0x26, false},
    KeyEntry{"Semicolon", 0x27, false},
    KeyEntry{"Quote", 0x28, false},
    KeyEntry{"Backquote", 0x29, false},
    KeyEntry{"ShiftLeft", 0x2A, false},
    KeyEntry{"Backslash", 0x2B, false},
    KeyEntry{"KeyZ", 0x2C, false},
    KeyEntry{"KeyX", 0x2D, false},
    KeyEntry{"KeyC", 0x2E, false},
    KeyEntry{"KeyV", 0x2F, false},
    KeyEntry{"KeyB", 0x30, false},
    KeyEntry{"KeyN", 0x31, false},
    KeyEntry{"KeyM", 0x32, false},
    KeyEntry{"Comma", 0x33, false},
    KeyEntry{"Period", 0x34, false},
    KeyEntry{"Slash", 0x35, false},
    KeyEntry{"ShiftRight", 0x36, false},
    KeyEntry{"NumpadMultiply", 0x37, false},
    KeyEntry{"AltLeft", 0x38, false},
    KeyEntry{"Space", 0x39, false},
    KeyEntry{"CapsLock", 0x3A, false},
    KeyEntry{"IntlBackslash", 0x56, false},
    // Function keys.
    KeyEntry{"F1", 0x3B, false},
    KeyEntry{"F2", 0x3C, false},
    KeyEntry{"F3", 0x3D, false},
    KeyEntry{"F4", 0x3E, false},
    KeyEntry{"F5", 0x3F, false},
    KeyEntry{"F6", 0x40, false},
    KeyEntry{"F7", 0x41, false},
    KeyEntry{"F8", 0x42, false},
    KeyEntry{"F9", 0x43, false},
    KeyEntry{"F10", 0x44, false},
    KeyEntry{"F11", 0x57, false},
    KeyEntry{"F12", 0x58, false},
    // Locks and the keypad.
    KeyEntry{"NumLock", 0x45, false},
    KeyEntry{"ScrollLock", 0x46, false},
    KeyEntry{"Numpad7", 0x47, false},
    KeyEntry{"Numpad8", 0x48, false},
    KeyEntry{"Numpad9", 0x49, false},
    KeyEntry{"NumpadSubtract", 0x4A, false},
    KeyEntry{"Numpad4", 0x4B, false},
    KeyEntry{"Numpad5", 0x4C, false},
    KeyEntry{"Numpad6", 0x4D, false},
    KeyEntry{"NumpadAdd", 0x4E, false},
    KeyEntry{"Numpad1", 0x4F, false},
    KeyEntry{"Numpad2", 0x50, false},
    KeyEntry{"Numpad3", 0x51, false},
    KeyEntry{"Numpad0", 0x52, false},
    KeyEntry{"NumpadDecimal", 0x53, false},
    KeyEntry{"NumpadEnter", 0x1C, true},
    KeyEntry{"NumpadDivide", 0x35, true},
    // The grey keys.
    KeyEntry{"ControlRight", 0x1D, true},
    KeyEntry{"AltRight", 0x38, true},
    KeyEntry{"PrintScreen", 0x37, true},
    KeyEntry{"Home", 0x47, true},
    KeyEntry{"ArrowUp", 0x48, true},
    KeyEntry{"PageUp", 0x49, true},
    KeyEntry{"ArrowLeft", 0x4B, true},
    KeyEntry{"ArrowRight", 0x4D, true},
    KeyEntry{"End", 0x4F, true},
    KeyEntry{"ArrowDown", 0x50, true},
    KeyEntry{"PageDown", 0x51, true},
    KeyEntry{"Insert", 0x52, true},
    KeyEntry{"Delete", 0x53, true},
    KeyEntry{"MetaLeft", 0x5B, true},
    KeyEntry{"MetaRight", 0x5C, true},
    KeyEntry{"ContextMenu", 0x5D, true},
    // Keys of Japanese and Brazilian keyboards.
    KeyEntry{"IntlRo", 0x73, false},
    KeyEntry{"KanaMode", 0x70, false},
    KeyEntry{"IntlYen", 0x7D, false},
    KeyEntry{"Convert", 0x79, false},
    KeyEntry{"NonConvert", 0x7B, false},
};

}  // namespace

// Walks the table from the top and takes the first exact match, so upper and lower case count and
// a name listed twice would only ever give its first row. "NumpadEnter" passes the row for
// "Enter", whose name differs, and ends as 0x1C with Extended true.
std::optional<Key> KeyForCode(std::string_view code) {
  for (const KeyEntry& entry : kKeys) {
    if (entry.Code == code) {
      // The prefix travels as a flag beside the code and is not folded into it: ArrowLeft gives
      // 0x4B and true, not 0xE04B.
      return Key{entry.MakeCode, entry.Extended};
    }
  }
  // Names outside the table end here, "Pause" among them, so callers must be ready for a key press
  // that yields no key.
  return std::nullopt;
}

}  // namespace platform::web
