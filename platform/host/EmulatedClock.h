// The emulated PC's clock: real monotonic time less every stretch during which the game was
// paused (window unfocused or minimised, or the Pause key).
// Added: the game stands still while its window is in the background or after the Pause key.
#pragma once

#include <cstdint>

namespace platform::host {

enum class PauseReason : std::uint8_t {
  Unfocused = 1,
  Minimised = 2,
  PauseKey = 4,
};

class EmulatedClock {
 public:
  // `realStart` is the real time (ns) at which emulated time 0 begins.
  explicit EmulatedClock(std::int64_t realStart) : realStart_(realStart) {}

  // Emulated ns at real time `real`; stands still while paused.
  std::int64_t Now(std::int64_t real) const;
  // The real time at which the emulated clock, running from `real` on, reaches `emulated`.
  std::int64_t RealAt(std::int64_t emulated) const { return realStart_ + pausedTotal_ + emulated; }

  // Sets or clears one reason to pause at real time `real`; the clock stands still while any
  // reason holds. True when that paused the clock or set it going again.
  bool SetPaused(PauseReason reason, bool on, std::int64_t real);
  bool Paused() const { return reasons_ != 0; }
  bool PausedBy(PauseReason reason) const {
    return (reasons_ & static_cast<std::uint8_t>(reason)) != 0;
  }

 private:
  std::int64_t realStart_ = 0;
  std::int64_t pausedTotal_ = 0;  // ns of real time spent paused, before pausedSince_
  std::int64_t pausedSince_ = 0;  // real time the current pause began
  std::uint8_t reasons_ = 0;
};

}  // namespace platform::host
