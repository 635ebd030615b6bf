// The plug between the emulated PC and the machine it runs on: a clock, input, a picture to
// show and a square wave to play. Back ends implement Backend; a back end hands what arrived to
// MachineInputs. In the game that is the input adapter (platform/input), which passes the
// machine's own inputs on to the PC model, itself a MachineInputs.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace platform {

// A physical key by its PC set-1 make code; extended keys (the grey cursor keys) are sent
// with an E0h prefix byte.
struct Key {
  std::uint8_t MakeCode = 0;
  bool Extended = false;
};

enum class KeyAction { Press, Repeat, Release };

struct Rgb {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  bool operator==(const Rgb&) const = default;
};

// What the monitor shows: a 320x200 indexed picture and its colours (8 bits a component), or in
// text mode the 80x25 cells.
struct Frame {
  bool TextMode = false;
  Image Pixels{};
  std::array<Rgb, 256> Colours{};
  std::array<std::uint8_t, 4000> Text{};  // character, attribute per cell, 160 bytes a row
};

// The stick of the game port: each axis -100 (left or forward) .. 100, 0 centred.
struct StickState {
  int X = 0;
  int Y = 0;
  bool Button1 = false;
  bool Button2 = false;
  bool operator==(const StickState&) const = default;
};

// The keys that work the options screen's pointer without a mouse: the port's, not the
// machine's (the input adapter answers them).
enum class PointerKey : std::uint8_t { Up, Down, Left, Right, Click };
struct Overlay;  // platform/Overlay.h

inline constexpr std::uint8_t kMouseLeft = 1;
inline constexpr std::uint8_t kMouseRight = 2;

// What the machine offers a back end. Called only from inside Backend::WaitUntil and
// Backend::Poll, that is from the game's own thread at its poll points.
class MachineInputs {
 public:
  virtual ~MachineInputs() = default;
  // Each input below but a key and the close answers true when it gave the machine an input:
  // only then has a back end's wait something to end for, as a recording holds only what the
  // machine got and its replay stops only there. A key always reaches the machine.
  virtual void KeyChanged(Key key, KeyAction action) = 0;
  // Position in the mouse driver's mode-13h coordinates, x 0..639, y 0..199; where the pointer
  // is already gives nothing.
  virtual bool MouseMoved(int x, int y) = 0;
  // The buttons as they now are; the buttons the machine holds already give nothing.
  virtual bool MouseButtonsChanged(std::uint8_t buttons) = 0;
  // The stick as it now is; where the machine's stick stands already gives nothing.
  virtual bool StickChanged(const StickState& stick) = 0;
  // The window's close request: the game shuts down from wherever it is.
  virtual void CloseRequested() = 0;
  // The picture the monitor shows at this moment.
  virtual void ComposeFrame(Frame& frame) const = 0;
  // A pointer key went down, repeated or up; the bare PC model has none and ignores them. True
  // when it gave the machine an input (moved the pointer or changed its buttons).
  virtual bool PointerKeyChanged(PointerKey, KeyAction) { return false; }
  // Test aids, answered by the input adapter; the bare PC model has none and ignores them.
  // Car 0 driven by the computer driver while on:
  virtual void AutopilotChanged(bool) {}
  // A JSON description of the game at this moment (time in ms given by the back end):
  virtual void DumpState(std::ostream&, std::int64_t) const {}
  // The road ahead of the player's car, for a test that drives (no part of the state dump):
  virtual void DumpRoadAhead(std::ostream&) const {}
  // The port's layer over the picture (the lap board while `boardWanted`, a race's summary):
  // false when there is none at this moment.
  virtual bool ComposeOverlay(bool /*boardWanted*/, Overlay&) const { return false; }
  // The player's lap times of the race under way or last run, one line each:
  virtual void WriteLaps(std::ostream&) const {}
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Emulated time in nanoseconds since start; stands still while the back end is paused.
  virtual std::int64_t Now() = 0;
  // The game waits for something that can only happen at `deadline` or later, or for input:
  // returns at `deadline` at the latest, earlier when input arrived (handed to `machine`).
  virtual void WaitUntil(std::int64_t deadline, MachineInputs& machine) = 0;
  // The game polls without waiting (a mouse read): time moves on a little, input is handed on.
  virtual void Poll(MachineInputs& machine) = 0;
  // A display refresh is due: the back end may take the picture from `machine`.
  virtual void Refresh(const MachineInputs& machine) = 0;
  // Speaker: `on` when both gate bits of port 61h are set; the note is 1193180 / divisor Hz.
  virtual void SpeakerChanged(bool on, std::uint16_t divisor) = 0;
  // The process ends: text-mode rows to show, already trimmed, blank rows left out.
  virtual void Finish(const std::vector<std::string>& textRows, int exitCode) = 0;
  // A race driven by the joystick began (true) or ended (false): a back end that can say so
  // tells the player when no pad is there to drive it. The machine never calls it; the game's
  // main routine does, through the input adapter.
  virtual void JoystickRaceChanged(bool) {}
};

}  // namespace platform
