// The recording's inputs at their moments, on the window's exact clock.
#include "platform/replay/WindowReplay.h"

namespace platform::replay {

void WindowReplay::WaitUntil(std::int64_t deadline, MachineInputs& machine) {
  // When RunDue returns true there is no wait at all, and the caller gets the machine back at
  // once.
  if (!script_.RunDue(Now(), machine)) {
    const std::optional<std::int64_t> next = script_.NextAt();
    // An event at or before the deadline cuts the wait short, so its input is not held back until
    // the deadline.
    if (next && *next <= deadline) {
      PassThroughBackend::WaitUntil(*next, machine);
      script_.RunDue(Now(), machine);
    } else {
      PassThroughBackend::WaitUntil(deadline, machine);
    }
  }
  script_.Check(Now(), machine);
}

void WindowReplay::Poll(MachineInputs& machine) {
  PassThroughBackend::Poll(machine);
  script_.RunDue(Now(), machine);
  script_.Check(Now(), machine);
}

}  // namespace platform::replay
