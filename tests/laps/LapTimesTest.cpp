// Lap times from lap counts: the stopwatch's text, laps timed from the lights, a car pushed back
// over the line, and a car still on its way.
#include "app/laps/LapTimes.h"

#include <gtest/gtest.h>

#include <vector>

namespace app::laps {
namespace {

TEST(TimeText, ShowsStepsAsAStopwatchAt4316ASecond) {
  struct Case {
    std::uint32_t Steps;
    const char* Text;
  };
  const Case cases[] = {
      {0, "0:00.00"},    {1, "0:00.02"},     {43, "0:00.99"},       {4316, "1:40.00"},
      {2590, "1:00.00"}, {11939, "4:36.62"}, {258960, "100:00.00"}, {4294967295u, "1658544:40.60"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeText(c.Steps), c.Text) << c.Steps;
  }
}

// Steps the race with car 0's lap count going through `laps`, one step each.
LapTimes Driven(const std::vector<std::uint8_t>& laps) {
  LapTimes times;
  times.Start();
  state::CarTable cars{};
  for (const std::uint8_t lap : laps) {
    cars[0].Lap = lap;
    times.Step(cars);
  }
  return times;
}

TEST(LapTimes, TimeEachLapFromTheLightsAndTheRaceToTheFinish) {
  // The line first crossed at step 3 (the grid's run-up is part of lap 1), then every 10 steps.
  std::vector<std::uint8_t> laps(2, 0);
  for (std::uint8_t lap = 1; lap <= 10; ++lap) {
    laps.insert(laps.end(), lap == 10 ? 1 : 10, lap);
  }
  const LapTimes times = Driven(laps);
  EXPECT_TRUE(times.Finished(0));
  EXPECT_EQ(times.LapTime(0, 1), 13u);  // steps 1..13: lights to the second crossing
  for (int lap = 2; lap <= 9; ++lap) {
    EXPECT_EQ(times.LapTime(0, lap), 10u) << lap;
  }
  EXPECT_EQ(times.RaceTime(0), 93u);
  EXPECT_EQ(times.BestLap(0), 10u);
  EXPECT_FALSE(times.Finished(1));
  EXPECT_EQ(times.RaceTime(1), std::nullopt);
}

TEST(LapTimes, ACarPushedBackOverTheLineKeepsTheLapItFirstReached) {
  // Lap 2 reached at step 4, lost at step 5 and gained again at step 6.
  const LapTimes times = Driven({1, 1, 1, 2, 1, 2, 2});
  EXPECT_EQ(times.LapOf(0), 2);
  EXPECT_EQ(times.LapTime(0, 1), 4u);
  EXPECT_EQ(times.CurrentLapTime(0), 3u);
  EXPECT_EQ(times.LapTime(0, 2), std::nullopt);
  EXPECT_EQ(times.BestLap(0), 4u);
}

TEST(LapTimes, BeforeTheLineTheFirstLapRunsFromTheLights) {
  const LapTimes times = Driven({0, 0, 0, 0, 0});
  EXPECT_EQ(times.LapOf(0), 0);
  EXPECT_EQ(times.CurrentLapTime(0), 5u);
  EXPECT_EQ(times.BestLap(0), std::nullopt);
  EXPECT_EQ(times.LapTime(0, 0), std::nullopt);
  EXPECT_EQ(times.LapTime(0, 10), std::nullopt);
}

}  // namespace
}  // namespace app::laps
