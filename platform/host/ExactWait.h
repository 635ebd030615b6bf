// The exact clock of a real-time back end: emulated time moves only inside the game's waits and
// polls, by the deadlines they name and the moments input arrives, never by how long the host
// took to answer. So a session recorded on it replays bit for bit. The window and the page both
// run on it, lending it the turn and the sleep of their real-time waits.
#pragma once

#include <cstdint>

#include "platform/Backend.h"
#include "platform/host/EmulatedClock.h"
#include "platform/host/RealTimeWait.h"

namespace platform::host {

class ExactWait {
 public:
  // `realTimePacing` false runs as fast as the machine, never waiting for real time (tests);
  // `clock`, `wait` and `host` must outlive it.
  ExactWait(EmulatedClock& clock, RealTimeWait& wait, WaitHost& host, bool realTimePacing)
      : clock_(clock), wait_(wait), host_(host), realTimePacing_(realTimePacing) {}

  // Emulated time now: where the last wait or poll left it, the moment input arriving now is
  // handed on at.
  std::int64_t Now() const { return now_; }

  // Input that arrives is handed on at the emulated moment it arrived (never past the deadline),
  // a short tap's kept release at the moment it falls due; without input the wait ends exactly
  // at the deadline, no sooner than real time allows (unpaced: at once). Input already waiting
  // as the wait begins arrives a nanosecond into it, never at the moment the last call ended,
  // after the machine has lived that moment: a replay hands each input on inside the call whose
  // time reaches the input's, and ends the wait there. So input handed on during a pause, at
  // the moment the clock stands at, ends the wait there too, once the pause is over.
  void WaitUntil(std::int64_t deadline, MachineInputs& machine);

  // A millisecond passes, with what input arrived meanwhile.
  void Poll(MachineInputs& machine);

 private:
  EmulatedClock& clock_;
  RealTimeWait& wait_;
  WaitHost& host_;
  bool realTimePacing_;
  std::int64_t now_ = 0;  // emulated ns
};

}  // namespace platform::host
