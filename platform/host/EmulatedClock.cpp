// Emulated time that stands still while the game is paused.
#include "platform/host/EmulatedClock.h"

#include <algorithm>

namespace platform::host {

// During a pause the pause's start stands in for real time, which freezes the result; finished
// pauses are subtracted through pausedTotal_.
std::int64_t EmulatedClock::Now(std::int64_t real) const {
  const std::int64_t until = Paused() ? pausedSince_ : real;
  return std::max<std::int64_t>(0, until - realStart_ - pausedTotal_);
}

bool EmulatedClock::SetPaused(PauseReason reason, bool on, std::int64_t real) {
  const bool wasPaused = Paused();
  const auto bit = static_cast<std::uint8_t>(reason);
  reasons_ = static_cast<std::uint8_t>(on ? (reasons_ | bit) : (reasons_ & ~bit));
  if (!wasPaused && Paused()) {
    pausedSince_ = real;
  } else if (wasPaused && !Paused()) {
    pausedTotal_ += std::max<std::int64_t>(0, real - pausedSince_);
  }
  return wasPaused != Paused();
}

}  // namespace platform::host
