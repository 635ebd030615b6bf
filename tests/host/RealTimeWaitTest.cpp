// The real-time waits on a fake back end whose clock moves only when it sleeps: a wait ends at
// its deadline, at input, at a short tap's release or the window's close; a pause stretches it
// while the emulated clock stands still; the first Now after a wait that slept is the deadline.
// On the exact clock the game's time is its deadlines' and its inputs', whatever the sleeps do.
#include "platform/host/RealTimeWait.h"

#include <gtest/gtest.h>

#include "platform/host/ExactWait.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace platform::host {
namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kRealStart = 5000 * kMs;  // the real clock's reading at emulated time 0

class NoMachine final : public MachineInputs {
 public:
  void KeyChanged(Key, KeyAction) override {}
  bool MouseMoved(int, int) override { return true; }
  bool MouseButtonsChanged(std::uint8_t) override { return true; }
  bool StickChanged(const StickState&) override { return true; }
  void CloseRequested() override {}
  void ComposeFrame(Frame&) const override {}
};

enum class EventKind { Input, Pause, Resume, Close };

struct Event {
  std::int64_t RealMs;  // after kRealStart
  EventKind Kind;
};

// A back end on a fake real clock: a sleep lasts as long as asked (and `OvershootNs` more),
// unless an event arrives first; the pump takes every event due by now, as the window's does.
class FakeHost final : public WaitHost {
 public:
  explicit FakeHost(std::vector<Event> events) : events_(std::move(events)) {}

  EmulatedClock Clock{kRealStart};
  std::int64_t Real = kRealStart;
  std::int64_t OvershootNs = 0;
  std::optional<std::int64_t> KeptRelease;   // emulated time it falls due
  std::optional<std::int64_t> PictureWaits;  // real time the display can take it
  std::vector<int> Sleeps;                   // ms asked, in order
  std::vector<std::int64_t> EmulatedAtSleeps;

  std::int64_t RealTime() const override { return Real; }

  Pumped PumpEvents(MachineInputs&) override {
    bool handedOn = false;
    while (next_ < events_.size() && kRealStart + events_[next_].RealMs * kMs <= Real) {
      switch (events_[next_++].Kind) {
        case EventKind::Input:
          handedOn = true;
          break;
        case EventKind::Pause:
          Clock.SetPaused(PauseReason::PauseKey, true, Real);
          break;
        case EventKind::Resume:
          Clock.SetPaused(PauseReason::PauseKey, false, Real);
          break;
        case EventKind::Close:
          closing_ = true;
          break;
      }
    }
    if (KeptRelease && Clock.Now(Real) >= *KeptRelease) {
      KeptRelease.reset();
      handedOn = true;
    }
    if (PictureWaits && Real >= *PictureWaits && !Clock.Paused()) {
      PictureWaits.reset();
    }
    if (closing_) {
      return Pumped::Closing;
    }
    return handedOn ? Pumped::Input : Pumped::Nothing;
  }

  void SleepForEvent(int ms) override {
    Sleeps.push_back(ms);
    EmulatedAtSleeps.push_back(Clock.Now(Real));
    std::int64_t until = Real + ms * kMs + OvershootNs;
    if (next_ < events_.size()) {
      until = std::min(until, kRealStart + events_[next_].RealMs * kMs);
    }
    Real = std::max(Real, until);
  }

  std::optional<std::int64_t> ReleaseDue() const override { return KeptRelease; }
  std::optional<std::int64_t> PictureDue() const override { return PictureWaits; }

 private:
  std::vector<Event> events_;
  std::size_t next_ = 0;
  bool closing_ = false;
};

struct Waited {
  std::int64_t EndMs;        // real time the wait returned, after kRealStart
  std::int64_t FirstNowNs;   // the first Now() after it
  std::int64_t SecondNowNs;  // the next
  std::vector<int> Sleeps;
};

Waited Wait(FakeHost& host, std::int64_t deadline) {
  RealTimeWait wait(host.Clock, host);
  NoMachine machine;
  wait.WaitUntil(deadline, machine);
  Waited waited{(host.Real - kRealStart) / kMs, 0, 0, host.Sleeps};
  waited.FirstNowNs = wait.Now();
  waited.SecondNowNs = wait.Now();
  return waited;
}

TEST(RealTimeWait, EndsAtItsDeadlineAndNotBefore) {
  struct Case {
    const char* Name;
    std::int64_t DeadlineNs;
    std::int64_t EndMs;
    std::vector<int> Sleeps;
  };
  const Case cases[] = {
      {"whole milliseconds", 20 * kMs, 20, {20}},
      {"a part millisecond is slept whole", 16 * kMs + 700'000, 17, {17}},
      {"a sleep lasts a second at most", 2500 * kMs, 2500, {1000, 1000, 500}},
      {"a deadline already past", 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FakeHost host({});
    const Waited waited = Wait(host, c.DeadlineNs);
    EXPECT_EQ(waited.EndMs, c.EndMs);
    EXPECT_EQ(waited.Sleeps, c.Sleeps);
    EXPECT_GE(host.Clock.Now(host.Real), c.DeadlineNs);
  }
}

TEST(RealTimeWait, InputOrTheWindowsCloseEndsAWaitAtOnce) {
  struct Case {
    const char* Name;
    Event Arrives;
    std::int64_t EndMs;
    std::vector<int> Sleeps;
  };
  const Case cases[] = {
      {"input waiting as the wait begins", {0, EventKind::Input}, 0, {}},
      {"input during a sleep", {7, EventKind::Input}, 7, {20}},
      {"the close during a sleep", {7, EventKind::Close}, 7, {20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FakeHost host({c.Arrives});
    const Waited waited = Wait(host, 20 * kMs);
    EXPECT_EQ(waited.EndMs, c.EndMs);
    EXPECT_EQ(waited.Sleeps, c.Sleeps);
    EXPECT_EQ(waited.FirstNowNs, c.EndMs * kMs);  // the clock's own time, not the deadline
  }
}

TEST(RealTimeWait, APauseStretchesAWaitWhileTheEmulatedClockStandsStill) {
  // Paused 5 ms into a 20 ms wait for 300 ms; input during the pause does not end the wait.
  FakeHost host({{5, EventKind::Pause}, {150, EventKind::Input}, {305, EventKind::Resume}});
  const Waited waited = Wait(host, 20 * kMs);
  EXPECT_EQ(waited.EndMs, 320);
  EXPECT_EQ(waited.Sleeps, (std::vector<int>{20, 100, 100, 100, 100, 15}));
  const std::vector<std::int64_t> emulated(host.EmulatedAtSleeps.begin() + 1,
                                           host.EmulatedAtSleeps.end() - 1);
  EXPECT_EQ(emulated, std::vector<std::int64_t>(4, 5 * kMs));
  EXPECT_EQ(waited.FirstNowNs, 20 * kMs);
}

TEST(RealTimeWait, TheFirstNowAfterAWaitThatSleptIsItsDeadline) {
  FakeHost host({});
  host.OvershootNs = 700'000;  // sleeps come back late
  RealTimeWait wait(host.Clock, host);
  NoMachine machine;
  wait.WaitUntil(10 * kMs, machine);
  EXPECT_EQ(wait.Now(), 10 * kMs);
  EXPECT_EQ(wait.Now(), 10 * kMs + 700'000);
  // A poll and a wait that did not sleep each leave the clock's own time.
  wait.WaitUntil(20 * kMs, machine);
  wait.Poll(machine);
  EXPECT_EQ(wait.Now(), host.Clock.Now(host.Real));
  wait.WaitUntil(30 * kMs, machine);
  wait.WaitUntil(0, machine);
  EXPECT_EQ(wait.Now(), host.Clock.Now(host.Real));
}

TEST(RealTimeWait, WakesEarlyForAShortTapsReleaseOrAPictureToShow) {
  struct Case {
    const char* Name;
    std::optional<std::int64_t> ReleaseNs;
    std::optional<std::int64_t> PictureMs;
    std::int64_t EndMs;
    std::vector<int> Sleeps;
  };
  const Case cases[] = {
      {"a release due before the deadline ends the wait", 8 * kMs, {}, 8, {8}},
      {"a release due after it changes nothing", 30 * kMs, {}, 20, {20}},
      {"a picture is shown on the way", {}, 3, 20, {3, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FakeHost host({});
    host.KeptRelease = c.ReleaseNs;
    if (c.PictureMs) {
      host.PictureWaits = kRealStart + *c.PictureMs * kMs;
    }
    const Waited waited = Wait(host, 20 * kMs);
    EXPECT_EQ(waited.EndMs, c.EndMs);
    EXPECT_EQ(waited.Sleeps, c.Sleeps);
  }
}

TEST(RealTimeWait, APollGivesTheBackEndAMillisecondUnlessInputCame) {
  struct Case {
    const char* Name;
    std::vector<Event> Events;
    std::vector<int> Sleeps;
  };
  const Case cases[] = {
      {"nothing", {}, {1}},
      {"input", {{0, EventKind::Input}}, {}},
      {"the close", {{0, EventKind::Close}}, {}},
      {"a pause is slept through",
       {{0, EventKind::Pause}, {250, EventKind::Resume}},
       {100, 100, 100, 1}},
      {"input during the pause counts",
       {{0, EventKind::Pause}, {150, EventKind::Input}, {250, EventKind::Resume}},
       {100, 100, 100}},
      {"the close ends the pause", {{0, EventKind::Pause}, {150, EventKind::Close}}, {100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FakeHost host(c.Events);
    RealTimeWait wait(host.Clock, host);
    NoMachine machine;
    wait.Poll(machine);
    EXPECT_EQ(host.Sleeps, c.Sleeps);
  }
}

TEST(ExactWait, TheGamesTimeIsItsDeadlinesAndItsInputsHoweverLateTheSleepsReturn) {
  struct Case {
    const char* Name;
    bool RealTimePacing;
    std::int64_t OvershootNs;
    std::vector<Event> Events;
    std::vector<std::int64_t> NowAfter;  // emulated ns after the waits to 10, 20, 30 ms, a poll
    std::int64_t RealEndMs;
  };
  const Case cases[] = {
      {"paced, exact sleeps", true, 0, {}, {10 * kMs, 20 * kMs, 30 * kMs, 31 * kMs}, 31},
      // A browser's timers come back milliseconds late: the game's time does not follow them.
      {"paced, late sleeps", true, 3'700'000, {}, {10 * kMs, 20 * kMs, 30 * kMs, 31 * kMs}, 34},
      {"input at 14 ms ends the second wait then",
       true,
       3'700'000,
       {{14, EventKind::Input}},
       {10 * kMs, 14 * kMs, 30 * kMs, 31 * kMs},
       33},
      {"a pause stands the clock still",
       true,
       0,
       {{5, EventKind::Pause}, {505, EventKind::Resume}},
       {10 * kMs, 20 * kMs, 30 * kMs, 31 * kMs},
       531},
      // A replay hands the input on at the moment the clock stood at, and ends its wait there.
      {"input during a pause ends the wait as the pause ends, at the pause's moment",
       true,
       0,
       {{5, EventKind::Pause}, {150, EventKind::Input}, {505, EventKind::Resume}},
       {5 * kMs, 20 * kMs, 30 * kMs, 31 * kMs},
       531},
      {"unpaced, never sleeping", false, 0, {}, {10 * kMs, 20 * kMs, 30 * kMs, 31 * kMs}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FakeHost host(c.Events);
    host.OvershootNs = c.OvershootNs;
    RealTimeWait wait(host.Clock, host);
    ExactWait exact(host.Clock, wait, host, c.RealTimePacing);
    NoMachine machine;
    std::vector<std::int64_t> nowAfter;
    for (const std::int64_t deadline : {10 * kMs, 20 * kMs, 30 * kMs}) {
      exact.WaitUntil(deadline, machine);
      nowAfter.push_back(exact.Now());
    }
    exact.Poll(machine);
    nowAfter.push_back(exact.Now());
    EXPECT_EQ(nowAfter, c.NowAfter);
    EXPECT_EQ((host.Real - kRealStart) / kMs, c.RealEndMs);
  }
}

}  // namespace
}  // namespace platform::host
