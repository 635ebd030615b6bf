// The options screen's mouse by keys and pad.
#include "platform/input/MenuMouse.h"

#include <algorithm>
#include <cstdlib>

namespace platform::input {

namespace {

// Turns cursor keys and the stick into relative pointer steps, and Enter or the pad's button into
// a held click. The stick's state is followed even while inactive, so a button already down at
// activation is known to be old and does not click. StickMoved applies the last reported
// deflection to the time its caller passes.
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr std::uint8_t kScanEnter = 0x1C;
constexpr std::uint8_t kScanUp = 0x48;
constexpr std::uint8_t kScanLeft = 0x4B;
constexpr std::uint8_t kScanRight = 0x4D;
constexpr std::uint8_t kScanDown = 0x50;
constexpr int kKeyStepX = 8;  // driver units a cursor key moves the pointer
constexpr int kKeyStepY = 4;
constexpr std::int64_t kPadUnitsPerSecond = 480;  // full deflection, driver x units
constexpr int kPadDeadZone = 20;

}  // namespace

void MenuMouse::SetActive(bool active) {
  active_ = active;
  enterClick_ = false;
  padClick_ = false;
}

PointerStep MenuMouse::KeyChanged(Key key, KeyAction action) {
  const bool release = action == KeyAction::Release;
  if (key.MakeCode == kScanEnter) {
    if (release) {
      enterClick_ = false;
    } else if (action == KeyAction::Press && active_) {
      enterClick_ = true;
    }
    return {};
  }
  // Any action but a release moves the pointer, whereas a click above needs a true Press.
  if (!active_ || release) {
    return {};
  }
  switch (key.MakeCode) {
    case kScanLeft:
      return {-kKeyStepX, 0};
    case kScanRight:
      return {kKeyStepX, 0};
    case kScanUp:
      return {0, -kKeyStepY};
    case kScanDown:
      return {0, kKeyStepY};
    default:
      return {};
  }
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
