// The headless script: its lines, its key names and its errors.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/Script.h"

namespace {

using platform::headless::ParseScript;
using platform::headless::ScriptAction;
using platform::headless::ScriptError;

// Runs text through ParseScript under the name test.script, which is why error messages and the
// data event's Path begin with it. A ScriptError passes through to the caller.
std::vector<platform::headless::ScriptEvent> Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseScript(in, "test.script");
}

// The lines are out of order on purpose, so the indices below are positions after sorting by time,
// not places in the text. The two lines at 100 keep their order in the text: mouse comes first,
// then joy.
TEST(Script, ReadsEveryActionInTimeOrder) {
  const auto events = Parse(
      "# a comment\n\n"
      "at 500 key up down\n"
      "at 100 mouse 639 199 both\n"
      "at 100 joy -100 50 b2\n"
      "at 700 shot /tmp/a.png  # trailing comment\n"
      "at 800 dump /tmp/a.json\n"
      "at 900 autopilot on\n"
      "at 1000000000 close\n");
  // The comment line and the blank line give no event. The check is fatal because the indexing
  // below needs all seven.
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[0].Action, ScriptAction::Mouse);
  // Buttons is a bit mask: right alone is 2, so both gives 1 + 2 = 3.
  EXPECT_EQ(events[0].Buttons, 3);
  EXPECT_EQ(events[1].Action, ScriptAction::Joy);
  EXPECT_EQ(events[1].X, -100);
  EXPECT_EQ(events[1].Buttons, 2);
  EXPECT_EQ(events[2].Action, ScriptAction::Key);
  // In "key up down" the first word names the key and the second says it is pressed. The arrow
  // shares make code 0x48 with kp8, so only Extended tells them apart.
  EXPECT_EQ(events[2].KeyPressed.MakeCode, 0x48);
  EXPECT_TRUE(events[2].KeyPressed.Extended);
  // The trailing comment goes, and so do the two spaces before it.
  EXPECT_EQ(events[3].Path, "/tmp/a.png");
  EXPECT_TRUE(events[5].Down);
  EXPECT_EQ(events[4].Action, ScriptAction::Dump);
  // This is the latest time accepted; one nanosecond more is refused in the bad-line test.
  EXPECT_EQ(events[6].Ms, 1000000000);
}

// Times are milliseconds with up to six decimals, so the last decimal is one nanosecond. The two
// scan lines are swapped in the text to show that sorting sees that difference.
TEST(Script, ReadsARecordingsLinesToTheNanosecond) {
  const auto events = Parse(
      "at 0 recorded\n"
      "at 0 options 4 2 joystick 1\n"
      "at 12.000002 scan e0 c8\n"
      "at 12.000001 scan 39\n"
      "at 12.5 buttons right\n"
      "at 1000.25 check 0123456789abcdef FEDCBA9876543210\n"
      "at 2000 data 18446744073709551615 00000000000000fF\n");
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[0].Action, ScriptAction::Recorded);
  EXPECT_EQ(events[1].Action, ScriptAction::Options);
  EXPECT_EQ(events[1].X, 4);
  EXPECT_EQ(events[1].Y, 2);
  // The word joystick leaves Down false, and the number after it lands in Buttons.
  EXPECT_FALSE(events[1].Down);
  EXPECT_EQ(events[1].Buttons, 1);
  EXPECT_EQ(events[6].Action, ScriptAction::Data);
  // The size is the largest 64-bit value, and the hash digits may mix upper and lower case.
  EXPECT_EQ(events[6].Data, (platform::headless::DataStamp{UINT64_MAX, 0xff}));
  // A data event keeps its script name and line number in Path; here it is the seventh line.
  EXPECT_EQ(events[6].Path, "test.script:7");
  // The make code of space, then the break code of extended up: in time order, a nanosecond apart.
  EXPECT_EQ(events[2].TimeNs(), 12'000'001);
  EXPECT_EQ(events[2].KeyPressed.MakeCode, 0x39);
  EXPECT_TRUE(events[2].Down);
  EXPECT_EQ(events[3].TimeNs(), 12'000'002);
  // The byte c8 is 0x48 with its top bit set, which marks a release; the e0 before it sets
  // Extended.
  EXPECT_EQ(events[3].KeyPressed.MakeCode, 0x48);
  EXPECT_TRUE(events[3].KeyPressed.Extended);
  EXPECT_FALSE(events[3].Down);
  // Decimals count from the left, so .5 is 500'000 ns and not 5.
  EXPECT_EQ(events[4].TimeNs(), 12'500'000);
  EXPECT_EQ(events[4].Buttons, 2);
  EXPECT_EQ(events[5].TimeNs(), 1'000'250'000);
  EXPECT_EQ(events[5].StateHash, 0x0123456789ABCDEFu);
  EXPECT_EQ(events[5].PictureHash, 0xFEDCBA9876543210u);
  // ScriptTime pads to six decimals, so 1000.25 comes back with its zeros.
  EXPECT_EQ(platform::headless::ScriptTime(events[5].TimeNs()), "1000.250000");
}

TEST(Script, NamesKeysByTheirMakeCodes) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"esc", 0x01},       {"q", 0x10},       {"w", 0x11},        {"r", 0x13},   {"s", 0x1F},
      {"semicolon", 0x27}, {"a", 0x1E},       {"z", 0x2C},        {"m", 0x32},   {"f1", 0x3B},
      {"f10", 0x44},       {"kp_plus", 0x4E}, {"kp_minus", 0x4A}, {"kp8", 0x48}, {"0x39", 0x39}};
  // A name can also be a hexadecimal make code, as 0x39 shows. The key is new on each turn, so no
  // result carries over from the name before.
  for (const auto& [name, code] : cases) {
    platform::Key key;
    ASSERT_TRUE(platform::headless::KeyByName(name, key)) << name;
    EXPECT_EQ(key.MakeCode, code) << name;
    EXPECT_FALSE(key.Extended) << name;
  }
}

TEST(Script, RefusesABadLineNamingItsNumber) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"at x key esc down", "test.script:1: expected 'at T ACTION"},
      {"at 5 key foo down", "test.script:1: unknown key 'foo'"},
      {"\nat 5 key esc sideways", "test.script:2: expected 'key NAME down|up'"},
      {"at 5 mouse 640 0 none", "test.script:1: mouse X must be 0..639"},
      {"at 5 joy 0 101", "test.script:1: joy Y must be -100..100"},
      {"at 5 fly", "test.script:1: unknown action 'fly'"},
      {"at 5 key f11 down", "test.script:1: unknown key 'f11'"},
      {"at 1000000001 close", "test.script:1: time 1000000001 ms is past the latest"},
      {"at 1000000000.000001 close",
       "test.script:1: time 1000000000.000001 ms is past the latest"},
      {"at 99999999999999999999 close", "test.script:1: expected 'at T ACTION"},
      {"at 5 close now", "test.script:1: 'close' takes nothing more"},
      {"at 5 shot", "test.script:1: expected 'shot PATH'"},
      {"at 5 autopilot maybe", "test.script:1: expected 'autopilot on|off'"},
      {"at 5 joy 0 0 b3", "test.script:1: joy buttons are b1 and b2, not 'b3'"},
      {"at 5 mouse 0 0 middle", "test.script:1: mouse buttons must be none"},
      {"at 5.1234567 close", "test.script:1: a time has at most six decimals"},
      {"at 5. close", "test.script:1: a time has at most six decimals"},
      {"at 5.-1 close", "test.script:1: a time has at most six decimals"},
      {"at 5 scan 80", "test.script:1: a scan code is two hex digits"},
      {"at 5 scan 1c8", "test.script:1: a scan code is two hex digits"},
      {"at 5 scan e1 48", "test.script:1: expected 'scan [e0] XX'"},
      {"at 5 buttons middle", "test.script:1: mouse buttons must be none"},
      {"at 5 check 0123 4567", "test.script:1: a check's hash is 16 hex digits"},
      {"at 5 check 0123456789abcdeg 0123456789abcdef", "test.script:1: a check's hash is 16"},
      {"at 5 check 0123456789abcdef", "test.script:1: expected 'check STATE PICTURE'"},
      {"at 5 options 7 1 keyboard 0", "test.script:1: circuit must be 1..6"},
      {"at 5 options 1 1 mouse 0", "test.script:1: expected 'options CIRCUIT LEVEL"},
      {"at 0 data 12", "test.script:1: expected 'data SIZE HASH'"},
      {"at 0 data -1 0123456789abcdef", "test.script:1: the data's size is a number of bytes"},
      {"at 0 data 18446744073709551616 0123456789abcdef",
       "test.script:1: the data's size is a number of bytes"},
      {"at 0 data 12 0123456789abcde", "test.script:1: the data's hash is 16 hex digits"}};
  for (const auto& [text, message] : cases) {
    try {
      Parse(text);
      // Reached only when Parse did not throw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const ScriptError& error) {
      // Searching backwards from position 0 can match only at the start, so this tests a prefix
      // and lets the message run on.
      EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
    }
  }
}

}  // namespace
