// The emulated clock follows real time and stands still for exactly as long as it is paused.
#include "platform/host/EmulatedClock.h"

#include <gtest/gtest.h>

namespace platform::host {
namespace {

TEST(EmulatedClock, FollowsRealTimeFromItsStart) {
  const EmulatedClock clock(1000);
  EXPECT_EQ(clock.Now(1000), 0);
  EXPECT_EQ(clock.Now(51000), 50000);
  EXPECT_EQ(clock.RealAt(50000), 51000);
}

TEST(EmulatedClock, StandsStillWhilePausedAndGoesOnFromThere) {
  EmulatedClock clock(0);
  clock.SetPaused(PauseReason::PauseKey, true, 100);
  EXPECT_TRUE(clock.Paused());
  EXPECT_EQ(clock.Now(100), 100);
  EXPECT_EQ(clock.Now(900), 100);
  clock.SetPaused(PauseReason::PauseKey, false, 1000);
  EXPECT_FALSE(clock.Paused());
  EXPECT_EQ(clock.Now(1000), 100);
  EXPECT_EQ(clock.Now(1050), 150);
  EXPECT_EQ(clock.RealAt(200), 1100);
}

// Each call says whether the clock stopped or started, for the back end to silence the speaker
// and say so in its title only then.
TEST(EmulatedClock, StaysPausedUntilEveryReasonHasCleared) {
  EmulatedClock clock(0);
  EXPECT_TRUE(clock.SetPaused(PauseReason::Unfocused, true, 10));
  EXPECT_FALSE(clock.SetPaused(PauseReason::PauseKey, true, 20));
  EXPECT_FALSE(clock.SetPaused(PauseReason::Unfocused, false, 30));
  EXPECT_TRUE(clock.Paused());
  EXPECT_TRUE(clock.PausedBy(PauseReason::PauseKey));
  EXPECT_FALSE(clock.PausedBy(PauseReason::Unfocused));
  EXPECT_EQ(clock.Now(40), 10);
  EXPECT_TRUE(clock.SetPaused(PauseReason::PauseKey, false, 50));
  EXPECT_EQ(clock.Now(60), 20);
  // Clearing a reason that does not hold changes nothing.
  EXPECT_FALSE(clock.SetPaused(PauseReason::Minimised, false, 70));
  EXPECT_EQ(clock.Now(80), 40);
}

}  // namespace
}  // namespace platform::host
