// The input adapter: on the options screen the cursor keys, Enter and a pad work the mouse;
// every input reaches the machine through the one point a tap sees; the test aids.
#include "platform/input/InputAdapter.h"

#include <gtest/gtest.h>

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

struct Machine {
  explicit Machine(const std::string& script = "") : backend(Script(script)) {}
  platform::headless::HeadlessBackend backend;
  platform::input::InputAdapter input{backend, pc};
  platform::Pc pc{input};
};

TEST(MenuPointer, CursorKeysMoveTheMouseAndEnterClicksOnlyOnTheOptionsScreen) {
  Machine m;
  m.pc.MouseReset();
  m.input.KeyChanged({0x4D, true}, KeyAction::Press);
  EXPECT_EQ(m.pc.ReadMouse().X, 320);
  m.input.SetMenuActive(true);
  m.input.KeyChanged({0x4D, true}, KeyAction::Press);
  m.input.KeyChanged({0x50, false}, KeyAction::Repeat);
  m.input.KeyChanged({0x1C, false}, KeyAction::Press);
  const platform::MouseReading reading = m.pc.ReadMouse();
  EXPECT_EQ(reading.X, 328);
  EXPECT_EQ(reading.Y, 104);
  EXPECT_EQ(reading.Buttons, 1);
  m.input.KeyChanged({0x1C, false}, KeyAction::Release);
  EXPECT_EQ(m.pc.ReadMouse().Buttons, 0);
}

TEST(MenuPointer, APadStickMovesThePointerAndButton1Clicks) {
  Machine m;
  m.pc.MouseReset();
  m.input.SetMenuActive(true);
  m.input.StickChanged({100, 0, true, false});
  platform::MouseReading reading{};
  for (int poll = 0; poll < 100; ++poll) {  // 100 ms of polls
    reading = m.pc.ReadMouse();
  }
  EXPECT_GT(reading.X, 350);
  EXPECT_EQ(reading.Y, 100);
  EXPECT_EQ(reading.Buttons, 1);
}

TEST(MenuPointer, OnlyAPressMadeWhileTheOptionsScreenRunsClicks) {
  const platform::Key enter{0x1C, false};
  {
    SCOPED_TRACE("Enter pressed on the options screen, released in the race");
    Machine m;
    m.input.SetMenuActive(true);
    m.input.KeyChanged(enter, KeyAction::Press);
    EXPECT_EQ(m.pc.ReadMouse().Buttons, 1);
    m.input.SetMenuActive(false);
    EXPECT_EQ(m.pc.ReadMouse().Buttons, 0);
    m.input.KeyChanged(enter, KeyAction::Release);
    m.input.SetMenuActive(true);
    EXPECT_EQ(m.pc.ReadMouse().Buttons, 0);
  }
  {
    SCOPED_TRACE("Enter held since the race, repeating");
    Machine m;
    m.input.KeyChanged(enter, KeyAction::Press);
    m.input.SetMenuActive(true);
    m.input.KeyChanged(enter, KeyAction::Repeat);
    EXPECT_EQ(m.pc.ReadMouse().Buttons, 0);
    m.input.KeyChanged(enter, KeyAction::Release);
    m.input.KeyChanged(enter, KeyAction::Press);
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
  m.pc.Spend(2'000'000'000);  // a race with the stick held right, the mouse never read
  m.input.SetMenuActive(true);
  EXPECT_LE(m.pc.ReadMouse().X, 321);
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
  EXPECT_THROW(
      for (;;) { m.pc.ReadMouse(); }, platform::CloseRequest);
  // The key, then the pointer step it makes on the options screen; the mouse and its buttons;
  // the stick; the close request.
  ASSERT_EQ(recorder.Inputs.size(), 6u);
  const auto& key = std::get<platform::input::KeyInput>(recorder.Inputs[0]);
  EXPECT_EQ(key.Code.MakeCode, 0x4D);
  EXPECT_TRUE(key.Code.Extended);
  EXPECT_EQ(std::get<platform::input::MouseMoveInput>(recorder.Inputs[1]).X, 8);
  EXPECT_EQ(std::get<platform::input::MouseMoveInput>(recorder.Inputs[2]).X, 100);
  EXPECT_EQ(std::get<platform::input::MouseButtonsInput>(recorder.Inputs[3]).Buttons, 1);
  EXPECT_EQ(std::get<platform::input::StickInput>(recorder.Inputs[4]).Stick.Y, -20);
  EXPECT_TRUE(std::holds_alternative<platform::input::CloseInput>(recorder.Inputs[5]));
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
  m.input.KeyChanged({0x1C, false}, KeyAction::Press);
  EXPECT_EQ(m.pc.ReadMouse().Buttons, 1);
  const std::int64_t clickSeen = m.backend.Now();
  m.input.SetMenuActive(false);
  ASSERT_EQ(recorder.Inputs.size(), 2u);  // the key and the click, nothing more yet
  EXPECT_EQ(recorder.SettledAt.back(), clickSeen);
  EXPECT_EQ(m.pc.ReadMouse().Buttons, 0);
  ASSERT_EQ(recorder.Inputs.size(), 3u);
  EXPECT_EQ(std::get<platform::input::MouseButtonsInput>(recorder.Inputs[2]).Buttons, 0);
  EXPECT_GT(recorder.Times[2], clickSeen);
  EXPECT_EQ(recorder.SettledAt.back(), recorder.Times[2]);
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
  m.pc.Screen()[5] = 7;
  platform::Frame frame;
  m.input.ComposeFrame(frame);
  EXPECT_FALSE(frame.TextMode);
  EXPECT_EQ(frame.Pixels[5], 7);
}

}  // namespace
