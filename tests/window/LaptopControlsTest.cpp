// The controls of today's devices in the window, with SDL's own events: the gear keys of a
// keyboard without a keypad, ordinary clicks on the 43 FPS box, a click or the pad's button
// where Space skips, and a joystick race begun without a pad.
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

TEST(WindowControls, ClicksOfThirtyToThreeHundredMsToggle43FpsOnceAndATwoSecondHoldRepeats) {
  WindowRig rig;
  // At scale 2 the picture's (214, 193), the box's centre, is window (429, 463).
  constexpr int kX = 429;
  constexpr int kY = 463;
  const std::vector<int> holds = {30, 50, 100, 150, 200, 300};
  std::vector<std::int64_t> toggles;  // when PacingOption changed, on SDL's clock
  const Uint64 start = SDL_GetTicks64();
  rig.WatchGame([&toggles, start, option = 0](const state::Game& game) mutable {
    if (game.CurrentStage == Stage::Options && game.State.PacingOption != option) {
      option = game.State.PacingOption;
      toggles.push_back(static_cast<std::int64_t>(SDL_GetTicks64() - start));
    }
  });
  rig.Key(Stage::Intro, 1, 500, SDL_SCANCODE_SPACE);
  int ms = kOptionsReady;
  for (const int hold : holds) {
    rig.Click(Stage::Options, 1, ms, hold, kX, kY);
    ms += 800;
  }
  rig.Click(Stage::Options, 1, ms, 2000, kX, kY);
  rig.Close(Stage::Options, 1, ms + 2500);
  EXPECT_EQ(rig.Run(20000), 0);
  // One toggle for each click, the first of them after the introduction's skip; then the hold.
  ASSERT_GE(toggles.size(), holds.size());
  for (std::size_t k = 0; k + 1 < holds.size(); ++k) {
    EXPECT_GT(toggles[k + 1] - toggles[k], 600) << "the " << holds[k] << " ms click toggled twice";
  }
  EXPECT_GE(toggles.size() - holds.size(), 8u) << "a held button keeps toggling the box";
}

TEST(WindowControls, AClickOrThePadsButtonSkipsTheIntroductionTitleAndResultAndClicksOptions) {
  WindowRig rig;
  rig.PlugInPad();
  rig.PadButton1(Stage::Intro, 1, 500, true);
  rig.PadButton1(Stage::Intro, 1, 600, false);
  rig.Click(Stage::Options, 1, kOptionsReady, 100, 320, 240);  // start, still a click
  rig.Click(Stage::Title, 1, 300, 100);
  // Once the start lights are over, however slowly the circuit loaded.
  rig.Key(Stage::Race, 1, 5000, SDL_SCANCODE_ESCAPE);
  rig.Click(Stage::Result, 1, 1000, 0);  // down and up in the same instant
  rig.Close(Stage::Options, 2, 500);
  EXPECT_EQ(rig.Run(30000), 0);
  const std::vector<std::string> expected = {"intro",  "options", "title", "race",
                                             "result", "options", "text"};
  ASSERT_EQ(rig.StageNames(), expected);
  const auto& stages = rig.Stages();
  EXPECT_LT(stages[1].Ms - stages[0].Ms, 3000) << "the introduction ran on";
  EXPECT_LT(stages[3].Ms - stages[2].Ms, 3000) << "the title ran on";
  EXPECT_LT(stages[5].Ms - stages[4].Ms, 3000) << "the result stayed";
  EXPECT_EQ(rig.State().QuitRequested, 0);
}

TEST(WindowControls, AJoystickRaceWithoutAPadSaysSoInTheTitleAndAPadPluggedInThenDrives) {
  WindowRig rig;
  std::vector<std::string> raceTitles;
  int fastest = 0;
  rig.WatchGame([&](const state::Game& game) {
    if (game.CurrentStage != Stage::Race) {
      return;
    }
    const std::string title = SDL_GetWindowTitle(WindowRig::Window());
    if (raceTitles.empty() || raceTitles.back() != title) {
      raceTitles.push_back(title);
    }
    fastest = std::max<int>(fastest, game.Cars[0].Speed);
  });
  rig.Key(Stage::Intro, 1, 500, SDL_SCANCODE_SPACE);
  // At scale 2 the picture's (278, 145), JOYSTICK, and (141, 100), START.
  rig.Click(Stage::Options, 1, kOptionsReady, 100, 557, 349);
  rig.Click(Stage::Options, 1, kOptionsReady + 500, 100, 283, 241);
  rig.Key(Stage::Title, 1, 300, SDL_SCANCODE_SPACE);
  rig.PlugInPad(Stage::Race, 1, 4000);
  rig.PadStickY(Stage::Race, 1, 4500, -32768);  // full throttle
  rig.Close(Stage::Race, 1, 7000);
  EXPECT_EQ(rig.Run(20000), 0);
  EXPECT_EQ(rig.State().JoystickControl, 1);
  ASSERT_GE(raceTitles.size(), 2u) << raceTitles.front() << " fastest " << fastest;
  // Before the start lights are over the title may still be the plain one.
  const auto noPad = std::find_if(raceTitles.begin(), raceTitles.end(), [](const std::string& t) {
    return t.find("no pad") != std::string::npos;
  });
  ASSERT_NE(noPad, raceTitles.end()) << raceTitles.front();
  EXPECT_NE(noPad->find("Escape gives up"), std::string::npos) << *noPad;
  EXPECT_NE(noPad->find("KEYBOARD"), std::string::npos) << *noPad;
  EXPECT_EQ(raceTitles.back(), "Ringroad") << "the pad came";
  EXPECT_GT(fastest, 0) << "the pad plugged in during the race drives";
}

}  // namespace
