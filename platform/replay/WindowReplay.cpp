// The recording's inputs at their moments, on the window's exact clock.
#include "platform/replay/WindowReplay.h"

namespace platform::replay {

void WindowReplay::WaitUntil(std::int64_t deadline, MachineInputs& machine) {
  if (!script_.RunDue(backend_.Now(), machine)) {
    const std::optional<std::int64_t> next = script_.NextAt();
    if (next && *next <= deadline) {
      backend_.WaitUntil(*next, machine);
      script_.RunDue(backend_.Now(), machine);
    } else {
      backend_.WaitUntil(deadline, machine);
    }
  }
  script_.Check(backend_.Now(), machine);
}

void WindowReplay::Poll(MachineInputs& machine) {
  backend_.Poll(machine);
  script_.RunDue(backend_.Now(), machine);
  script_.Check(backend_.Now(), machine);
}

}  // namespace platform::replay
