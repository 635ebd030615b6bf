// The options screen worked with the mouse: defaults, boxes, highlights, the information page,
// the pacing box held down, the pointer, start and quit.
#include "frontend/OptionsScreen.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/MenuPointer.h"
#include "tests/frontend/FrontEndRig.h"

namespace frontend {
namespace {

using testing::kNsPerMs;

// Script times count from the end of the opening zoom, when the screen first reads the mouse.
constexpr std::int64_t AfterZoom(std::int64_t ms) {
  return kOptionsZoomTime + ms * kNsPerMs;
}
using testing::Rig;
using Dac = std::array<std::array<std::uint8_t, 3>, 256>;

// These are hit points, already moved by (30, 15) from the pointer, so they compare directly with
// the box bounds. kInformation is the hit point of the mouse at (0, 0).
constexpr PointerPosition kStart{130, 100};
constexpr PointerPosition kQuit{60, 100};
constexpr PointerPosition kInformation{30, 15};
// DAC components have 6 bits, so 63 is full red. The picture's {40, 80, 120} becomes {10, 20, 30}
// when each is shifted right by two, which keeps an entry nobody wrote distinct from a lit or a
// darkened one.
constexpr std::array<std::uint8_t, 3> kLit{63, 0, 0};
constexpr std::array<std::uint8_t, 3> kDark{0, 0, 0};
constexpr std::array<std::uint8_t, 3> kPictureHighlight{10, 20, 30};

// The mouse driver position whose pointer tests `hit` against the boxes.
platform::MouseReading MouseFor(PointerPosition hit) {
  // Several mouse positions share one pointer position, so the mapping is searched rather than
  // inverted, and the first match from the top left is taken. An unreachable point fails the test
  // but still returns an empty reading, so the script carries on.
  for (std::uint16_t my = 0; my < 200; ++my) {
    for (std::uint16_t mx = 0; mx < 640; ++mx) {
      if (HitPoint(PointerFromMouse({0, mx, my})) == hit) {
        return {0, mx, my};
      }
    }
  }
  ADD_FAILURE() << "no mouse position reaches " << hit.X << "," << hit.Y;
  return {};
}

// A rig whose options picture paints the highlight entries in a colour of its own.
struct OptionsRig : Rig {
  // This has to happen before Start, which encodes the pictures into the archive; a later change
  // to Pictures would not reach the screen.
  OptionsRig() {
    for (int entry = 242; entry <= 254; ++entry) {
      Pictures["OPTIONS.PCX"].Palette[entry] = {40, 80, 120};
    }
  }
  void MoveTo(std::int64_t ms, PointerPosition hit, std::uint8_t buttons = 0) {
    const platform::MouseReading mouse = MouseFor(hit);
    Machine.Mouse(AfterZoom(ms), mouse.X, mouse.Y, buttons);
  }
  // The pointer arrives 20 ms before the press, and the button is down for only 15 ms. That is
  // shorter than one FrameTick of about 23 ms, and far below the five after which a held pacing
  // box toggles again.
  void Click(std::int64_t ms, PointerPosition hit) {
    MoveTo(ms, hit);
    MoveTo(ms + 20, hit, platform::kMouseLeft);
    MoveTo(ms + 35, hit);
  }
  // Clicks each hit point in turn, 200 ms apart, then start.
  void Run(const std::vector<PointerPosition>& hits) {
    // With two hits the clicks begin at 100 and 300 ms and start at 500. The script is queued
    // before the screen runs, because OptionsScreen returns only when it ends; without the start
    // click the virtual clock would run to its limit and throw.
    std::int64_t ms = 100;
    for (const PointerPosition hit : hits) {
      Click(ms, hit);
      ms += 200;
    }
    Click(ms, kStart);
    Start();
    OptionsScreen(*Game, Archive);
  }
  const Dac& Colours() { return Pc().Dac(); }
};

TEST(OptionsScreen, SetsTheDefaultsOnEveryEntryAndReturnsOnStartOrQuit) {
  struct Case {
    PointerPosition box;
    std::uint8_t quitRequested;
  };
  for (const Case c : {Case{kStart, 0}, Case{kQuit, 1}}) {
    OptionsRig rig;
    rig.Click(100, c.box);
    rig.Start();
    // The state belongs to the game that Start creates, so it can be set only from here on. Each
    // value differs from the default, and QuitRequested is the opposite of the expected result, so
    // nothing left over can pass for a write by the screen.
    state::GameState& state = rig.State();
    state.CircuitNumber = 4;
    state.KeyboardControl = 0;
    state.JoystickControl = 1;
    state.OpponentLevel = 3;
    state.PacingOption = 1;
    state.QuitRequested = static_cast<std::uint8_t>(1 - c.quitRequested);
    OptionsScreen(*rig.Game, rig.Archive);
    EXPECT_EQ(state.QuitRequested, c.quitRequested);
    EXPECT_EQ(state.CircuitNumber, 1);
    EXPECT_EQ(state.KeyboardControl, 1);
    EXPECT_EQ(state.JoystickControl, 0);
    EXPECT_EQ(state.OpponentLevel, 1);
    EXPECT_EQ(state.PacingOption, 0);
    EXPECT_EQ(state.InfoPageShown, 0);
    // The defaults leave the picture's own colours.
    EXPECT_EQ(rig.Colours(), testing::DacOf(rig.Pictures["OPTIONS.PCX"]));
  }
}

TEST(OptionsScreen, StartsWithThePlayersOwnChoicesLitAndKeepsThemAfterAClick) {
  OptionsRig rig;
  rig.Click(200, {200, 110});  // opponent level 1, clicked
  rig.Click(400, kStart);
  rig.Start();
  // In order: circuit 4, level 2, no keyboard (so the joystick), pacing on.
  const OptionsChoices start{4, 2, false, 1};
  OptionsScreen(*rig.Game, rig.Archive, start);
  const state::GameState& state = rig.State();
  EXPECT_EQ(state.CircuitNumber, 4);
  EXPECT_EQ(state.KeyboardControl, 0);
  EXPECT_EQ(state.JoystickControl, 1);
  EXPECT_EQ(state.OpponentLevel, 1);
  EXPECT_EQ(state.PacingOption, 1);
  const Dac& colours = rig.Colours();
  // Entry 242 belongs to pacing, 242 + n to level n, 246 + n to circuit n, 253 to the keyboard and
  // 254 to the joystick. Circuit 4 is therefore entry 250.
  EXPECT_EQ(colours[247], kDark);  // circuit 1, the default, darkened
  EXPECT_EQ(colours[250], kLit);   // circuit 4
  EXPECT_EQ(colours[243], kLit);   // level 1 again, after the click
  EXPECT_EQ(colours[244], kDark);  // level 2, the starting choice, until the click
  EXPECT_EQ(colours[242], kLit);   // pacing
  EXPECT_EQ(colours[253], kDark);  // keyboard
  EXPECT_EQ(colours[254], kLit);   // joystick
}

struct ChoiceCase {
  const char* name;
  std::vector<PointerPosition> hits;
  std::uint8_t circuit, level, keyboard, pacing;
  std::vector<std::pair<int, std::array<std::uint8_t, 3>>> entries;  // DAC entries after
};

// From here on this name means the fixture and hides the struct of starting choices used in the
// test above.
class OptionsChoices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(OptionsChoices, WritesTheChoiceAndShowsItInThePalette) {
  const ChoiceCase& c = GetParam();
  OptionsRig rig;
  rig.Run(c.hits);
  const state::GameState& state = rig.State();
  EXPECT_EQ(state.CircuitNumber, c.circuit);
  EXPECT_EQ(state.OpponentLevel, c.level);
  EXPECT_EQ(state.KeyboardControl, c.keyboard);
  // The two controls exclude each other, so a case states only the keyboard.
  EXPECT_EQ(state.JoystickControl, 1 - c.keyboard);
  EXPECT_EQ(state.PacingOption, c.pacing);
  for (const auto& [entry, colour] : c.entries) {
    EXPECT_EQ(rig.Colours()[entry], colour) << "entry " << entry;
  }
}

// An entry expected in kPictureHighlight was never written: choosing the level already set changes
// no colour. Once a choice has moved, coming back to the default lights it in red and does not
// bring back the picture's colour, as Level3ThenLevel1 shows. Names must be unique, since they
// become the test names.
INSTANTIATE_TEST_SUITE_P(
    Boxes, OptionsChoices,
    ::testing::Values(
        ChoiceCase{"Circuit5",
                   {{200, 60}},
                   5,
                   1,
                   1,
                   0,
                   {{247, kDark}, {251, kLit}, {248, kPictureHighlight}, {252, kPictureHighlight}}},
        ChoiceCase{"Circuit3ThenCircuit1",
                   {{250, 20}, {100, 20}},
                   1,
                   1,
                   1,
                   0,
                   {{249, kDark}, {247, kLit}}},
        ChoiceCase{"LevelBoxTopEdgeMissed",
                   {{200, 104}},
                   1,
                   1,
                   1,
                   0,
                   {{243, kPictureHighlight}, {245, kPictureHighlight}}},
        ChoiceCase{"LevelSameAsBefore", {{200, 105}}, 1, 1, 1, 0, {{243, kPictureHighlight}}},
        ChoiceCase{"Level3", {{200, 137}}, 1, 3, 1, 0, {{243, kDark}, {245, kLit}}},
        ChoiceCase{
            "Level3ThenLevel1", {{200, 137}, {200, 105}}, 1, 1, 1, 0, {{243, kLit}, {245, kDark}}},
        ChoiceCase{"Joystick", {{270, 150}}, 1, 1, 0, 0, {{254, kLit}, {253, kDark}}},
        ChoiceCase{"JoystickThenKeyboard",
                   {{270, 150}, {100, 150}},
                   1,
                   1,
                   1,
                   0,
                   {{253, kLit}, {254, kDark}}},
        ChoiceCase{"Pacing", {{210, 190}}, 1, 1, 1, 1, {{242, kLit}}},
        ChoiceCase{"PacingTwice", {{210, 190}, {210, 190}}, 1, 1, 1, 0, {{242, kDark}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(OptionsScreen, InformationPageComesAndGoesWithTheHighlightsKept) {
  OptionsRig rig;
  struct Snapshot {
    platform::Image Screen{};
    Dac Colours{};
    std::uint8_t InfoPageShown = 0;
  };
  std::vector<Snapshot> snapshots;
  auto snapshot = [&rig, &snapshots](std::int64_t ms) {
    // The copy is taken when the virtual clock gets there, not when the script is built, so the
    // snapshots land in order of time.
    rig.Machine.At(AfterZoom(ms), [&rig, &snapshots](platform::MachineInputs&) {
      snapshots.push_back({rig.Pc().Screen(), rig.Pc().Dac(), rig.State().InfoPageShown});
    });
  };
  rig.Click(100, {200, 60});  // circuit 5
  rig.MoveTo(250, kInformation);
  snapshot(280);
  rig.Click(300, kInformation);  // the mouse at (0, 0)
  snapshot(500);
  rig.Click(550, {130, 20});  // circuit 2, on the information page: nothing
  rig.MoveTo(700, kInformation);
  rig.Click(750, kInformation);
  snapshot(950);
  rig.Click(1300, kStart);  // after the page's load and rest: a click during them is not seen
  rig.Start();
  OptionsScreen(*rig.Game, rig.Archive);

  ASSERT_EQ(snapshots.size(), 3u);
  const Snapshot& before = snapshots[0];
  const Snapshot& info = snapshots[1];
  const Snapshot& back = snapshots[2];
  EXPECT_EQ(info.InfoPageShown, 1);
  EXPECT_EQ(info.Screen, rig.Pictures["INFOS.PCX"].Pixels);  // the pointer is gone
  // INFOS.PCX has a palette of its own, so equal colours mean that the page's pixels were shown
  // without its palette.
  EXPECT_EQ(info.Colours, before.Colours);
  EXPECT_EQ(back.InfoPageShown, 0);
  // The bare picture, with no cube: at 950 ms the pointer has not been drawn again.
  EXPECT_EQ(back.Screen, rig.Pictures["OPTIONS.PCX"].Pixels);
  EXPECT_EQ(back.Colours, before.Colours);
  EXPECT_EQ(back.Colours[251], kLit);
  // Still 5, so the click in the circuit grid during the information page had no effect.
  EXPECT_EQ(rig.State().CircuitNumber, 5);
}

TEST(OptionsScreen, HoldingThePacingBoxRepeatsAfterTwentyTwoFrameTicksThenEveryFive) {
  OptionsRig rig;
  const PointerPosition pacing{210, 190};
  rig.MoveTo(100, pacing, platform::kMouseLeft);
  rig.MoveTo(1200, pacing);
  rig.Click(1300, kStart);
  // Each toggle is seen once as the option's flip, then as the DAC write that shows it.
  std::vector<std::uint32_t> flips;
  std::vector<std::uint32_t> writes;
  std::uint8_t option = 0;
  std::uint8_t lit = 0;
  rig.Machine.Watch = [&](std::int64_t) {
    if (!rig.Game) {
      return;
    }
    if (rig.State().PacingOption != option) {
      option = rig.State().PacingOption;
      flips.push_back(rig.FrameTicksSeen);
    }
    if (rig.Pc().Dac()[242][0] != lit) {
      lit = rig.Pc().Dac()[242][0];
      writes.push_back(rig.FrameTicksSeen);
    }
  };
  rig.Start();
  lit = testing::DacOf(rig.Pictures["OPTIONS.PCX"])[242][0];
  OptionsScreen(*rig.Game, rig.Archive);
  rig.Machine.Watch = nullptr;

  // About 47 FrameTicks held: a toggle, the first repeat 22 FrameTicks later, then one every 5.
  ASSERT_GE(flips.size(), 6u);
  ASSERT_EQ(writes.size(), flips.size());
  for (std::size_t k = 0; k + 1 < flips.size(); ++k) {
    EXPECT_EQ(flips[k + 1] - writes[k], k == 0 ? 22u : 5u) << "toggle " << k;
  }
}

TEST(OptionsScreen, AnOrdinaryClickOnThePacingBoxTogglesItOnce) {
  for (const int holdMs : {30, 50, 100, 150, 200, 300, 450}) {
    SCOPED_TRACE(holdMs);
    OptionsRig rig;
    const PointerPosition pacing{210, 190};
    rig.MoveTo(100, pacing, platform::kMouseLeft);
    rig.MoveTo(100 + holdMs, pacing);
    rig.Click(1300, kStart);
    int flips = 0;
    std::uint8_t option = 0;
    rig.Machine.Watch = [&](std::int64_t) {
      if (rig.Game && rig.State().PacingOption != option) {
        option = rig.State().PacingOption;
        ++flips;
      }
    };
    rig.Start();
    OptionsScreen(*rig.Game, rig.Archive);
    rig.Machine.Watch = nullptr;
    EXPECT_EQ(flips, 1);
    EXPECT_EQ(rig.State().PacingOption, 1);
  }
}

TEST(OptionsScreen, PointerLeavesNoTraceAndReachesTheLowestRow) {
  OptionsRig rig;
  std::vector<platform::Image> screens;
  // These give the pointers (240, 175), the lowest and rightmost, then (0, 0) and a place near the
  // middle. Each screen is copied 50 ms after its move and 50 ms before the next.
  const platform::MouseReading corners[] = {{0, 639, 199}, {0, 0, 0}, {0, 320, 100}};
  std::int64_t ms = 100;
  for (const platform::MouseReading& m : corners) {
    rig.Machine.Mouse(AfterZoom(ms), m.X, m.Y, 0);
    rig.Machine.At(AfterZoom(ms + 50), [&rig, &screens](platform::MachineInputs&) {
      screens.push_back(rig.Pc().Screen());
    });
    ms += 100;
  }
  rig.Click(ms, kStart);
  rig.Start();
  OptionsScreen(*rig.Game, rig.Archive);

  ASSERT_EQ(screens.size(), std::size(corners));
  for (std::size_t k = 0; k < screens.size(); ++k) {
    // The expected screen is a fresh picture with one cube, so anything left from an earlier
    // position would differ.
    platform::Image expected = rig.Pictures["OPTIONS.PCX"].Pixels;
    DrawMenuPointer(expected, PointerFromMouse(corners[k]));
    EXPECT_EQ(screens[k], expected) << "position " << k;
  }
}

}  // namespace
}  // namespace frontend
