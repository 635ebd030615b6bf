// The wheel and pedal ramps shared by the keyboard and the computer drivers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sim/Ramps.h"

namespace sim {
namespace {

using Ramp = void (*)(state::CarRecord&);

// Runs the steering and pedal ramps on a bare car record and compares the value after each step.
// RunSteer and RunPedal apply one ramp repeatedly to the same car and collect the results, so a
// sequence shows both the step size and where it stops. Both controls rest at 100 and stay within
// 0 to 200. The single-step table covers the snaps and limits that a run from neutral does not
// reach.
std::vector<std::uint16_t> RunSteer(std::uint16_t start, Ramp ramp, int steps) {
  state::CarRecord car{};
  car.Steer = start;
  std::vector<std::uint16_t> seen;
  for (int i = 0; i < steps; ++i) {
    ramp(car);
    seen.push_back(car.Steer);
  }
  return seen;
}

std::vector<std::uint16_t> RunPedal(std::uint16_t start, Ramp ramp, int steps) {
  state::CarRecord car{};
  car.Pedal = start;
  std::vector<std::uint16_t> seen;
  for (int i = 0; i < steps; ++i) {
    ramp(car);
    seen.push_back(car.Pedal);
  }
  return seen;
}

TEST(SteerRamps, LeftHeld13StepsReachesZeroAndStays) {
  EXPECT_EQ(RunSteer(100, SteerLeftRamp, 14),
            (std::vector<std::uint16_t>{92, 84, 76, 68, 60, 52, 44, 36, 28, 20, 12, 4, 0, 0}));
  // The sixth step shows that 100 is a resting point and is not overshot.
  EXPECT_EQ(RunSteer(0, SteerToCentre, 6), (std::vector<std::uint16_t>{20, 40, 60, 80, 100, 100}));
}

TEST(SteerRamps, SnapToNeutralBeforeCrossingAndStopAtTheirEnds) {
  struct Case {
    Ramp ramp;
    std::uint16_t before;
    std::uint16_t after;
  };
  // SteerToCentre snaps to 100 only when less than 10 away: 91 and 109 land on it, but 90 and 110
  // still take the full step of 20 and come out at 110 and 90.
  for (const Case c :
       {Case{SteerRightRamp, 40, 108}, Case{SteerRightRamp, 196, 200},
        Case{SteerRightRamp, 200, 200}, Case{SteerLeftRamp, 160, 92}, Case{SteerLeftRamp, 7, 0},
        Case{SteerLeftRamp, 8, 0}, Case{SteerLeftRamp, 9, 1}, Case{SteerToCentre, 91, 100},
        Case{SteerToCentre, 109, 100}, Case{SteerToCentre, 90, 110}, Case{SteerToCentre, 110, 90},
        Case{SteerToCentre, 200, 180}}) {
    state::CarRecord car{};
    car.Steer = c.before;
    c.ramp(car);
    EXPECT_EQ(car.Steer, c.after) << c.before;
  }
}

TEST(PedalRamps, StepByFourAndReturnByTen) {
  EXPECT_EQ(RunPedal(100, PedalThrottleRamp, 6),
            (std::vector<std::uint16_t>{96, 92, 88, 84, 80, 76}));
  EXPECT_EQ(RunPedal(100, PedalBrakeRamp, 6),
            (std::vector<std::uint16_t>{104, 108, 112, 116, 120, 124}));
  // From here the rows cover the ends and the snap: 198 and 2 stop at 200 and 0 rather than pass
  // them, while throttle from 130 and brake from 60 start again from 100.
  EXPECT_EQ(RunPedal(198, PedalBrakeRamp, 2), (std::vector<std::uint16_t>{200, 200}));
  EXPECT_EQ(RunPedal(2, PedalThrottleRamp, 2), (std::vector<std::uint16_t>{0, 0}));
  EXPECT_EQ(RunPedal(130, PedalThrottleRamp, 1), (std::vector<std::uint16_t>{96}));
  EXPECT_EQ(RunPedal(60, PedalBrakeRamp, 1), (std::vector<std::uint16_t>{104}));
  EXPECT_EQ(RunPedal(0, PedalToRest, 10),
            (std::vector<std::uint16_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(RunPedal(200, PedalToRest, 10),
            (std::vector<std::uint16_t>{190, 180, 170, 160, 150, 140, 130, 120, 110, 100}));
}

}  // namespace
}  // namespace sim
