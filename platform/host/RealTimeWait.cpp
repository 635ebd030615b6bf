// The real-time back ends' waits: pump, and sleep towards the deadline until it comes.
#include "platform/host/RealTimeWait.h"

#include <algorithm>

namespace platform::host {

namespace {

constexpr std::int64_t kMillisecond = 1'000'000;

}  // namespace

std::int64_t RealTimeWait::Now() {
  if (wokeAt_) {
    const std::int64_t deadline = *wokeAt_;
    wokeAt_.reset();
    return deadline;
  }
  return clock_.Now(host_.RealTime());
}

void RealTimeWait::WaitUntil(std::int64_t deadline, MachineInputs& machine) {
  wokeAt_.reset();
  bool slept = false;
  for (;;) {
    const WaitTurn turn = TakeTurn(machine);
    if (turn == WaitTurn::Paused || turn == WaitTurn::PausedAfterInput) {
      continue;
    }
    if (turn != WaitTurn::Nothing) {
      return;
    }
    const std::int64_t real = host_.RealTime();
    if (clock_.Now(real) >= deadline) {
      if (slept) {
        wokeAt_ = deadline;
      }
      return;
    }
    SleepTowards(clock_.RealAt(WakeAt(deadline)), real);
    slept = true;
  }
}

void RealTimeWait::Poll(MachineInputs& machine) {
  wokeAt_.reset();
  Pumped pumped = host_.PumpEvents(machine);
  bool handedOn = pumped != Pumped::Nothing;
  while (clock_.Paused() && pumped != Pumped::Closing) {
    host_.SleepForEvent(kPausedSleepMs);
    pumped = host_.PumpEvents(machine);
    handedOn = handedOn || pumped != Pumped::Nothing;
  }
  // A polling loop gives the back end its turn, unless input came or the window is closing.
  if (!handedOn) {
    host_.SleepForEvent(1);
  }
}

WaitTurn RealTimeWait::TakeTurn(MachineInputs& machine) {
  const Pumped pumped = host_.PumpEvents(machine);
  if (pumped == Pumped::Closing) {
    return WaitTurn::Closing;
  }
  if (clock_.Paused()) {
    host_.SleepForEvent(kPausedSleepMs);
    return pumped == Pumped::Input ? WaitTurn::PausedAfterInput : WaitTurn::Paused;
  }
  return pumped == Pumped::Input ? WaitTurn::Input : WaitTurn::Nothing;
}

std::int64_t RealTimeWait::WakeAt(std::int64_t deadline) const {
  return std::min(deadline, host_.ReleaseDue().value_or(deadline));
}

void RealTimeWait::SleepTowards(std::int64_t wake, std::int64_t real) {
  wake = std::min(wake, host_.PictureDue().value_or(wake));
  const std::int64_t waitMs =
      (std::max<std::int64_t>(wake - real, 0) + kMillisecond - 1) / kMillisecond;
  host_.SleepForEvent(static_cast<int>(std::clamp<std::int64_t>(waitMs, 1, kLongestSleepMs)));
}

}  // namespace platform::host
