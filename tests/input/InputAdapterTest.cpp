// The input adapter: on the options screen the cursor keys, Enter and a pad work the mouse;
// every input reaches the machine through the one point a tap sees; the test aids.
#include "platform/input/InputAdapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Pc.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

using platform::KeyAction;
using platform::input::MachineInput;

std::vector<platform::headless::ScriptEvent> Script(const std::string& text) {
  std::istringstream in(text);
  return platform::headless::ParseScript(in, "test script");
}

// The member order matters, as members are built in the order they are declared: the adapter needs
// the backend, and pc needs the adapter.
struct Machine {
  explicit Machine(const std::string& script = "") : backend(Script(script)) {}
  platform::headless::HeadlessBackend backend;
  // pc is not built yet when it is handed over here, so the adapter's constructor may keep a
  // reference to it but must not use it.
  platform::input::InputAdapter input{backend, pc};
  platform::Pc pc{input};
};

using platform::PointerKey;

TEST(MenuPointer, PointerKeysMoveTheMouseAndTheClickKeyClicksOnlyOnTheOptionsScreen) {
  Machine m;
  m.pc.MouseReset();
  // Off the options screen a pointer key gives the machine nothing, and says so: a back end's
  // wait does not end for it (a replay would not).
  EXPECT_FALSE(m.input.PointerKeyChanged(PointerKey::Right, KeyAction::Press));
  EXPECT_EQ(m.pc.ReadMouse().X, 320);
  m.input.SetMenuActive(true);
  EXPECT_TRUE(m.input.PointerKeyChanged(PointerKey::Right, KeyAction::Press));
  m.input.PointerKeyChanged(PointerKey::Down, KeyAction::Repeat);
  m.input.PointerKeyChanged(PointerKey::Click, KeyAction::Press);
  const platform::MouseReading reading = m.pc.ReadMouse();
  EXPECT_EQ(reading.X, 328);
  EXPECT_EQ(reading.Y, 104);
  EXPECT_EQ(reading.Buttons, 1);
  // Let go at once, the click lasts the shortest click, as a mouse button's does.
  EXPECT_FALSE(m.input.PointerKeyChanged(PointerKey::Click, KeyAction::Release));
  EXPECT_EQ(m.pc.ReadMouse().Buttons, 1);
  m.pc.Spend(platform::input::MenuMouse::kShortestClickNs);
  EXPECT_EQ(m.pc.ReadMouse().Buttons, 0);
  // The game's keys at the same places move nothing: the pointer keys are the adapter's own.
  m.input.KeyChanged({0x4D, true}, KeyAction::Press);
  EXPECT_EQ(m.pc.ReadMouse().X, 328);
}

TEST(MenuPointer, APadStickMovesThePointerAndButton1Clicks) {
  Machine m;
  m.pc.MouseReset();
  m.input.SetMenuActive(true);
  m.input.StickChanged({100, 0, true, false});
  platform::MouseReading reading{};
  // The stick moves the pointer by the time that passes between reads, so the loop has to keep
  // reading. The check below asks only for more than 30 units of travel, not for an exact speed.
  for (int poll = 0; poll < 100; ++poll) {  // 100 ms of polls
    reading = m.pc.ReadMouse();
  }
  EXPECT_GT(reading.X, 350);
  EXPECT_EQ(reading.Y, 100);
  EXPECT_EQ(reading.Buttons, 1);
}

TEST(MenuPointer, OnlyAPressMadeWhileTheOptionsScreenRunsClicks) {
  const PointerKey enter = PointerKey::Click;
  {
    SCOPED_TRACE("Enter pressed on the options screen, released in the race");
    Machine m;
    m.input.SetMenuActive(true);
    m.input.PointerKeyChanged(enter, KeyAction::Press);
    EXPECT_EQ(m.pc.ReadMouse().Buttons, 1);
    m.input.SetMenuActive(false);
    EXPECT_EQ(m.pc.ReadMouse().Buttons, 0);
    m.input.PointerKeyChanged(enter, KeyAction::Release);
    m.input.SetMenuActive(true);
    EXPECT_EQ(m.pc.ReadMouse().Buttons, 0);
  }
  {
    SCOPED_TRACE("Enter held since the race, repeating");
    Machine m;
    m.input.PointerKeyChanged(enter, KeyAction::Press);
    m.input.SetMenuActive(true);
    m.input.PointerKeyChanged(enter, KeyAction::Repeat);
    EXPECT_EQ(m.pc.ReadMouse().Buttons, 0);
    m.input.PointerKeyChanged(enter, KeyAction::Release);
    m.input.PointerKeyChanged(enter, KeyAction::Press);
    EXPECT_EQ(m.pc.ReadMouse().Buttons, 1);
  }
  {
    SCOPED_TRACE("the pad's button 1 held since the race");
    Machine m;
    m.input.StickChanged({0, 0, true, false});
    m.input.SetMenuActive(true);
    m.input.StickChanged({0, 0, true, true});
    EXPECT_EQ(m.pc.ReadMouse().Buttons, 0);
    m.input.StickChanged({0, 0, false, true});
    m.input.StickChanged({0, 0, true, true});
    EXPECT_EQ(m.pc.ReadMouse().Buttons, 1);
  }
  {
    SCOPED_TRACE("the mouse's own button is the player's hand: it passes as it is");
    Machine m;
    m.input.MouseButtonsChanged(platform::kMouseLeft);
    m.input.SetMenuActive(true);
    EXPECT_EQ(m.pc.ReadMouse().Buttons, 1);
  }
}

TEST(MenuPointer, TheStickMovesThePointerOnlyForTheTimeTheScreenRuns) {
  Machine m;
  m.pc.MouseReset();
  m.input.StickChanged({100, 0, false, false});
  // Two seconds pass without a read. At the speed the pad test above requires, counting them would
  // carry the pointer hundreds of units; the bound of 321 allows one unit from the centre at 320.
  m.pc.Spend(2'000'000'000);  // a race with the stick held right, the mouse never read
  m.input.SetMenuActive(true);
  EXPECT_LE(m.pc.ReadMouse().X, 321);
}

// The latest keyboard byte the machine took, read at port 60h (with interrupts off, as the
// title scroll reads it).
std::uint8_t LatestScanByte(platform::Pc& pc) {
  return pc.In(0x60);
}

TEST(SkipClick, AClickOrThePadsButtonPressedOnAScreenSpaceSkipsHoldsSpace) {
  struct Case {
    const char* What;
    bool Replay;
    bool PadHeldBefore;
    bool ByPad;
    bool SpacePressed;
  };
  const Case cases[] = {
      {"a click", false, false, false, true},
      {"the pad's button 1", false, false, true, true},
      {"the pad's button held from the race", false, true, true, false},
      {"a click in a replay, whose recording holds its Space", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Machine m;
    m.pc.DisableInterrupts();
    if (c.Replay) {
      m.input.KeepMenuMouseOff();
    }
    if (c.PadHeldBefore) {
      m.input.StickChanged({0, 0, true, false});
    }
    m.input.SetSkipScreen(true);
    if (c.ByPad) {
      m.input.StickChanged({0, 0, true, false});
    } else {
      m.input.MouseButtonsChanged(platform::kMouseLeft);
    }
    m.pc.Spend(1'000'000);
    EXPECT_EQ(LatestScanByte(m.pc) == 0x39, c.SpacePressed);
    if (c.ByPad) {
      m.input.StickChanged({0, 0, false, false});
    } else {
      m.input.MouseButtonsChanged(0);
    }
    m.pc.Spend(1'000'000);
    EXPECT_EQ(LatestScanByte(m.pc) == 0xB9, c.SpacePressed);
  }
}

TEST(SkipClick, SpaceGoesWithTheButtonAndTheOptionsScreensClicksStayClicks) {
  Machine m;
  m.pc.DisableInterrupts();
  m.input.SetSkipScreen(true);
  m.input.MouseButtonsChanged(platform::kMouseLeft);
  m.pc.Spend(1'000'000);
  EXPECT_EQ(LatestScanByte(m.pc), 0x39);
  m.input.SetSkipScreen(false);
  m.pc.Spend(1'000'000);
  EXPECT_EQ(LatestScanByte(m.pc), 0x39);
  m.input.MouseButtonsChanged(0);
  m.pc.Spend(1'000'000);
  EXPECT_EQ(LatestScanByte(m.pc), 0xB9);
  m.input.SetMenuActive(true);
  m.input.MouseButtonsChanged(platform::kMouseLeft);
  m.pc.Spend(1'000'000);
  EXPECT_EQ(LatestScanByte(m.pc), 0xB9);
  EXPECT_EQ(m.pc.ReadMouse().Buttons, platform::kMouseLeft);
}

// Keeps what the tap saw, in order.
struct Recorder final : platform::input::InputTap {
  void Delivered(std::int64_t ns, const MachineInput& input) override {
    Times.push_back(ns);
    Inputs.push_back(input);
  }
  void AutopilotChanged(std::int64_t ns, bool on) override { Autopilot.emplace_back(ns, on); }
  void Settled(std::int64_t ns, const platform::MachineInputs&) override {
    SettledAt.push_back(ns);
  }
  std::vector<std::int64_t> Times;
  std::vector<std::int64_t> SettledAt;
  std::vector<std::pair<std::int64_t, bool>> Autopilot;
  std::vector<MachineInput> Inputs;
};

TEST(InputAdapter, EveryInputTheMachineTakesPassesTheTapWithItsTime) {
  Machine m(
      "at 5 key right down\nat 7 mouse 100 50 left\nat 9 joy 10 -20 b2\nat 10 autopilot on\n"
      "at 11 close\n");
  Recorder recorder;
  m.input.SetTap(&recorder);
  m.input.SetMenuActive(true);
  // Reading the mouse lets the machine's time run on, which brings the script's events in when
  // they are due. The loop has no other end than the CloseRequest thrown for the script's close at
  // 11 ms.
  EXPECT_THROW(
      for (;;) { m.pc.ReadMouse(); }, platform::CloseRequest);
  // The key, then the pointer step it makes on the options screen; the mouse and its buttons;
  // the stick; the close request.
  ASSERT_EQ(recorder.Inputs.size(), 6u);
  // std::get throws when the input is of another kind, so each of these lines checks the kind and
  // the order as well as the value.
  const auto& key = std::get<platform::input::KeyInput>(recorder.Inputs[0]);
  EXPECT_EQ(key.Code.MakeCode, 0x4D);
  EXPECT_TRUE(key.Code.Extended);
  // No MouseReset came first, so the pointer starts at X 0 and one step to the right takes it to
  // 8. The script's mouse line then sets X to 100 outright.
  EXPECT_EQ(std::get<platform::input::MouseMoveInput>(recorder.Inputs[1]).X, 8);
  EXPECT_EQ(std::get<platform::input::MouseMoveInput>(recorder.Inputs[2]).X, 100);
  EXPECT_EQ(std::get<platform::input::MouseButtonsInput>(recorder.Inputs[3]).Buttons, 1);
  EXPECT_EQ(std::get<platform::input::StickInput>(recorder.Inputs[4]).Stick.Y, -20);
  EXPECT_TRUE(std::holds_alternative<platform::input::CloseInput>(recorder.Inputs[5]));
  // Script milliseconds become nanoseconds, so 5 ms is 5'000'000. The times at 5 and 7 ms stand
  // twice because each of those script lines makes two inputs.
  const std::vector<std::int64_t> times = {5'000'000, 5'000'000, 7'000'000,
                                           7'000'000, 9'000'000, 11'000'000};
  EXPECT_EQ(recorder.Times, times);
  // The autopilot is no input of the machine's, but it drives: the tap sees it too.
  const std::vector<std::pair<std::int64_t, bool>> autopilot = {{10'000'000, true}};
  EXPECT_EQ(recorder.Autopilot, autopilot);
}

// The options screen ends at the poll that saw Enter's click, before time moves on: the click's
// release reaches the machine, and the tap, in the next poll and at its time, so that a replay
// of what the tap saw hands the click on to the poll that saw it and the release to the next.
TEST(InputAdapter, TheMenusEndLetsEntersClickGoAtTheNextPollNeverInBetween) {
  Machine m;
  Recorder recorder;
  m.input.SetTap(&recorder);
  m.input.SetMenuActive(true);
  m.input.PointerKeyChanged(PointerKey::Click, KeyAction::Press);
  EXPECT_EQ(m.pc.ReadMouse().Buttons, 1);
  const std::int64_t clickSeen = m.backend.Now();
  const std::size_t handedOn = recorder.Inputs.size();
  m.input.SetMenuActive(false);
  EXPECT_EQ(recorder.Inputs.size(), handedOn) << "nothing between two polls";
  EXPECT_EQ(recorder.SettledAt.back(), clickSeen);
  EXPECT_EQ(m.pc.ReadMouse().Buttons, 0);
  ASSERT_EQ(recorder.Inputs.size(), handedOn + 1);
  EXPECT_EQ(std::get<platform::input::MouseButtonsInput>(recorder.Inputs.back()).Buttons, 0);
  EXPECT_GT(recorder.Times.back(), clickSeen);
  EXPECT_EQ(recorder.SettledAt.back(), recorder.Times.back());
}

// An input that finds the machine as it would leave it gives the machine nothing: the tap (a
// recording) never sees it, and the adapter says so, so that no back end's wait ends for it (a
// replay of the recording would not stop there, and would part from it at its next check).
TEST(InputAdapter, AnInputThatChangesNothingInTheMachineIsNoneAndSaysSo) {
  using Step = std::function<bool(platform::input::InputAdapter&)>;
  struct Case {
    const char* What;
    Step Before;  // what the machine got already
    Step Input;
    bool Taken;
  };
  const auto mouse = [](int x, int y) -> Step {
    return [x, y](platform::input::InputAdapter& input) { return input.MouseMoved(x, y); };
  };
  const auto buttons = [](std::uint8_t held) -> Step {
    return [held](platform::input::InputAdapter& input) { return input.MouseButtonsChanged(held); };
  };
  const auto stick = [](platform::StickState state) -> Step {
    return [state](platform::input::InputAdapter& input) { return input.StickChanged(state); };
  };
  const auto enterHeld = [](platform::input::InputAdapter& input) {
    input.SetMenuActive(true);
    return input.PointerKeyChanged(PointerKey::Click, KeyAction::Press);
  };
  const auto pointerKey = [](PointerKey key) -> Step {
    return [key](platform::input::InputAdapter& input) {
      return input.PointerKeyChanged(key, KeyAction::Press);
    };
  };
  const auto atRightEdge = [](platform::input::InputAdapter& input) {
    input.SetMenuActive(true);
    return input.MouseMoved(639, 100);
  };
  const Case cases[] = {
      {"the mouse moved to where the pointer is", mouse(300, 60), mouse(300, 60), false},
      {"the mouse moved past the corner the pointer stands in", mouse(639, 199), mouse(700, 250),
       false},
      {"the mouse moved", mouse(300, 60), mouse(301, 60), true},
      {"a click while Enter's click holds the button", enterHeld, buttons(platform::kMouseLeft),
       false},
      {"the right button while Enter holds the left", enterHeld, buttons(platform::kMouseRight),
       true},
      {"a button let go that the machine never had", buttons(0), buttons(0), false},
      {"the stick where it stands", stick({40, -40, true, false}), stick({40, -40, true, false}),
       false},
      {"the stick pushed on past full", stick({100, -100, false, false}),
       stick({130, -250, false, false}), false},
      {"the stick's second button", stick({100, -100, false, false}),
       stick({100, -100, false, true}), true},
      {"a pointer key against the screen's edge", atRightEdge, pointerKey(PointerKey::Right),
       false},
      {"a pointer key away from it", atRightEdge, pointerKey(PointerKey::Left), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Machine m;
    m.pc.MouseReset();
    Recorder recorder;
    m.input.SetTap(&recorder);
    c.Before(m.input);
    const std::size_t before = recorder.Inputs.size();
    EXPECT_EQ(c.Input(m.input), c.Taken);
    EXPECT_EQ(recorder.Inputs.size() > before, c.Taken);
  }
}

TEST(InputAdapter, AnswersTheTestAidsAndPassesPicturesThrough) {
  Machine m;
  EXPECT_FALSE(m.input.Autopilot());
  m.input.AutopilotChanged(true);
  EXPECT_TRUE(m.input.Autopilot());
  std::ostringstream dump;
  m.input.DumpState(dump, 1234);
  EXPECT_EQ(dump.str(), "{\"ms\": 1234}\n");
  m.pc.SetVideoMode(0x13);
  // The pixel is written to the machine's screen and read back from the frame the adapter
  // composes, so the two must agree on the position as well as the colour. Mode 0x13 is a graphics
  // mode, hence no TextMode.
  m.pc.Screen()[5] = 7;
  platform::Frame frame;
  m.input.ComposeFrame(frame);
  EXPECT_FALSE(frame.TextMode);
  EXPECT_EQ(frame.Pixels[5], 7);
}

}  // namespace
