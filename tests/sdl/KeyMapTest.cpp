// Physical keys reach the game as the set-1 make codes it reads, by position on any layout.
#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/host/KeyPositions.h"

namespace platform::sdl {
namespace {

struct KeyCase {
  SDL_Scancode Scancode;
  std::uint8_t MakeCode;
  bool Extended;
};

TEST(KeyForScancode, GivesTheMakeCodesTheGameReads) {
  const KeyCase cases[] = {
      {SDL_SCANCODE_ESCAPE, 0x01, false},    {SDL_SCANCODE_Q, 0x10, false},  // A on AZERTY
      {SDL_SCANCODE_W, 0x11, false},                                         // Z on AZERTY
      {SDL_SCANCODE_R, 0x13, false},         {SDL_SCANCODE_S, 0x1F, false},
      {SDL_SCANCODE_SEMICOLON, 0x27, false},  // M on AZERTY
      {SDL_SCANCODE_SPACE, 0x39, false},     {SDL_SCANCODE_F1, 0x3B, false},
      {SDL_SCANCODE_F10, 0x44, false},       {SDL_SCANCODE_F11, 0x57, false},
      {SDL_SCANCODE_F12, 0x58, false},       {SDL_SCANCODE_KP_8, 0x48, false},
      {SDL_SCANCODE_KP_4, 0x4B, false},      {SDL_SCANCODE_KP_6, 0x4D, false},
      {SDL_SCANCODE_KP_2, 0x50, false},      {SDL_SCANCODE_KP_MINUS, 0x4A, false},
      {SDL_SCANCODE_KP_PLUS, 0x4E, false},   {SDL_SCANCODE_UP, 0x48, true},
      {SDL_SCANCODE_LEFT, 0x4B, true},       {SDL_SCANCODE_RIGHT, 0x4D, true},
      {SDL_SCANCODE_DOWN, 0x50, true},       {SDL_SCANCODE_RETURN, 0x1C, false},
      {SDL_SCANCODE_KP_ENTER, 0x1C, true},   {SDL_SCANCODE_LCTRL, 0x1D, false},
      {SDL_SCANCODE_RCTRL, 0x1D, true},      {SDL_SCANCODE_LALT, 0x38, false},
      {SDL_SCANCODE_RALT, 0x38, true},       {SDL_SCANCODE_LSHIFT, 0x2A, false},
      {SDL_SCANCODE_RSHIFT, 0x36, false},    {SDL_SCANCODE_NONUSBACKSLASH, 0x56, false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.Scancode));
    const std::optional<Key> key = host::KeyAtUsage(c.Scancode);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->MakeCode, c.MakeCode);
    EXPECT_EQ(key->Extended, c.Extended);
  }
}

TEST(KeyForScancode, LeavesOutKeysAPcKeyboardLacks) {
  for (const SDL_Scancode scancode :
       {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_F13, SDL_SCANCODE_AUDIOPLAY, SDL_SCANCODE_PAUSE,
        static_cast<SDL_Scancode>(SDL_NUM_SCANCODES)}) {
    EXPECT_FALSE(host::KeyAtUsage(scancode).has_value()) << scancode;
  }
}

TEST(KeyForScancode, GivesEveryPositionItsOwnKey) {
  // Only the two names of the key beside Enter share a make code.
  std::map<std::pair<int, bool>, SDL_Scancode> seen;
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    const auto scancode = static_cast<SDL_Scancode>(code);
    const std::optional<Key> key = host::KeyAtUsage(scancode);
    if (!key || scancode == SDL_SCANCODE_NONUSHASH) {
      continue;
    }
    EXPECT_LT(key->MakeCode, 0x80) << SDL_GetScancodeName(scancode);
    const auto [where, fresh] =
        seen.emplace(std::pair{int{key->MakeCode}, key->Extended}, scancode);
    EXPECT_TRUE(fresh) << SDL_GetScancodeName(scancode) << " and "
                       << SDL_GetScancodeName(where->second);
  }
  const std::optional<Key> hash = host::KeyAtUsage(SDL_SCANCODE_NONUSHASH);
  ASSERT_TRUE(hash.has_value());
  EXPECT_EQ(hash->MakeCode, host::KeyAtUsage(SDL_SCANCODE_BACKSLASH)->MakeCode);
}

}  // namespace
}  // namespace platform::sdl
