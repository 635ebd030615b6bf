// Handing an input value to the machine.
#include "platform/input/MachineInput.h"

namespace platform::input {

// Calls the machine's method that matches the kind of input held. std::visit must be able to call
// the visitor for each alternative, so a kind added to the variant without an overload here fails
// to compile.
void Apply(const MachineInput& input, MachineInputs& machine) {
  struct Visitor {
    MachineInputs& machine;
    void operator()(const KeyInput& key) const { machine.KeyChanged(key.Code, key.Action); }
    void operator()(const MouseMoveInput& move) const { machine.MouseMoved(move.X, move.Y); }
    void operator()(const MouseButtonsInput& buttons) const {
      machine.MouseButtonsChanged(buttons.Buttons);
    }
    void operator()(const StickInput& stick) const { machine.StickChanged(stick.Stick); }
    void operator()(const CloseInput&) const { machine.CloseRequested(); }
  };
  std::visit(Visitor{machine}, input);
}

}  // namespace platform::input
