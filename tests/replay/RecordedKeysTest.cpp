// Keys as a recording writes them and as a replay reads them back: every make and break code,
// with the extended keys' e0 prefix kept, comes back as the same key and direction.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"
#include "platform/input/MachineInput.h"
#include "platform/replay/Recorder.h"

namespace {

using platform::Key;
using platform::KeyAction;
using platform::headless::ScriptAction;
using platform::headless::ScriptEvent;

TEST(RecordedKeys, MakeAndBreakCodesOfPlainAndExtendedKeysReadBackAsTheyWereDelivered) {
  struct Case {
    Key Code;
    KeyAction Action;
  };
  const std::vector<Case> delivered = {
      {{0x48, false}, KeyAction::Press},    // keypad 8
      {{0x48, true}, KeyAction::Press},     // cursor up: e0 48
      {{0x48, true}, KeyAction::Release},   // e0 c8
      {{0x4E, false}, KeyAction::Press},    // keypad +
      {{0x1C, true}, KeyAction::Press},     // keypad Enter: e0 1c
      {{0x1C, false}, KeyAction::Release},  // Enter let go: 9c
  };
  const std::string path = "keys.txt";
  {
    platform::headless::HeadlessBackend headless;
    platform::replay::Recorder recorder(headless, path, "options 1 1 keyboard 0",
                                        "data 1 0000000000000001");
    std::int64_t ns = 1'000'000;
    for (const Case& c : delivered) {
      recorder.Delivered(ns, platform::input::KeyInput{c.Code, c.Action});
      ns += 1'000'000;
    }
  }
  std::ifstream in(path);
  std::vector<ScriptEvent> keys;
  for (const ScriptEvent& event : platform::headless::ParseScript(in, path)) {
    if (event.Action == ScriptAction::Key) {
      keys.push_back(event);
    }
  }
  ASSERT_EQ(keys.size(), delivered.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].KeyPressed.MakeCode, delivered[i].Code.MakeCode) << i;
    EXPECT_EQ(keys[i].KeyPressed.Extended, delivered[i].Code.Extended) << i;
    EXPECT_EQ(keys[i].Down, delivered[i].Action == KeyAction::Press) << i;
  }
}

}  // namespace
