// The click that skips the screens Space skips.
#include "platform/input/SkipClick.h"

namespace platform::input {

void SkipClick::SetActive(bool active) {
  active_ = active;
}

void SkipClick::MouseButtonsChanged(std::uint8_t buttons) {
  if (buttons == 0) {
    mouseHeld_ = false;
  } else if (buttons_ == 0 && active_) {
    mouseHeld_ = true;
  }
  buttons_ = buttons;
}

void SkipClick::StickChanged(const StickState& stick) {
  if (!stick.Button1) {
    padHeld_ = false;
  } else if (!padButton_ && active_) {
    padHeld_ = true;
  }
  padButton_ = stick.Button1;
}

}  // namespace platform::input
