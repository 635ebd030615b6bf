// The controls of today's devices in the window, with SDL's own events: the gear keys of a
// keyboard without a keypad.
#include "tests/window/WindowRig.h"

namespace {

using state::Stage;
using windowtest::kOptionsReady;
using windowtest::WindowRig;

TEST(WindowControls, EAndDShiftUpAndDownInARaceOnQwertyAndAzertyAlike) {
  // SDL names places by their US legends; E and D are E and D on an AZERTY keyboard too.
  WindowRig rig;
  std::vector<int> gears;
  rig.WatchGame([&gears](const state::Game& game) {
    if (game.CurrentStage == Stage::Race && (gears.empty() || gears.back() != game.Cars[0].Gear)) {
      gears.push_back(game.Cars[0].Gear);
    }
  });
  rig.Key(Stage::Intro, 1, 500, SDL_SCANCODE_SPACE);
  rig.Click(Stage::Options, 1, kOptionsReady, 100, 320, 240);  // start
  rig.Key(Stage::Title, 1, 300, SDL_SCANCODE_SPACE);
  // Once the start lights are over, however slowly the circuit loaded.
  rig.Key(Stage::Race, 1, 4000, SDL_SCANCODE_UP, 5000);
  rig.Key(Stage::Race, 1, 5000, SDL_SCANCODE_E);
  rig.Key(Stage::Race, 1, 6000, SDL_SCANCODE_E);
  rig.Key(Stage::Race, 1, 7000, SDL_SCANCODE_D);
  rig.Close(Stage::Race, 1, 8000);
  EXPECT_EQ(rig.Run(20000), 0);
  ASSERT_FALSE(gears.empty());
  const std::vector<int> expected = {gears[0], gears[0] + 1, gears[0] + 2, gears[0] + 1};
  EXPECT_EQ(gears, expected);
}

}  // namespace
