// How a real-time back end waits: the game's waits and polls on the emulated clock, with the back
// end's events pumped between sleeps, standing still while the game is paused. The window and the
// page lend it their real clock, their event pump and their sleep.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Backend.h"
#include "platform/host/EmulatedClock.h"

namespace platform::host {

// What one pump of a back end's events met: the window closing, input handed to the machine, or
// nothing.
enum class Pumped : std::uint8_t { Closing, Input, Nothing };

// What one turn of a wait met: the window closing, a pause (slept through for a while, with or
// without input handed on), input handed on, or nothing.
enum class WaitTurn : std::uint8_t { Closing, Paused, PausedAfterInput, Input, Nothing };

// What a real-time back end lends its waits. Called only from inside RealTimeWait's calls, on the
// game's thread.
class WaitHost {
 public:
  // The real monotonic clock, ns.
  virtual std::int64_t RealTime() const = 0;
  // Hands `machine` the short taps' releases that are due and every waiting event; unless the
  // window is closing or the game is paused, also does what else is due (shows the picture).
  virtual Pumped PumpEvents(MachineInputs& machine) = 0;
  // Sleeps `ms` milliseconds (1 to 1000), or less when an event arrives.
  virtual void SleepForEvent(int ms) = 0;
  // The emulated time a short tap's kept release falls due; empty when none is kept.
  virtual std::optional<std::int64_t> ReleaseDue() const = 0;
  // The real time the display can take a picture that waits for it; empty when none waits.
  virtual std::optional<std::int64_t> PictureDue() const { return std::nullopt; }

 protected:
  ~WaitHost() = default;
};

// The real-time path of Backend's Now, WaitUntil and Poll, on `clock` (which the back end owns
// and pauses) and `host`; both must outlive the wait.
class RealTimeWait {
 public:
  static constexpr int kPausedSleepMs = 100;
  static constexpr int kLongestSleepMs = 1000;

  RealTimeWait(EmulatedClock& clock, WaitHost& host) : clock_(clock), host_(host) {}

  // Emulated time now; the first call after a wait that slept through its deadline says the
  // deadline.
  std::int64_t Now();
  // Pumps and sleeps until `deadline` on the emulated clock, or until input is handed on or the
  // window closes; a pause stretches the wait, input handed on during it too.
  void WaitUntil(std::int64_t deadline, MachineInputs& machine);
  // Pumps once, and on through a pause; without input, gives the back end a millisecond.
  void Poll(MachineInputs& machine);

  // The pieces of a wait, for a back end's own waits on another clock.
  // One turn: pumps, and sleeps a while when the game is paused.
  WaitTurn TakeTurn(MachineInputs& machine);
  // The emulated time at which a wait until `deadline` has something to do: the deadline, or
  // sooner the moment a short tap's kept release falls due.
  std::int64_t WakeAt(std::int64_t deadline) const;
  // Sleeps from real time `real` until `wake`, or until a waiting picture can be shown, or an
  // event. Rounds up: a wait never ends before its deadline only to spin towards it.
  void SleepTowards(std::int64_t wake, std::int64_t real);

 private:
  EmulatedClock& clock_;
  WaitHost& host_;
  // A wait that slept through its deadline ends at the deadline: the next Now() says so, later
  // ones follow the clock again. Sleeps overshoot (by up to a millisecond in the window, by
  // milliseconds in a browser), and the PC's retrace lasts 64 us: a game polling for it must see
  // the moment it waited for.
  std::optional<std::int64_t> wokeAt_;
};

}  // namespace platform::host
