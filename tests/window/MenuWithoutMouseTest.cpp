// The options screen played without a mouse in the window, with SDL's own events: a
// keyboard-only player starts a race with Enter, comes back and finds the screen waiting,
// chooses another circuit and quits; the pad's button 1 held across a race starts nothing; clicks
// on the information box change the page once, a held button keeps turning it.
#include "tests/window/WindowRig.h"

namespace {

using state::Stage;
using windowtest::kOptionsReady;
using windowtest::WindowRig;

// Space skips the introduction and the title; Esc leaves the race, Space the result. Esc goes
// once the start lights are over (they take 2.3 s), however slowly the circuit loaded: pressed
// and let go during them, the race would never see it.
void PlanRaceAndBack(WindowRig& rig) {
  rig.Key(Stage::Intro, 1, 500, SDL_SCANCODE_SPACE);
  rig.Key(Stage::Title, 1, 300, SDL_SCANCODE_SPACE);
  rig.Key(Stage::Race, 1, 5000, SDL_SCANCODE_ESCAPE);
  rig.Key(Stage::Result, 1, 1000, SDL_SCANCODE_SPACE);
}

const std::vector<std::string> kOneRaceAndBack = {"intro",  "options", "title", "race",
                                                  "result", "options", "text"};

TEST(WindowMenu, AKeyboardOnlyPlayerRacesComesBackChoosesAnotherCircuitAndQuits) {
  WindowRig rig;
  PlanRaceAndBack(rig);
  rig.Key(Stage::Options, 1, kOptionsReady, SDL_SCANCODE_RETURN, 150);
  // Back on the options screen, three seconds without a click; then from (320, 100) 30 steps
  // right and 18 up put the mouse at (560, 28), hit point (240, 40) in circuit 3, and 57 left
  // and 16 down at (104, 92), hit point (69, 95) on quit.
  rig.Keys(Stage::Options, 2, 3000, SDL_SCANCODE_RIGHT, 30);
  rig.Keys(Stage::Options, 2, 4500, SDL_SCANCODE_UP, 18);
  rig.Key(Stage::Options, 2, 5500, SDL_SCANCODE_RETURN);
  rig.Keys(Stage::Options, 2, 6000, SDL_SCANCODE_LEFT, 57);
  rig.Keys(Stage::Options, 2, 8500, SDL_SCANCODE_DOWN, 16);
  rig.Key(Stage::Options, 2, 9500, SDL_SCANCODE_RETURN);
  EXPECT_EQ(rig.Run(), 0);
  ASSERT_EQ(rig.StageNames(), kOneRaceAndBack);
  EXPECT_GE(rig.Stages()[6].Ms - rig.Stages()[5].Ms, 9500) << "the quit came before its click";
  EXPECT_EQ(rig.State().CircuitNumber, 3);
  EXPECT_EQ(rig.State().QuitRequested, 1);
}

TEST(WindowMenu, ThePadsButtonHeldAcrossARaceStartsNoOtherRace) {
  WindowRig rig;
  rig.PlugInPad();
  PlanRaceAndBack(rig);
  rig.PadButton1(Stage::Options, 1, kOptionsReady, true);
  rig.PadButton1(Stage::Options, 2, 1500, false);
  rig.Close(Stage::Options, 2, 3000);
  EXPECT_EQ(rig.Run(), 0);
  EXPECT_EQ(rig.StageNames(), kOneRaceAndBack);
}

TEST(WindowMenu, AClickOnTheInformationBoxChangesThePageOnceAndAHeldOneKeepsTurningIt) {
  // The mouse at the window's corner, (0, 0): hit point (30, 15), in the first information box;
  // Enter clicks there too once the mouse was put there.
  struct Click {
    const char* By;
    int HoldMs;
    int MinChanges;
    int MaxChanges;
  };
  const Click clicks[] = {{"mouse", 50, 1, 1},
                          {"mouse", 150, 1, 1},
                          {"mouse", 300, 1, 1},
                          {"mouse", 2000, 4, 7},
                          {"Enter", 150, 1, 1}};
  WindowRig rig;
  rig.Key(Stage::Intro, 1, 500, SDL_SCANCODE_SPACE);
  std::vector<int> pressedAt;
  int ms = kOptionsReady;
  for (const Click& click : clicks) {
    if (std::string(click.By) == "mouse") {
      rig.Click(Stage::Options, 1, ms, click.HoldMs);
    } else {
      rig.Key(Stage::Options, 1, ms, SDL_SCANCODE_RETURN, click.HoldMs);
    }
    pressedAt.push_back(ms);
    ms += click.HoldMs + 1500;
  }
  pressedAt.push_back(ms);
  rig.Close(Stage::Options, 1, ms);
  EXPECT_EQ(rig.Run(), 0);
  ASSERT_GE(rig.Stages().size(), 2u);
  const std::int64_t options = rig.Stages()[1].Ms;
  for (std::size_t k = 0; k < std::size(clicks); ++k) {
    int changes = 0;
    for (const std::int64_t change : rig.PageChanges()) {
      changes += change >= options + pressedAt[k] && change < options + pressedAt[k + 1] ? 1 : 0;
    }
    EXPECT_GE(changes, clicks[k].MinChanges)
        << clicks[k].By << " held " << clicks[k].HoldMs << " ms";
    EXPECT_LE(changes, clicks[k].MaxChanges)
        << clicks[k].By << " held " << clicks[k].HoldMs << " ms";
  }
}

TEST(WindowMenu, WithTheRaceOnWasdTheCursorKeysStillMoveThePointerAndTheRaceKeysDoNot) {
  using platform::sdl::ControlAction;
  platform::sdl::Controls keys = platform::sdl::DefaultControls();
  keys.Keys[static_cast<std::size_t>(ControlAction::Throttle)] = {SDL_SCANCODE_W};
  keys.Keys[static_cast<std::size_t>(ControlAction::Brake)] = {SDL_SCANCODE_S};
  keys.Keys[static_cast<std::size_t>(ControlAction::Left)] = {SDL_SCANCODE_A};
  keys.Keys[static_cast<std::size_t>(ControlAction::Right)] = {SDL_SCANCODE_D};
  WindowRig rig(2, false, keys);
  rig.Key(Stage::Intro, 1, 500, SDL_SCANCODE_SPACE);
  // From (320, 100) 30 steps right and 18 up: (560, 28), hit point (240, 40), circuit 3. S, the
  // brake's key now, moves nothing; had it stepped down, the hit point would be in circuit 6.
  rig.Keys(Stage::Options, 1, kOptionsReady, SDL_SCANCODE_RIGHT, 30);
  rig.Keys(Stage::Options, 1, kOptionsReady + 1500, SDL_SCANCODE_UP, 18);
  rig.Keys(Stage::Options, 1, kOptionsReady + 2500, SDL_SCANCODE_S, 5);
  rig.Key(Stage::Options, 1, kOptionsReady + 3000, SDL_SCANCODE_RETURN);
  rig.Close(Stage::Options, 1, kOptionsReady + 3500);
  EXPECT_EQ(rig.Run(), 0);
  EXPECT_EQ(rig.State().CircuitNumber, 3);
}

}  // namespace
