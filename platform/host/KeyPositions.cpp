// The one table of the keyboard's positions: each key by its USB usage and its browser name,
// with the PC keyboard's set-1 make code.
#include "platform/host/KeyPositions.h"

#include <algorithm>
#include <array>

namespace platform::host {

namespace {

constexpr std::array kKeyPositions = {
    // Main block, row by row.
    KeyPosition{0x29, "Escape", {0x01, false}},
    KeyPosition{0x1E, "Digit1", {0x02, false}},
    KeyPosition{0x1F, "Digit2", {0x03, false}},
    KeyPosition{0x20, "Digit3", {0x04, false}},
    KeyPosition{0x21, "Digit4", {0x05, false}},
    KeyPosition{0x22, "Digit5", {0x06, false}},
    KeyPosition{0x23, "Digit6", {0x07, false}},
    KeyPosition{0x24, "Digit7", {0x08, false}},
    KeyPosition{0x25, "Digit8", {0x09, false}},
    KeyPosition{0x26, "Digit9", {0x0A, false}},
    KeyPosition{0x27, "Digit0", {0x0B, false}},
    KeyPosition{0x2D, "Minus", {0x0C, false}},
    KeyPosition{0x2E, "Equal", {0x0D, false}},
    KeyPosition{0x2A, "Backspace", {0x0E, false}},
    KeyPosition{0x2B, "Tab", {0x0F, false}},
    KeyPosition{0x14, "KeyQ", {0x10, false}},
    KeyPosition{0x1A, "KeyW", {0x11, false}},
    KeyPosition{0x08, "KeyE", {0x12, false}},
    KeyPosition{0x15, "KeyR", {0x13, false}},
    KeyPosition{0x17, "KeyT", {0x14, false}},
    KeyPosition{0x1C, "KeyY", {0x15, false}},
    KeyPosition{0x18, "KeyU", {0x16, false}},
    KeyPosition{0x0C, "KeyI", {0x17, false}},
    KeyPosition{0x12, "KeyO", {0x18, false}},
    KeyPosition{0x13, "KeyP", {0x19, false}},
    KeyPosition{0x2F, "BracketLeft", {0x1A, false}},
    KeyPosition{0x30, "BracketRight", {0x1B, false}},
    KeyPosition{0x28, "Enter", {0x1C, false}},
    KeyPosition{0xE0, "ControlLeft", {0x1D, false}},
    KeyPosition{0x04, "KeyA", {0x1E, false}},
    KeyPosition{0x16, "KeyS", {0x1F, false}},
    KeyPosition{0x07, "KeyD", {0x20, false}},
    KeyPosition{0x09, "KeyF", {0x21, false}},
    KeyPosition{0x0A, "KeyG", {0x22, false}},
    KeyPosition{0x0B, "KeyH", {0x23, false}},
    KeyPosition{0x0D, "KeyJ", {0x24, false}},
    KeyPosition{0x0E, "KeyK", {0x25, false}},
    KeyPosition{0x0F, "KeyL", {0x26, false}},
    KeyPosition{0x33, "Semicolon", {0x27, false}},
    KeyPosition{0x34, "Quote", {0x28, false}},
    KeyPosition{0x35, "Backquote", {0x29, false}},
    KeyPosition{0xE1, "ShiftLeft", {0x2A, false}},
    KeyPosition{0x31, "Backslash", {0x2B, false}},
    KeyPosition{0x32, "Backslash", {0x2B, false}}, // the key beside Enter on ISO keyboards
    KeyPosition{0x1D, "KeyZ", {0x2C, false}},
    KeyPosition{0x1B, "KeyX", {0x2D, false}},
    KeyPosition{0x06, "KeyC", {0x2E, false}},
    KeyPosition{0x19, "KeyV", {0x2F, false}},
    KeyPosition{0x05, "KeyB", {0x30, false}},
    KeyPosition{0x11, "KeyN", {0x31, false}},
    KeyPosition{0x10, "KeyM", {0x32, false}},
    KeyPosition{0x36, "Comma", {0x33, false}},
    KeyPosition{0x37, "Period", {0x34, false}},
    KeyPosition{0x38, "Slash", {0x35, false}},
    KeyPosition{0xE5, "ShiftRight", {0x36, false}},
    KeyPosition{0x55, "NumpadMultiply", {0x37, false}},
    KeyPosition{0xE2, "AltLeft", {0x38, false}},
    KeyPosition{0x2C, "Space", {0x39, false}},
    KeyPosition{0x39, "CapsLock", {0x3A, false}},
    KeyPosition{0x64, "IntlBackslash", {0x56, false}},
    // Function keys.
    KeyPosition{0x3A, "F1", {0x3B, false}},
    KeyPosition{0x3B, "F2", {0x3C, false}},
    KeyPosition{0x3C, "F3", {0x3D, false}},
    KeyPosition{0x3D, "F4", {0x3E, false}},
    KeyPosition{0x3E, "F5", {0x3F, false}},
    KeyPosition{0x3F, "F6", {0x40, false}},
    KeyPosition{0x40, "F7", {0x41, false}},
    KeyPosition{0x41, "F8", {0x42, false}},
    KeyPosition{0x42, "F9", {0x43, false}},
    KeyPosition{0x43, "F10", {0x44, false}},
    KeyPosition{0x44, "F11", {0x57, false}},
    KeyPosition{0x45, "F12", {0x58, false}},
    // Locks and the keypad.
    KeyPosition{0x53, "NumLock", {0x45, false}},
    KeyPosition{0x47, "ScrollLock", {0x46, false}},
    KeyPosition{0x5F, "Numpad7", {0x47, false}},
    KeyPosition{0x60, "Numpad8", {0x48, false}},
    KeyPosition{0x61, "Numpad9", {0x49, false}},
    KeyPosition{0x56, "NumpadSubtract", {0x4A, false}},
    KeyPosition{0x5C, "Numpad4", {0x4B, false}},
    KeyPosition{0x5D, "Numpad5", {0x4C, false}},
    KeyPosition{0x5E, "Numpad6", {0x4D, false}},
    KeyPosition{0x57, "NumpadAdd", {0x4E, false}},
    KeyPosition{0x59, "Numpad1", {0x4F, false}},
    KeyPosition{0x5A, "Numpad2", {0x50, false}},
    KeyPosition{0x5B, "Numpad3", {0x51, false}},
    KeyPosition{0x62, "Numpad0", {0x52, false}},
    KeyPosition{0x63, "NumpadDecimal", {0x53, false}},
    KeyPosition{0x58, "NumpadEnter", {0x1C, true}},
    KeyPosition{0x54, "NumpadDivide", {0x35, true}},
    // The grey keys.
    KeyPosition{0xE4, "ControlRight", {0x1D, true}},
    KeyPosition{0xE6, "AltRight", {0x38, true}},
    KeyPosition{0x46, "PrintScreen", {0x37, true}},
    KeyPosition{0x4A, "Home", {0x47, true}},
    KeyPosition{0x52, "ArrowUp", {0x48, true}},
    KeyPosition{0x4B, "PageUp", {0x49, true}},
    KeyPosition{0x50, "ArrowLeft", {0x4B, true}},
    KeyPosition{0x4F, "ArrowRight", {0x4D, true}},
    KeyPosition{0x4D, "End", {0x4F, true}},
    KeyPosition{0x51, "ArrowDown", {0x50, true}},
    KeyPosition{0x4E, "PageDown", {0x51, true}},
    KeyPosition{0x49, "Insert", {0x52, true}},
    KeyPosition{0x4C, "Delete", {0x53, true}},
    KeyPosition{0xE3, "MetaLeft", {0x5B, true}},
    KeyPosition{0xE7, "MetaRight", {0x5C, true}},
    KeyPosition{0x65, "ContextMenu", {0x5D, true}},
    // Keys of Japanese and Brazilian keyboards.
    KeyPosition{0x87, "IntlRo", {0x73, false}},
    KeyPosition{0x88, "KanaMode", {0x70, false}},
    KeyPosition{0x89, "IntlYen", {0x7D, false}},
    KeyPosition{0x8A, "Convert", {0x79, false}},
    KeyPosition{0x8B, "NonConvert", {0x7B, false}},
};

// Indexed by usage; MakeCode 0 marks a usage a PC keyboard has no key for.
constexpr std::array<Key, kUsageCount> kByUsage = [] {
  std::array<Key, kUsageCount> table{};
  for (const KeyPosition& position : kKeyPositions) {
    table[position.Usage] = position.PcKey;
  }
  return table;
}();

}  // namespace

std::optional<Key> KeyAtUsage(int usage) {
  if (usage < 0 || usage >= kUsageCount || kByUsage[usage].MakeCode == 0) {
    return std::nullopt;
  }
  return kByUsage[usage];
}

std::optional<Key> KeyAtCode(std::string_view code) {
  const auto* found = std::find_if(kKeyPositions.begin(), kKeyPositions.end(),
                                   [code](const KeyPosition& position) { return position.Code == code; });
  if (found == kKeyPositions.end()) {
    return std::nullopt;
  }
  return found->PcKey;
}

}  // namespace platform::host
