// The headless run's script: timed inputs and observations, one per line.
//
//   at T key NAME down|up      at T mouse X Y BUTTONS     at T joy X Y [b1] [b2]
//   at T shot PATH             at T dump PATH             at T close
//   at T autopilot on|off      at T laps PATH  (the player's lap times so far, as --verify
//                                               prints them)
//
// and the lines of a recording, inputs as the machine received them:
//
//   at T scan [e0] XX          a keyboard byte in hex: a make code, or with bit 7 a break code
//   at T buttons BUTTONS       the mouse buttons alone
//   at T check STATE PICTURE   the hashes of the game's state and of the picture (16 hex digits
//                              each), compared when the clock first reaches T
//   at 0 recorded              the inputs are the machine's own (no menu pointer from keys)
//   at 0 options CIRCUIT LEVEL keyboard|joystick PACING   the options screen's starting choices
//   at 0 data SIZE HASH        the Data.Dat it was made with: its size in bytes and the hash of
//                              its bytes (16 hex digits), compared before the game starts
//   at 0 build VERSION STAMP   the game that made it: its version and the hash of the sources
//                              that decide its behaviour (16 hex digits)
//
// T is virtual milliseconds since start, at most kLatestScriptMs, with up to six decimals
// (nanoseconds); '#' starts a comment; blank lines are ignored.
#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace platform::headless {

enum class ScriptAction {
  Key,
  Mouse,
  Joy,
  Shot,
  Dump,
  Close,
  Autopilot,
  Buttons,
  Check,
  Recorded,
  Options,
  Data,
  Laps,
  Build,
};

// The latest virtual time a script or a run's time limit may name: 10^9 ms, eleven and a half
// days, far past any race and far inside what the clock's nanoseconds hold.
inline constexpr std::int64_t kLatestScriptMs = 1'000'000'000;

// The Data.Dat a recording was made with: its size in bytes and the FNV-1a hash of its bytes.
struct DataStamp {
  std::uint64_t Size = 0;
  std::uint64_t Hash = 0;
  bool operator==(const DataStamp&) const = default;
};

// The game a recording was made with: its version and the stamp of its behaviour.
struct BuildStamp {
  std::string Version;
  std::uint64_t Behaviour = 0;
  bool operator==(const BuildStamp&) const = default;
};

struct ScriptEvent {
  std::int64_t Ms = 0;
  std::int64_t SubMsNs = 0;  // 0..999999, the nanoseconds past Ms
  ScriptAction Action = ScriptAction::Close;
  Key KeyPressed{};
  // A key line: the player's key at KeyPressed's place, which the game sees as PlayerKeys.h says
  // and which also works the options screen's pointer; a scan line gives the machine its byte.
  bool PlayerKey = false;
  bool Down = false;  // key down, autopilot on
  int X = 0;          // mouse or stick
  int Y = 0;
  std::uint8_t Buttons = 0;       // mouse buttons, or stick buttons 1 and 2 in bits 0 and 1
  std::string Path;               // shot, dump, laps; for data and build the line's "FILE:LINE"
  std::uint64_t StateHash = 0;    // check
  std::uint64_t PictureHash = 0;  // check
  DataStamp Data;                 // data
  BuildStamp Build;               // build
  // Options: X the circuit 1..6, Y the level 1..3, Down keyboard control, Buttons the pacing.

  std::int64_t TimeNs() const { return Ms * 1'000'000 + SubMsNs; }
};

// A time as a script writes it: milliseconds with six decimals.
std::string ScriptTime(std::int64_t ns);

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses a script; events come back in time order (lines of the same time in file order).
// A bad line throws ScriptError naming `sourceName`, the line number and what is wrong.
std::vector<ScriptEvent> ParseScript(std::istream& in, const std::string& sourceName);

// A key by its script name: esc space enter up down left right kp_plus kp_minus kp2 kp4 kp6
// kp8 f1..f10 a..z semicolon, or a make code 0xNN. False when the name is unknown. A `key` line
// presses the player's key at that place: E and D shift, as keypad + and keypad - do
// (host/PlayerKeys.h); a `scan` line gives the machine its byte as it is.
bool KeyByName(const std::string& name, Key& key);

}  // namespace platform::headless
