// The headless run's script: timed inputs and observations, one per line.
//
//   at T key NAME down|up      at T mouse X Y BUTTONS     at T joy X Y [b1] [b2]
//   at T shot PATH             at T dump PATH             at T close
//   at T autopilot on|off
//
// T is virtual milliseconds since start, at most kLatestScriptMs; '#' starts a comment; blank
// lines are ignored.
#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace platform::headless {

enum class ScriptAction { Key, Mouse, Joy, Shot, Dump, Close, Autopilot };

// The latest virtual time a script or a run's time limit may name: 10^9 ms, eleven and a half
// days, far past any race and far inside what the clock's nanoseconds hold.
inline constexpr std::int64_t kLatestScriptMs = 1'000'000'000;

struct ScriptEvent {
  std::int64_t Ms = 0;
  ScriptAction Action = ScriptAction::Close;
  Key KeyPressed{};
  bool Down = false;  // key down, autopilot on
  int X = 0;          // mouse or stick
  int Y = 0;
  std::uint8_t Buttons = 0;  // mouse buttons, or stick buttons 1 and 2 in bits 0 and 1
  std::string Path;          // shot, dump
};

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses a script; events come back in time order (lines of the same time in file order).
// A bad line throws ScriptError naming `sourceName`, the line number and what is wrong.
std::vector<ScriptEvent> ParseScript(std::istream& in, const std::string& sourceName);

// A key by its script name: esc space enter up down left right kp_plus kp_minus kp2 kp4 kp6
// kp8 f1..f10 a..z semicolon, or a make code 0xNN. False when the name is unknown.
bool KeyByName(const std::string& name, Key& key);

}  // namespace platform::headless
