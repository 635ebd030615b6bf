// Handing an input value to the machine.
#include "platform/input/MachineInput.h"

namespace platform::input {

bool Apply(const MachineInput& input, MachineInputs& machine) {
  struct Visitor {
    MachineInputs& machine;
    bool operator()(const KeyInput& key) const {
      machine.KeyChanged(key.Code, key.Action);
      return true;
    }
    bool operator()(const MouseMoveInput& move) const { return machine.MouseMoved(move.X, move.Y); }
    bool operator()(const MouseButtonsInput& buttons) const {
      return machine.MouseButtonsChanged(buttons.Buttons);
    }
    bool operator()(const StickInput& stick) const { return machine.StickChanged(stick.Stick); }
    bool operator()(const CloseInput&) const {
      machine.CloseRequested();
      return true;
    }
  };
  return std::visit(Visitor{machine}, input);
}

}  // namespace platform::input
