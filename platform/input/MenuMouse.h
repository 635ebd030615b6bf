// The mouse a player without one works on the options screen: the pointer keys (the cursor
// keys by default) step the pointer, the click key (Enter) and the pad's button 1 hold the left
// button, and the pad's stick drives the pointer at a speed that follows its deflection. The
// game itself still reads only the mouse driver. A click counts only from a press made while
// the options screen runs: Enter or the pad's button held since the race (where they are keys
// and gears) starts nothing. A click key tapped quicker than a frame holds the button for the
// shortest click, as a mouse button clicked so does in the back ends.
// Mended: a press still held from the race clicked at once and started the next race.
#pragma once

#include <cstdint>

#include "platform/Backend.h"

namespace platform::input {

// A pointer movement in mouse-driver units.
struct PointerStep {
  int Dx = 0;
  int Dy = 0;
  bool operator==(const PointerStep&) const = default;
};

class MenuMouse {
 public:
  // On while the options screen runs; the main routine says so. A press made before does not
  // click.
  void SetActive(bool active);
  bool Active() const { return active_; }

  // A pointer key as the back end reports it at `now` (ns), active or not: the step it moves
  // the pointer (none for the click key, for releases and while inactive). The click key
  // pressed holds the button until released, and for kShortestClickNs at least.
  PointerStep PointerKeyChanged(PointerKey key, KeyAction action, std::int64_t now);
  void StickChanged(const StickState& stick);
  // The pointer movement the stick made over `elapsed` ns of polling, in whole driver units;
  // what is left over carries into the next call.
  PointerStep StickMoved(std::int64_t elapsed);
  // Keys or pad hold the left button (never while inactive).
  bool ClickHeld() const { return active_ && (enterClick_ || padClick_ || quickClick_); }
  // The click key's quick tap stops holding the button once it has lasted kShortestClickNs.
  void LetGoOfQuickClick(std::int64_t now) {
    quickClick_ = quickClick_ && now < enterPressedAt_ + kShortestClickNs;
  }

  static constexpr std::int64_t kShortestClickNs = 50'000'000;  // two frame ticks and a little

 private:
  bool active_ = false;
  bool enterClick_ = false;  // the click key pressed while active, not yet released
  std::int64_t enterPressedAt_ = 0;
  bool quickClick_ = false;  // released sooner than the shortest click, still held
  bool padClick_ = false;    // the pad's button 1, the same way
  StickState stick_{};
  std::int64_t remainderX_ = 0;  // driver units x 1e9, the stick's movement not yet made
  std::int64_t remainderY_ = 0;
};

}  // namespace platform::input
