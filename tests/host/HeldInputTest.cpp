// The keys and mouse buttons on their way from a real-time back end to the machine: what
// reaches it, and that each call says true only when the machine got something, so that no
// wait ends for the rest.
#include "platform/host/HeldInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform::host {
namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr Key kSpace{0x39, false};

// Writes down what it got; its buttons as the machine holds them, so that buttons it holds
// already give it nothing.
class Machine final : public MachineInputs {
 public:
  void KeyChanged(Key key, KeyAction action) override {
    Got.push_back(std::string(action == KeyAction::Release ? "up " : "down ") +
                  std::to_string(key.MakeCode));
  }
  bool MouseMoved(int, int) override { return false; }
  bool MouseButtonsChanged(std::uint8_t buttons) override {
    const bool changed = (buttons | HeldByKeys) != (Buttons | HeldByKeys);
    Buttons = buttons;
    if (changed) {
      Got.push_back("buttons " + std::to_string(buttons | HeldByKeys));
    }
    return changed;
  }
  bool StickChanged(const StickState&) override { return false; }
  bool PointerKeyChanged(PointerKey, KeyAction action) override {
    Got.push_back(action == KeyAction::Release ? "pointer up" : "pointer down");
    return true;
  }
  void CloseRequested() override {}
  void ComposeFrame(Frame&) const override {}

  std::uint8_t HeldByKeys = 0;  // the left button held by the options screen's click key
  std::uint8_t Buttons = 0;
  std::vector<std::string> Got;
};

TEST(HeldInput, OnlyWhatReachesTheMachineEndsAWait) {
  using Step = std::function<bool(HeldInput&, Machine&)>;
  const auto key = [](bool down, bool paused, std::int64_t ms) -> Step {
    return [=](HeldInput& held, Machine& machine) {
      return held.KeyChanged(kSpace, down, false, paused, ms * kMs, machine);
    };
  };
  const auto click = [](bool down, std::int64_t ms) -> Step {
    return [=](HeldInput& held, Machine& machine) {
      return held.ButtonChanged(kMouseLeft, down, false, ms * kMs, DriverPoint{10, 10}, machine);
    };
  };
  const auto due = [](std::int64_t ms) -> Step {
    return [=](HeldInput& held, Machine& machine) { return held.HandOnDue(ms * kMs, machine); };
  };
  const auto pointerKey = [](bool down, bool paused) -> Step {
    return [=](HeldInput&, Machine& machine) {
      return HeldInput::PointerKeyChanged(PointerKey::Left, down, false, paused, machine);
    };
  };
  const Step focusLost = [](HeldInput& held, Machine& machine) {
    return held.ReleaseKeys(machine);
  };
  struct Case {
    const char* What;
    std::uint8_t HeldByKeys;
    std::vector<Step> Steps;
    std::vector<bool> Answers;
    std::vector<std::string> Got;
  };
  const Case cases[] = {
      {"a key let go that was never pressed", 0, {key(false, false, 0)}, {false}, {}},
      {"a key pressed while paused, let go after",
       0,
       {key(true, true, 0), key(false, false, 100)},
       {false, false},
       {}},
      {"a key held, let go while paused",
       0,
       {key(true, false, 0), key(false, true, 100)},
       {true, true},
       {"down 57", "up 57"}},
      {"a pointer key pressed while paused, let go while paused",
       0,
       {pointerKey(true, true), pointerKey(false, true)},
       {false, true},
       {"pointer up"}},
      {"the focus lost with no key held", 0, {focusLost}, {false}, {}},
      {"the focus lost with a key held",
       0,
       {key(true, false, 0), focusLost},
       {true, true},
       {"down 57", "up 57"}},
      {"a quick click, its release kept for the shortest hold",
       0,
       {click(true, 0), click(false, 10), due(49), due(50)},
       {true, false, false, true},
       {"buttons 1", "buttons 0"}},
      {"a quick click while the click key holds the button",
       kMouseLeft,
       {click(true, 0), click(false, 10), due(50)},
       {false, false, false},
       {}},
      {"the focus lost within a quick click: the click still lets go",
       0,
       {click(true, 0), click(false, 10), focusLost, due(50)},
       {true, false, false, true},
       {"buttons 1", "buttons 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    HeldInput held;
    Machine machine;
    machine.HeldByKeys = c.HeldByKeys;
    std::vector<bool> answers;
    for (const Step& step : c.Steps) {
      answers.push_back(step(held, machine));
    }
    EXPECT_EQ(answers, c.Answers);
    EXPECT_EQ(machine.Got, c.Got);
  }
}

}  // namespace
}  // namespace platform::host
