// The exact clock's waits and polls.
#include "platform/host/ExactWait.h"

#include <algorithm>

namespace platform::host {

namespace {

constexpr std::int64_t kMillisecond = 1'000'000;

}  // namespace

void ExactWait::WaitUntil(std::int64_t deadline, MachineInputs& machine) {
  if (now_ < deadline) {
    now_ += 1;
  }
  bool handedOnWhilePaused = false;
  for (;;) {
    if (realTimePacing_) {
      now_ = std::max(now_, std::min(deadline, clock_.Now(host_.RealTime())));
    }
    const WaitTurn turn = wait_.TakeTurn(machine);
    if (turn == WaitTurn::Paused || turn == WaitTurn::PausedAfterInput) {
      handedOnWhilePaused = handedOnWhilePaused || turn == WaitTurn::PausedAfterInput;
      continue;
    }
    if (turn != WaitTurn::Nothing || handedOnWhilePaused || now_ >= deadline) {
      return;
    }
    const std::int64_t wake = wait_.WakeAt(deadline);
    if (!realTimePacing_) {
      now_ = std::max(now_, wake);
      if (now_ >= deadline) {
        return;
      }
      continue;
    }
    wait_.SleepTowards(clock_.RealAt(wake), host_.RealTime());
  }
}

void ExactWait::Poll(MachineInputs& machine) {
  now_ += kMillisecond;
  for (;;) {
    if (host_.PumpEvents(machine) == Pumped::Closing) {
      return;
    }
    if (!clock_.Paused() && (!realTimePacing_ || clock_.Now(host_.RealTime()) >= now_)) {
      return;
    }
    host_.SleepForEvent(clock_.Paused() ? RealTimeWait::kPausedSleepMs : 1);
  }
}

}  // namespace platform::host
