// One input on its way to the emulated PC, as a value: what a recorder keeps and a replay hands
// back. Back-end neutral: keys by their set-1 make codes, the mouse in driver coordinates.
#pragma once

#include <cstdint>
#include <variant>

#include "platform/Backend.h"

namespace platform::input {

struct KeyInput {
  Key Code;
  KeyAction Action = KeyAction::Press;
};

struct MouseMoveInput {
  int X = 0;  // driver coordinates, 0..639 (the machine clamps)
  int Y = 0;  // 0..199
};

struct MouseButtonsInput {
  std::uint8_t Buttons = 0;  // kMouseLeft | kMouseRight
};

struct StickInput {
  StickState Stick;
};

// The window's close request.
struct CloseInput {};

using MachineInput =
    std::variant<KeyInput, MouseMoveInput, MouseButtonsInput, StickInput, CloseInput>;

// Hands one input to `machine`; true when it gave the machine something (MachineInputs).
bool Apply(const MachineInput& input, MachineInputs& machine);

// Sees every input the machine receives, as the machine takes it: only those that gave it
// something (a pointer moved to where it is, or a button held already, are no input). `ns` is
// the emulated time of its arrival: the back end's clock, which the machine catches up with at
// once.
class InputTap {
 public:
  virtual ~InputTap() = default;
  virtual void Delivered(std::int64_t ns, const MachineInput& input) = 0;
  // The autopilot test aid switched at `ns`: not the machine's input, but it drives car 0.
  virtual void AutopilotChanged(std::int64_t ns, bool on) = 0;
  // A wait or poll of the machine ends at `ns` with every input of it handed on: `machine`
  // holds what the game goes on with, as a replay's machine holds it once that moment's inputs
  // are in.
  virtual void Settled(std::int64_t ns, const MachineInputs& machine) = 0;
};

}  // namespace platform::input
