#include "platform/host/ShortTaps.h"

#include <algorithm>

namespace platform::host {

void ShortTaps::Press(std::size_t slot, std::int64_t now) {
  pressedAt_[slot] = now;
  kept_.reset(slot);
}

bool ShortTaps::MayRelease(std::size_t slot, std::int64_t now) {
  if (now >= pressedAt_[slot] + kShortestTapNs) {
    return true;
  }
  kept_.set(slot);
  return false;
}

bool ShortTaps::HandOnDue(std::int64_t now, HeldKeys& heldKeys, std::uint8_t& mouseButtons,
                          MachineInputs& machine) {
  bool handedOn = false;
  ReleaseDue(
      now,
      [&](Key key) {
        heldKeys.Set(key, false);
        machine.KeyChanged(key, KeyAction::Release);
        handedOn = true;
      },
      [&](std::uint8_t button) {
        mouseButtons = static_cast<std::uint8_t>(mouseButtons & ~button);
        handedOn = machine.MouseButtonsChanged(mouseButtons) || handedOn;
      });
  return handedOn;
}

std::optional<std::int64_t> ShortTaps::NextDue() const {
  std::optional<std::int64_t> due;
  if (kept_.none()) {
    return due;
  }
  for (std::size_t slot = 0; slot < kept_.size(); ++slot) {
    if (kept_.test(slot)) {
      due = std::min(due.value_or(pressedAt_[slot] + kShortestTapNs),
                     pressedAt_[slot] + kShortestTapNs);
    }
  }
  return due;
}

}  // namespace platform::host
