// The input adapter: the back end's input on its way to the PC, and the test aids.
#include "platform/input/InputAdapter.h"

#include <ostream>

namespace platform::input {

// Stands between the back end and the PC, handing the back end itself as the machine so that
// inputs arrive at its own handlers first. What goes on to the PC passes Deliver, which shows it
// to the tap before applying it. While the menu mouse is on, keys and stick also yield pointer
// steps and a held left button, sent on as further mouse inputs.
InputAdapter::InputAdapter(Backend& backend, Pc& pc)
    : backend_(backend), pc_(pc), lastPoll_(backend.Now()) {}

bool InputAdapter::Deliver(const MachineInput& input) {
  if (!Apply(input, pc_)) {
    return false;
  }
  if (tap_ != nullptr) {
    tap_->Delivered(backend_.Now(), input);
  }
  return true;
}

void InputAdapter::SetMenuActive(bool active) {
  menuMouse_.SetActive(active && !menuMouseOff_);
  // The stick drives the pointer only for the time the screen runs.
  lastPoll_ = backend_.Now();
}

void InputAdapter::SetSkipScreen(bool active) {
  skipClick_.SetActive(active && !menuMouseOff_);
  DeliverSkipKey();
}

// --- Backend ----------------------------------------------------------------------------------

void InputAdapter::WaitUntil(std::int64_t deadline, MachineInputs&) {
  backend_.WaitUntil(deadline, *this);
  Settle();
}

void InputAdapter::Poll(MachineInputs&) {
  backend_.Poll(*this);
  // The game polls the mouse: the pad's stick has moved the pointer meanwhile.
  const std::int64_t now = backend_.Now();
  if (menuMouse_.Active()) {
    MovePointer(menuMouse_.StickMoved(now - lastPoll_));
  }
  lastPoll_ = now;
  // A quick tap's click lets go once it has lasted the shortest click.
  menuMouse_.LetGoOfQuickClick(now);
  Settle();
}

void InputAdapter::Refresh(const MachineInputs&) {
  backend_.Refresh(*this);
}

void InputAdapter::SpeakerChanged(bool on, std::uint16_t divisor) {
  backend_.SpeakerChanged(on, divisor);
}

void InputAdapter::Finish(const std::vector<std::string>& textRows, int exitCode) {
  backend_.Finish(textRows, exitCode);
}

// --- MachineInputs ----------------------------------------------------------------------------

void InputAdapter::KeyChanged(Key key, KeyAction action) {
  Deliver(KeyInput{key, action});
}

bool InputAdapter::PointerKeyChanged(PointerKey key, KeyAction action) {
  const bool moved = MovePointer(menuMouse_.PointerKeyChanged(key, action, backend_.Now()));
  return DeliverButtons() || moved;
}

bool InputAdapter::MouseMoved(int x, int y) {
  return Deliver(MouseMoveInput{x, y});
}

bool InputAdapter::MouseButtonsChanged(std::uint8_t buttons) {
  mouseButtons_ = buttons & (kMouseLeft | kMouseRight);
  const bool clicked = DeliverButtons();
  skipClick_.MouseButtonsChanged(mouseButtons_);
  return DeliverSkipKey() || clicked;
}

bool InputAdapter::StickChanged(const StickState& stick) {
  const bool moved = Deliver(StickInput{stick});
  menuMouse_.StickChanged(stick);
  const bool clicked = DeliverButtons();
  skipClick_.StickChanged(stick);
  return DeliverSkipKey() || clicked || moved;
}

void InputAdapter::AutopilotChanged(bool on) {
  autopilot_ = on;
  if (tap_ != nullptr) {
    tap_->AutopilotChanged(backend_.Now(), on);
  }
}

void InputAdapter::DumpState(std::ostream& out, std::int64_t ms) const {
  if (probe_ != nullptr) {
    probe_->DumpState(out, ms);
  } else {
    out << "{\"ms\": " << ms << "}\n";
  }
}

void InputAdapter::DumpRoadAhead(std::ostream& out) const {
  if (probe_ != nullptr) {
    probe_->DumpRoadAhead(out);
  } else {
    out << "{}\n";
  }
}

// --- Into the machine -------------------------------------------------------------------------

bool InputAdapter::MovePointer(PointerStep step) {
  if (step == PointerStep{}) {
    return false;
  }
  const MouseReading mouse = pc_.MouseState();
  return Deliver(MouseMoveInput{mouse.X + step.Dx, mouse.Y + step.Dy});
}

void InputAdapter::Settle() {
  DeliverButtons();
  if (tap_ != nullptr) {
    tap_->Settled(backend_.Now(), *this);
  }
}

bool InputAdapter::DeliverButtons() {
  return Deliver(MouseButtonsInput{
      static_cast<std::uint8_t>(mouseButtons_ | (menuMouse_.ClickHeld() ? kMouseLeft : 0))});
}

bool InputAdapter::DeliverSkipKey() {
  if (skipClick_.Held() == skipKeyDelivered_) {
    return false;
  }
  skipKeyDelivered_ = skipClick_.Held();
  return Deliver(KeyInput{kSkipKey, skipKeyDelivered_ ? KeyAction::Press : KeyAction::Release});
}

}  // namespace platform::input
