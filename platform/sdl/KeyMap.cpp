// The table from SDL scan codes to set-1 make codes.
#include "platform/sdl/KeyMap.h"

#include <array>
#include <cstdint>

namespace platform::sdl {

namespace {

// Looks up the PC key for an SDL scan code in a table worked out at compile time. The readable
// list kKeys pairs each supported scan code with its make code and prefix flag; BuildTable spreads
// that list into kTable, which has a slot for every scan code. KeyForScancode then needs only a
// range check and one array read. Nothing changes after compilation, so lookups need no set-up and
// can come in any order. KeyRemap asks for every scan code in turn when it builds its routes, so
// codes without a key must give an empty answer.
struct KeyEntry {
  SDL_Scancode Scancode;
  std::uint8_t MakeCode;
  bool Extended;
};

// Order here does not matter to lookups, but each scan code should appear once. Make codes may
// repeat: the Extended flag tells Return (0x1C, false) from keypad Enter (0x1C, true), and keypad
// 8 (0x48, false) from the Up arrow (0x48, true). Backslash and the non-US hash key share 0x2B
// with the same flag, so the game cannot tell those two apart.
constexpr std::array kKeys = {
    // Main block, row by row.
    KeyEntry{SDL_SCANCODE_ESCAPE, 0x01, false},
    KeyEntry{SDL_SCANCODE_1, 0x02, false},
    KeyEntry{SDL_SCANCODE_2, 0x03, false},
    KeyEntry{SDL_SCANCODE_3, 0x04, false},
    KeyEntry{SDL_SCANCODE_4, 0x05, false},
    KeyEntry{SDL_SCANCODE_5, 0x06, false},
    KeyEntry{SDL_SCANCODE_6, 0x07, false},
    KeyEntry{SDL_SCANCODE_7, 0x08, false},
    KeyEntry{SDL_SCANCODE_8, 0x09, false},
    KeyEntry{SDL_SCANCODE_9, 0x0A, false},
    KeyEntry{SDL_SCANCODE_0, 0x0B, false},
    KeyEntry{SDL_SCANCODE_MINUS, 0x0C, false},
    KeyEntry{SDL_SCANCODE_EQUALS, 0x0D, false},
    KeyEntry{SDL_SCANCODE_BACKSPACE, 0x0E, false},
    KeyEntry{SDL_SCANCODE_TAB, 0x0F, false},
    KeyEntry{SDL_SCANCODE_Q, 0x10, false},
    KeyEntry{SDL_SCANCODE_W, 0x11, false},
    KeyEntry{SDL_SCANCODE_E, 0x12, false},
    KeyEntry{SDL_SCANCODE_R, 0x13, false},
    KeyEntry{SDL_SCANCODE_T, 0x14, false},
    KeyEntry{SDL_SCANCODE_Y, 0x15, false},
    KeyEntry{SDL_SCANCODE_U, 0x16, false},
    KeyEntry{SDL_SCANCODE_I, 0x17, false},
    KeyEntry{SDL_SCANCODE_O, 0x18, false},
    KeyEntry{SDL_SCANCODE_P, 0x19, false},
    KeyEntry{SDL_SCANCODE_LEFTBRACKET, 0x1A, false},
    KeyEntry{SDL_SCANCODE_RIGHTBRACKET, 0x1B, false},
    KeyEntry{SDL_SCANCODE_RETURN, 0x1C, false},
    KeyEntry{SDL_SCANCODE_LCTRL, 0x1D, false},
    KeyEntry{SDL_SCANCODE_A, 0x1E, false},
    KeyEntry{SDL_SCANCODE_S, 0x1F, false},
    KeyEntry{SDL_SCANCODE_D, 0x20, false},
    KeyEntry{SDL_SCANCODE_F, 0x21, false},
    KeyEntry{SDL_SCANCODE_G, 0x22, false},
    KeyEntry{SDL_SCANCODE_H, 0x23, false},
    KeyEntry{SDL_SCANCODE_J, 0x24, false},
    KeyEntry{SDL_SCANCODE_K, 0x25, false},
    KeyEntry{SDL_SCANCODE_L, 0x26, false},
    KeyEntry{SDL_SCANCODE_SEMICOLON, 0x27, false},
    KeyEntry{SDL_SCANCODE_APOSTROPHE, 0x28, false},
    KeyEntry{SDL_SCANCODE_GRAVE, 0x29, false},
    KeyEntry{SDL_SCANCODE_LSHIFT, 0x2A, false},
    KeyEntry{SDL_SCANCODE_BACKSLASH, 0x2B, false},
    KeyEntry{SDL_SCANCODE_NONUSHASH, 0x2B, false},
    KeyEntry{SDL_SCANCODE_Z, 0x2C, false},
    KeyEntry{SDL_SCANCODE_X, 0x2D, false},
    KeyEntry{SDL_SCANCODE_C, 0x2E, false},
    KeyEntry{SDL_SCANCODE_V, 0x2F, false},
    KeyEntry{SDL_SCANCODE_B, 0x30, false},
    KeyEntry{SDL_SCANCODE_N, 0x31, false},
    KeyEntry{SDL_SCANCODE_M, 0x32, false},
    KeyEntry{SDL_SCANCODE_COMMA, 0x33, false},
    KeyEntry{SDL_SCANCODE_PERIOD, 0x34, false},
    KeyEntry{SDL_SCANCODE_SLASH, 0x35, false},
    KeyEntry{SDL_SCANCODE_RSHIFT, 0x36, false},
    KeyEntry{SDL_SCANCODE_KP_MULTIPLY, 0x37, false},
    KeyEntry{SDL_SCANCODE_LALT, 0x38, false},
    KeyEntry{SDL_SCANCODE_SPACE, 0x39, false},
    KeyEntry{SDL_SCANCODE_CAPSLOCK, 0x3A, false},
    KeyEntry{SDL_SCANCODE_NONUSBACKSLASH, 0x56, false},
    // Function keys.
    KeyEntry{SDL_SCANCODE_F1, 0x3B, false},
    KeyEntry{SDL_SCANCODE_F2, 0x3C, false},
    KeyEntry{SDL_SCANCODE_F3, 0x3D, false},
    KeyEntry{SDL_SCANCODE_F4, 0x3E, false},
    KeyEntry{SDL_SCANCODE_F5, 0x3F, false},
    KeyEntry{SDL_SCANCODE_F6, 0x40, false},
    KeyEntry{SDL_SCANCODE_F7, 0x41, false},
    KeyEntry{SDL_SCANCODE_F8, 0x42, false},
    KeyEntry{SDL_SCANCODE_F9, 0x43, false},
    KeyEntry{SDL_SCANCODE_F10, 0x44, false},
    KeyEntry{SDL_SCANCODE_F11, 0x57, false},
    KeyEntry{SDL_SCANCODE_F12, 0x58, false},
    // Locks and the keypad.
    KeyEntry{SDL_SCANCODE_NUMLOCKCLEAR, 0x45, false},
    KeyEntry{SDL_SCANCODE_SCROLLLOCK, 0x46, false},
    KeyEntry{SDL_SCANCODE_KP_7, 0x47, false},
    KeyEntry{SDL_SCANCODE_KP_8, 0x48, false},
    KeyEntry{SDL_SCANCODE_KP_9, 0x49, false},
    KeyEntry{SDL_SCANCODE_KP_MINUS, 0x4A, false},
    KeyEntry{SDL_SCANCODE_KP_4, 0x4B, false},
    KeyEntry{SDL_SCANCODE_KP_5, 0x4C, false},
    KeyEntry{SDL_SCANCODE_KP_6, 0x4D, false},
    KeyEntry{SDL_SCANCODE_KP_PLUS, 0x4E, false},
    KeyEntry{SDL_SCANCODE_KP_1, 0x4F, false},
    KeyEntry{SDL_SCANCODE_KP_2, 0x50, false},
    KeyEntry{SDL_SCANCODE_KP_3, 0x51, false},
    KeyEntry{SDL_SCANCODE_KP_0, 0x52, false},
    KeyEntry{SDL_SCANCODE_KP_PERIOD, 0x53, false},
    KeyEntry{SDL_SCANCODE_KP_ENTER, 0x1C, true},
    KeyEntry{SDL_SCANCODE_KP_DIVIDE, 0x35, true},
    // The grey keys.
    KeyEntry{SDL_SCANCODE_RCTRL, 0x1D, true},
    KeyEntry{SDL_SCANCODE_RALT, 0x38, true},
    KeyEntry{SDL_SCANCODE_PRINTSCREEN, 0x37, true},
    KeyEntry{SDL_SCANCODE_HOME, 0x47, true},
    KeyEntry{SDL_SCANCODE_UP, 0x48, true},
    KeyEntry{SDL_SCANCODE_PAGEUP, 0x49, true},
    KeyEntry{SDL_SCANCODE_LEFT, 0x4B, true},
    KeyEntry{SDL_SCANCODE_RIGHT, 0x4D, true},
    KeyEntry{SDL_SCANCODE_END, 0x4F, true},
    KeyEntry{SDL_SCANCODE_DOWN, 0x50, true},
    KeyEntry{SDL_SCANCODE_PAGEDOWN, 0x51, true},
    KeyEntry{SDL_SCANCODE_INSERT, 0x52, true},
    KeyEntry{SDL_SCANCODE_DELETE, 0x53, true},
    KeyEntry{SDL_SCANCODE_LGUI, 0x5B, true},
    KeyEntry{SDL_SCANCODE_RGUI, 0x5C, true},
    KeyEntry{SDL_SCANCODE_APPLICATION, 0x5D, true},
    // Keys of Japanese and Brazilian keyboards.
    KeyEntry{SDL_SCANCODE_INTERNATIONAL1, 0x73, false},
    KeyEntry{SDL_SCANCODE_INTERNATIONAL2, 0x70, false},
    KeyEntry{SDL_SCANCODE_INTERNATIONAL3, 0x7D, false},
    KeyEntry{SDL_SCANCODE_INTERNATIONAL4, 0x79, false},
    KeyEntry{SDL_SCANCODE_INTERNATIONAL5, 0x7B, false},
};

// Indexed by scan code; MakeCode 0 marks a key a PC keyboard does not have.
constexpr std::array<Key, SDL_NUM_SCANCODES> BuildTable() {
  // Slots that no entry fills stay as the braces leave them, with MakeCode 0, which the lookup
  // reads as no key. An entry in kKeys must therefore never use 0 as its make code, or its key
  // would vanish.
  std::array<Key, SDL_NUM_SCANCODES> table{};
  for (const KeyEntry& entry : kKeys) {
    // The scan code itself is the index: the entry for SDL_SCANCODE_KP_DIVIDE puts {0x35, true} in
    // that slot. If two entries named one scan code, the later would silently replace the earlier.
    // An index beyond the array would stop the build, since the table is a constant expression.
    table[entry.Scancode] = Key{entry.MakeCode, entry.Extended};
  }
  return table;
}

// Being constexpr, the table is ready before any code runs, including constructors of static
// objects that might look up keys.
constexpr std::array<Key, SDL_NUM_SCANCODES> kTable = BuildTable();

}  // namespace

std::optional<Key> KeyForScancode(SDL_Scancode scancode) {
  // The range tests come first because the last test indexes the table. SDL_NUM_SCANCODES is
  // itself out of range, being the size of the array. The Pause key, for one, has no entry in
  // kKeys, so its slot holds 0 and the caller gets nothing.
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES || kTable[scancode].MakeCode == 0) {
    return std::nullopt;
  }
  return kTable[scancode];
}

}  // namespace platform::sdl
