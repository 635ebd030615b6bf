// Presses and releases of the keys and mouse buttons on their way to the machine.
#include "platform/host/HeldInput.h"

namespace platform::host {

bool HeldInput::KeyChanged(Key key, bool down, bool autoRepeat, bool paused, std::int64_t now,
                           MachineInputs& machine) {
  if (!down) {
    if (!heldKeys_.Held(key) || !shortTaps_.ReleaseNow(key, now)) {
      return false;
    }
    heldKeys_.Set(key, false);
    machine.KeyChanged(key, KeyAction::Release);
    return true;
  }
  // While paused the game stands still: presses are not handed on, releases are.
  if (paused) {
    return false;
  }
  const bool repeat = autoRepeat && heldKeys_.Held(key);
  heldKeys_.Set(key, true);
  if (!repeat) {
    shortTaps_.Pressed(key, now);
  }
  machine.KeyChanged(key, repeat ? KeyAction::Repeat : KeyAction::Press);
  return true;
}

bool HeldInput::PointerKeyChanged(PointerKey key, bool down, bool autoRepeat, bool paused,
                                  MachineInputs& machine) {
  if (down && paused) {
    return false;
  }
  return machine.PointerKeyChanged(
      key, !down ? KeyAction::Release : (autoRepeat ? KeyAction::Repeat : KeyAction::Press));
}

bool HeldInput::ButtonChanged(std::uint8_t button, bool down, bool paused, std::int64_t now,
                              std::optional<DriverPoint> at, MachineInputs& machine) {
  if (down && paused) {
    return false;
  }
  if (down) {
    shortTaps_.ButtonPressed(button, now);
  } else if ((mouseButtons_ & button) == 0 || !shortTaps_.ButtonReleaseNow(button, now)) {
    return false;
  }
  const auto buttons =
      static_cast<std::uint8_t>(down ? (mouseButtons_ | button) : (mouseButtons_ & ~button));
  if (buttons == mouseButtons_) {
    return false;
  }
  mouseButtons_ = buttons;
  const bool moved = at.has_value() && machine.MouseMoved(at->X, at->Y);
  return machine.MouseButtonsChanged(mouseButtons_) || moved;
}

bool HeldInput::ReleaseKeys(MachineInputs& machine) {
  bool released = false;
  heldKeys_.ReleaseAll([&](Key key) {
    machine.KeyChanged(key, KeyAction::Release);
    released = true;
  });
  shortTaps_.ForgetKeys();
  return released;
}

}  // namespace platform::host
