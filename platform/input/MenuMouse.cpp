// The options screen's mouse by keys and pad.
#include "platform/input/MenuMouse.h"

#include <algorithm>
#include <cstdlib>

namespace platform::input {

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr int kKeyStepX = 8;  // driver units a cursor key moves the pointer
constexpr int kKeyStepY = 4;
constexpr std::int64_t kPadUnitsPerSecond = 480;  // full deflection, driver x units
constexpr int kPadDeadZone = 20;

}  // namespace

void MenuMouse::SetActive(bool active) {
  active_ = active;
  enterClick_ = false;
  quickClick_ = false;
  padClick_ = false;
}

PointerStep MenuMouse::PointerKeyChanged(PointerKey key, KeyAction action, std::int64_t now) {
  const bool release = action == KeyAction::Release;
  if (key == PointerKey::Click) {
    if (release) {
      quickClick_ = enterClick_ && now < enterPressedAt_ + kShortestClickNs;
      enterClick_ = false;
    } else if (action == KeyAction::Press && active_) {
      enterClick_ = true;
      enterPressedAt_ = now;
    }
    return {};
  }
  if (!active_ || release) {
    return {};
  }
  switch (key) {
    case PointerKey::Left:
      return {-kKeyStepX, 0};
    case PointerKey::Right:
      return {kKeyStepX, 0};
    case PointerKey::Up:
      return {0, -kKeyStepY};
    case PointerKey::Down:
      return {0, kKeyStepY};
    case PointerKey::Click:
      break;
  }
  return {};
}

void MenuMouse::StickChanged(const StickState& stick) {
  // The old stick_ is read here before it is overwritten below; only a change from up to down
  // starts a click.
  if (!stick.Button1) {
    padClick_ = false;
  } else if (!stick_.Button1 && active_) {
    padClick_ = true;
  }
  stick_ = stick;
  stick_.X = std::clamp(stick.X, -100, 100);
  stick_.Y = std::clamp(stick.Y, -100, 100);
}

PointerStep MenuMouse::StickMoved(std::int64_t elapsed) {
  const int sx = std::abs(stick_.X) > kPadDeadZone ? stick_.X : 0;
  const int sy = std::abs(stick_.Y) > kPadDeadZone ? stick_.Y : 0;
  // Full deflection for 10 ms adds 100 * 10,000,000 * 480 / 100 = 4.8e9: 4 units now, 0.8e9
  // carried over.
  remainderX_ += sx * elapsed * kPadUnitsPerSecond / 100;
  // Half the x rate, the same proportion as the key steps of 8 and 4.
  remainderY_ += sy * elapsed * kPadUnitsPerSecond / 2 / 100;
  // Division truncates toward zero, so the remainder keeps its sign and both directions move
  // alike.
  const std::int64_t dx = remainderX_ / kNanosecondsPerSecond;
  const std::int64_t dy = remainderY_ / kNanosecondsPerSecond;
  remainderX_ -= dx * kNanosecondsPerSecond;
  remainderY_ -= dy * kNanosecondsPerSecond;
  return {static_cast<int>(dx), static_cast<int>(dy)};
}

}  // namespace platform::input
