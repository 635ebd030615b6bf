// The mouse a player without one works on the options screen: the cursor keys step the pointer,
// Enter and the pad's button 1 hold the left button, and the pad's stick drives the pointer at a
// speed that follows its deflection. The game itself still reads only the mouse driver.
// A click counts only from a press made while the options screen runs: Enter or the pad's
// button held since the race (where they are keys and gears) starts nothing.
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

  // A key as the back end reports it, active or not: the step it moves the pointer (none for
  // other keys, for releases and while inactive). Enter pressed holds the button until released.
  PointerStep KeyChanged(Key key, KeyAction action);
  void StickChanged(const StickState& stick);
  // The pointer movement the stick made over `elapsed` ns of polling, in whole driver units;
  // what is left over carries into the next call.
  PointerStep StickMoved(std::int64_t elapsed);
  // Keys or pad hold the left button (never while inactive).
  bool ClickHeld() const { return active_ && (enterClick_ || padClick_); }

 private:
  bool active_ = false;
  bool enterClick_ = false;  // Enter pressed while active, not yet released
  bool padClick_ = false;    // the pad's button 1, the same way
  StickState stick_{};
  std::int64_t remainderX_ = 0;  // driver units x 1e9, the stick's movement not yet made
  std::int64_t remainderY_ = 0;
};

}  // namespace platform::input
