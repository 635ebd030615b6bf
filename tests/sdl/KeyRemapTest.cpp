// The key routes: the default controls give every key its place on the PC keyboard, a key
// given to an action presses the action's make code, and an action's old keys fall silent.
#include "platform/sdl/KeyRemap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/host/KeyPositions.h"

namespace platform::sdl {
namespace {

std::vector<std::pair<int, bool>> Codes(const KeyRoute& route) {
  std::vector<std::pair<int, bool>> codes;
  for (const Key key : route.GameKeys) {
    codes.emplace_back(key.MakeCode, key.Extended);
  }
  return codes;
}

void Give(Controls& controls, ControlAction action, std::vector<PhysicalKey> keys) {
  controls.Keys[static_cast<std::size_t>(action)] = std::move(keys);
}

TEST(KeyRemap, TheDefaultControlsKeepEveryKeyAtItsPlaceButTheBackEndsOwnAndTheGearLetters) {
  const KeyRemap remap(DefaultControls());
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    const auto sdlScancode = static_cast<SDL_Scancode>(scancode);
    const KeyRoute& route = remap.Route(sdlScancode);
    const bool backend = sdlScancode == SDL_SCANCODE_PAUSE || sdlScancode == SDL_SCANCODE_F11 ||
                         sdlScancode == SDL_SCANCODE_F12 || sdlScancode == SDL_SCANCODE_TAB;
    EXPECT_EQ(route.BackendKey(), backend) << scancode;
    std::vector<std::pair<int, bool>> expected;
    if (sdlScancode == SDL_SCANCODE_E || sdlScancode == SDL_SCANCODE_D) {
      expected.emplace_back(sdlScancode == SDL_SCANCODE_E ? 0x4E : 0x4A, false);  // keypad + -
    } else if (const std::optional<Key> key = host::KeyAtUsage(sdlScancode); key && !backend) {
      expected.emplace_back(key->MakeCode, key->Extended);
    }
    EXPECT_EQ(Codes(route), expected) << SDL_GetScancodeName(sdlScancode);
  }
  EXPECT_TRUE(remap.Route(SDL_SCANCODE_F12).Screenshot);
  EXPECT_TRUE(remap.Route(SDL_SCANCODE_PAUSE).Pause);
  EXPECT_TRUE(remap.Route(SDL_SCANCODE_TAB).LapBoard);
  EXPECT_TRUE(remap.Route(SDL_NUM_SCANCODES).GameKeys.empty());
}

TEST(KeyRemap, KeysGivenToAnActionPressItsMakeCodeAndItsOldKeysFallSilent) {
  Controls controls = DefaultControls();
  Give(controls, ControlAction::Throttle, {SDL_SCANCODE_W, SDL_SCANCODE_KP_8});
  Give(controls, ControlAction::CarSlices, {});
  Give(controls, ControlAction::Brake, {SDL_SCANCODE_S, SDL_SCANCODE_LSHIFT});
  Give(controls, ControlAction::Sound, {SDL_SCANCODE_LSHIFT});  // one key, two actions
  Give(controls, ControlAction::Screenshot, {SDL_SCANCODE_P});
  const KeyRemap remap(controls);
  using Codes_ = std::vector<std::pair<int, bool>>;
  EXPECT_EQ(Codes(remap.Route(SDL_SCANCODE_W)), (Codes_{{0x48, false}}));
  EXPECT_EQ(Codes(remap.Route(SDL_SCANCODE_KP_8)), (Codes_{{0x48, false}}));
  EXPECT_EQ(Codes(remap.Route(SDL_SCANCODE_S)), (Codes_{{0x50, false}}));
  EXPECT_EQ(Codes(remap.Route(SDL_SCANCODE_LSHIFT)), (Codes_{{0x50, false}, {0x1F, false}}));
  // Up and Down no longer drive: their places belong to throttle and brake.
  EXPECT_TRUE(remap.Route(SDL_SCANCODE_UP).GameKeys.empty());
  EXPECT_TRUE(remap.Route(SDL_SCANCODE_DOWN).GameKeys.empty());
  // Keys of no action keep their place; F12 is a key like any other now.
  EXPECT_EQ(Codes(remap.Route(SDL_SCANCODE_RETURN)), (Codes_{{0x1C, false}}));
  EXPECT_EQ(Codes(remap.Route(SDL_SCANCODE_F12)), (Codes_{{0x58, false}}));
  EXPECT_TRUE(remap.Route(SDL_SCANCODE_P).Screenshot);
  EXPECT_TRUE(remap.Route(SDL_SCANCODE_P).GameKeys.empty());
}

TEST(KeyRemap, GearsGivenOtherKeysLeaveEAndDAtTheirPlaces) {
  Controls controls = DefaultControls();
  Give(controls, ControlAction::ShiftUp, {SDL_SCANCODE_A});
  Give(controls, ControlAction::ShiftDown, {SDL_SCANCODE_Z});
  const KeyRemap remap(controls);
  using Codes_ = std::vector<std::pair<int, bool>>;
  EXPECT_EQ(Codes(remap.Route(SDL_SCANCODE_A)), (Codes_{{0x4E, false}}));
  EXPECT_EQ(Codes(remap.Route(SDL_SCANCODE_Z)), (Codes_{{0x4A, false}}));
  EXPECT_EQ(Codes(remap.Route(SDL_SCANCODE_E)), (Codes_{{0x12, false}}));
  EXPECT_EQ(Codes(remap.Route(SDL_SCANCODE_D)), (Codes_{{0x20, false}}));
  EXPECT_TRUE(remap.Route(SDL_SCANCODE_KP_PLUS).GameKeys.empty());
}

TEST(KeyRemap, ThePointerKeysStayWhereTheRaceKeysGo) {
  Controls controls = DefaultControls();
  Give(controls, ControlAction::Throttle, {SDL_SCANCODE_W});
  Give(controls, ControlAction::Left, {SDL_SCANCODE_A});
  Give(controls, ControlAction::PointerClick, {SDL_SCANCODE_SPACE});
  const KeyRemap remap(controls);
  EXPECT_EQ(remap.Route(SDL_SCANCODE_UP).Pointer, PointerKey::Up);
  EXPECT_TRUE(remap.Route(SDL_SCANCODE_UP).GameKeys.empty());
  EXPECT_EQ(remap.Route(SDL_SCANCODE_LEFT).Pointer, PointerKey::Left);
  EXPECT_EQ(remap.Route(SDL_SCANCODE_W).Pointer, std::nullopt);
  EXPECT_EQ(remap.Route(SDL_SCANCODE_A).Pointer, std::nullopt);
  // Space clicks and still views the player's car; Enter keeps its place for the game.
  EXPECT_EQ(remap.Route(SDL_SCANCODE_SPACE).Pointer, PointerKey::Click);
  EXPECT_EQ(Codes(remap.Route(SDL_SCANCODE_SPACE)),
            (std::vector<std::pair<int, bool>>{{0x39, false}}));
  EXPECT_EQ(remap.Route(SDL_SCANCODE_RETURN).Pointer, std::nullopt);
  EXPECT_EQ(Codes(remap.Route(SDL_SCANCODE_RETURN)),
            (std::vector<std::pair<int, bool>>{{0x1C, false}}));
}

}  // namespace
}  // namespace platform::sdl
