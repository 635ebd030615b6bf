// What a real-time back end has handed the machine as held, the keys and the mouse buttons, and
// how their presses and releases reach it: a press unless the game is paused, a release only of
// what the machine holds, a tap or click quicker than the shortest hold let go once it has
// passed (ShortTaps). The window and the page both keep one. Each call that can hand an input
// on answers true when it gave the machine one: only then has a wait something to end for.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Backend.h"
#include "platform/host/HeldKeys.h"
#include "platform/host/PointerUnderHand.h"
#include "platform/host/ShortTaps.h"

namespace platform::host {

class HeldInput {
 public:
  // A game key went down (`autoRepeat`: again, held) or up at emulated time `now`.
  bool KeyChanged(Key key, bool down, bool autoRepeat, bool paused, std::int64_t now,
                  MachineInputs& machine);
  // A mouse button, kMouseLeft or kMouseRight, went down or up at `now` with the pointer at
  // `at` (none when the back end cannot place it).
  bool ButtonChanged(std::uint8_t button, bool down, bool paused, std::int64_t now,
                     std::optional<DriverPoint> at, MachineInputs& machine);
  // A pointer key went down (`autoRepeat`: again, held) or up; while paused only its release
  // is handed on, as a game key's.
  static bool PointerKeyChanged(PointerKey key, bool down, bool autoRepeat, bool paused,
                                MachineInputs& machine);
  // The kept releases due by `now` handed on.
  bool HandOnDue(std::int64_t now, MachineInputs& machine) {
    return shortTaps_.HandOnDue(now, heldKeys_, mouseButtons_, machine);
  }
  // When the first kept release falls due; empty when none is kept.
  std::optional<std::int64_t> ReleaseDue() const { return shortTaps_.NextDue(); }
  // The keyboard went to another window: every key held is released at once.
  bool ReleaseKeys(MachineInputs& machine);

 private:
  HeldKeys heldKeys_;
  ShortTaps shortTaps_;
  std::uint8_t mouseButtons_ = 0;
};

}  // namespace platform::host
