// Taps and clicks quicker than a frame in the window, down and up pushed in the same instant as
// `xdotool key` makes them: the game, which reads its keys and mouse buttons once a frame, still
// sees every one of them.
#include "tests/window/WindowRig.h"

namespace {

using state::Stage;
using windowtest::kOptionsReady;
using windowtest::WindowRig;

TEST(WindowTaps, SameInstantTapsAndAClickOnStartTakeThePlayerIntoARaceAndBack) {
  WindowRig rig;
  rig.Key(Stage::Intro, 1, 500, SDL_SCANCODE_SPACE, 0);
  // Window (320, 240) at scale 2 is the driver's (320, 100), on start.
  rig.Click(Stage::Options, 1, kOptionsReady, 0, 320, 240);
  rig.Key(Stage::Title, 1, 300, SDL_SCANCODE_SPACE, 0);
  // Once the start lights are over, however slowly the circuit loaded.
  rig.Key(Stage::Race, 1, 5000, SDL_SCANCODE_ESCAPE, 0);
  rig.Key(Stage::Result, 1, 1000, SDL_SCANCODE_SPACE, 0);
  rig.Close(Stage::Options, 2, 500);
  EXPECT_EQ(rig.Run(20000), 0);
  const std::vector<std::string> expected = {"intro",  "options", "title", "race",
                                             "result", "options", "text"};
  EXPECT_EQ(rig.StageNames(), expected);
}

}  // namespace
