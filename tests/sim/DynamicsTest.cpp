// One car's step: steering, engine, gears, motion, jumps, crashes, laps and the finish.
#include <gtest/gtest.h>

#include <cstdint>

#include "SimTestSupport.h"
#include "sim/Dynamics.h"

namespace sim {
namespace {

using testing::kOneUnit;
using testing::SetStep;
using testing::StandingCar;

constexpr std::int32_t kHighUp = 100 * kOneUnit;  // airborne for several steps

TEST(MoveCar, MovesFromSpeed16AndSteersOnlyThen) {
  // Throttle in gear 0 from revs that the engine turns into exactly this speed, so the speed
  // seen by the steering and by the motion is the same.
  struct Case {
    // The car covers Speed / 16 whole steps of 2 bytes, so 15 does not move it and 16 moves it to
    // 1002. Steering adds (100 - Steer) x Speed x 16 to the drift, here 25600, and only when the
    // car moves.
    std::uint16_t revs;
    std::uint8_t speed;
    std::uint16_t trackPos;
    std::int32_t drift;
    std::uint16_t horizon;
  };
  for (const Case c : {Case{1916, 15, 1000, 0, 0}, Case{1979, 16, 1002, 100 * 16 * 16, 4}}) {
    const resources::TrackProfile track{};
    state::CarRecord car = StandingCar();
    car.Speed = c.speed;
    car.Revs = c.revs;
    car.Pedal = 79;
    car.Steer = 0;
    MoveCar(car, track);
    EXPECT_EQ(car.Speed, c.speed);
    EXPECT_EQ(car.TrackPos, c.trackPos) << int{c.speed};
    EXPECT_EQ(car.Drift, c.drift) << int{c.speed};
    EXPECT_EQ(car.HorizonScroll, c.horizon) << int{c.speed};
  }
}

// The rows are checkpoints of one run, since the step count carries over from row to row. Full
// throttle in gear 0 adds 100 revs a step up to the limit of 5000, reached at step 50. Speed does
// not rise evenly with them: 100 more revs give 5 more speed between steps 25 and 26.
TEST(MoveCar, RevsClimbFromStandstillAndSpeedFollowsTheCurve) {
  struct Row {
    int step;
    std::uint16_t revs;
    std::uint8_t speed;
  };
  const resources::TrackProfile track{};
  state::CarRecord car = StandingCar();
  car.Pedal = 0;
  int step = 0;
  for (const Row row : {Row{1, 100, 0}, Row{16, 1600, 10}, Row{25, 2500, 25}, Row{26, 2600, 30},
                        Row{40, 4000, 44}, Row{50, 5000, 50}, Row{60, 5000, 50}}) {
    for (; step < row.step; ++step) {
      MoveCar(car, track);
    }
    EXPECT_EQ(car.Revs, row.revs) << row.step;
    EXPECT_EQ(car.Speed, row.speed) << row.step;
    EXPECT_EQ(car.Gear, 0);
  }
}

// 250 / 16 is 15 whole steps, and 15 x 2 bytes take the car from 2000 to 2030. The revs are
// already at their limit, so full throttle changes neither them nor the speed.
TEST(MoveCar, TopGearAtFullRevsRuns15StepsAStep) {
  const resources::TrackProfile track{};
  state::CarRecord car = StandingCar(2000);
  car.Gear = 4;
  car.Revs = 5000;
  car.Speed = 250;
  car.Pedal = 0;
  MoveCar(car, track);
  EXPECT_EQ(car.Speed, 250);
  EXPECT_EQ(car.Revs, 5000);
  EXPECT_EQ(car.TrackPos, 2030);
}

TEST(MoveCar, AHeldGearRequestShiftsOnce) {
  // Request 2 shifts down, and 7 shifts up just as 1 does. At gear 4 an upshift and at gear 0 a
  // downshift leave the gear alone.
  struct Case {
    std::uint16_t request;
    std::uint8_t gearBefore;
    std::uint8_t gearAfter;
  };
  for (const Case c : {Case{1, 0, 1}, Case{7, 0, 1}, Case{1, 4, 4}, Case{2, 3, 2}, Case{2, 0, 0}}) {
    const resources::TrackProfile track{};
    state::CarRecord car = StandingCar();
    car.Gear = c.gearBefore;
    car.GearRequest = c.request;
    // The request is held for ten steps. The latch, set by the first one, keeps the later steps
    // from shifting again, and it is set even when the gear could not change. Only a step without
    // a request releases it.
    for (int i = 0; i < 10; ++i) {
      MoveCar(car, track);
    }
    EXPECT_EQ(car.Gear, c.gearAfter) << c.request << " from " << int{c.gearBefore};
    EXPECT_EQ(car.GearLatch, 1);
    car.GearRequest = 0;
    MoveCar(car, track);
    EXPECT_EQ(car.GearLatch, 0);
  }
}

// The gearbox sees the speed after braking: 102 has become 101 and may shift down, while 103 has
// become 102 and is refused. Moving the gear change ahead of the pedal would shift this limit by
// one.
TEST(MoveCar, DownshiftFromGear2IsAllowedUpToSpeed101) {
  // A light brake takes 1 off the speed before the gearbox sees it.
  struct Case {
    std::uint8_t speedBefore;
    std::uint8_t gearAfter;
  };
  for (const Case c : {Case{102, 1}, Case{103, 2}}) {
    const resources::TrackProfile track{};
    state::CarRecord car = StandingCar();
    car.Gear = 2;
    car.Speed = c.speedBefore;
    car.Pedal = 121;
    car.GearRequest = 2;
    MoveCar(car, track);
    EXPECT_EQ(car.Speed, c.speedBefore - 1);
    EXPECT_EQ(car.Gear, c.gearAfter) << int{c.speedBefore};
    EXPECT_EQ(car.RevsStale, 1);
  }
}

TEST(MoveCar, BrakesHarderWithThePedalAndCoastsToAStop) {
  // Above 120 the pedal brakes by (Pedal - 100) / 16, rounded down: 131 takes 1, 132 takes 2 and
  // 200 takes 6. From 80 to 120 the car coasts and loses 1. The speed stops at 0, as 4 less 6
  // shows, and does not wrap in its 8 bits.
  struct Case {
    std::uint16_t pedal;
    std::uint8_t speedBefore;
    std::uint8_t speedAfter;
  };
  for (const Case c :
       {Case{121, 100, 99}, Case{131, 100, 99}, Case{132, 100, 98}, Case{200, 100, 94},
        Case{200, 4, 0}, Case{100, 50, 49}, Case{80, 0, 0}, Case{120, 1, 0}}) {
    const resources::TrackProfile track{};
    state::CarRecord car = StandingCar();
    car.Speed = c.speedBefore;
    car.Pedal = c.pedal;
    car.OffRoad = 1;  // no steering, so no sideways slide either
    MoveCar(car, track);
    EXPECT_EQ(car.Speed, c.speedAfter) << c.pedal << " at " << int{c.speedBefore};
    // Once the speed is changed without the engine, the revs no longer match it. The flag makes
    // the next acceleration work them out anew, and it is set even at speed 0.
    EXPECT_EQ(car.RevsStale, 1);
  }
}

TEST(MoveCar, StaleRevsAreDerivedFromSpeedBeforeAccelerating) {
  const resources::TrackProfile track{};
  state::CarRecord car = StandingCar();
  car.Gear = 1;
  // Were the flag ignored, the engine would go on from the old 4000 revs and the car would jump in
  // speed. Instead the revs restart from 2500, and full throttle in gear 1 adds 64.
  car.Speed = 50;  // revs 2500 in gear 1
  car.Revs = 4000;
  car.RevsStale = 1;
  car.Pedal = 0;
  car.OffRoad = 1;
  MoveCar(car, track);
  EXPECT_EQ(car.RevsStale, 0);
  EXPECT_EQ(car.Revs, 2500 + 64);
}

// Speed 32 runs two steps, and each reads the word it arrives at, not the one it leaves. The large
// values at 16380 and 2 would spoil the sums if either were read.
TEST(MoveCar, CrossesTheLineFrom16380ReadingTheWordsAt16382And0) {
  resources::TrackProfile track{};
  SetStep(track, 16380, 64);
  SetStep(track, 16382, 1, 2);
  SetStep(track, 0, 2, 3);
  SetStep(track, 2, 64, 64);
  state::CarRecord car = StandingCar(16380);
  car.Height = kHighUp;  // airborne: the speed stays 32 through the step
  car.Speed = 32;
  car.Lap = 3;
  MoveCar(car, track);
  EXPECT_EQ(car.TrackPos, 0);
  EXPECT_EQ(car.Lap, 4);
  // The two bends, 1 and 2, add up to 3 x 4096 of drift, and the two gradients, 2 and 3, add up to
  // 5. That climb comes off the sink rate, and gravity adds one unit for the step.
  EXPECT_EQ(car.Drift, 3 * 4096);
  EXPECT_EQ(car.Gradient, 5);
  EXPECT_EQ(car.SinkRate, -5 * 4096 + kOneUnit);
}

// Each bend of 8 adds 8 x 4096, half a unit, to the drift before the car is moved by it. The
// integer part rounds down, so -0.3125 moves the car by -1. Cutting towards zero would leave it at
// -499 instead of -500.
TEST(MoveCar, BendsCarryTheCarSidewaysByTheIntegerPartOfItsDrift) {
  resources::TrackProfile track{};
  for (std::size_t offset = 1002; offset <= 1008; offset += 2) {
    SetStep(track, offset, 8);
  }
  state::CarRecord car = StandingCar();
  car.Height = kHighUp;
  car.Speed = 64;
  car.Drift = -65536 + 3 * 4096;  // -0.8125: its integer part is -1
  MoveCar(car, track);
  // Drift after each step: -0.3125, +0.1875, +0.6875, +1.1875: integer parts -1, 0, 0, 1.
  EXPECT_EQ(car.Lateral, -500);
  EXPECT_EQ(car.Drift, -65536 + 35 * 4096);
  EXPECT_EQ(car.TrackPos, 1008);
}

// The crash starts and takes its first recovery step in the same call, so 63 frames remain. The
// way back is 501 + 500 = 1001 units, and the first step covers 1001 / 64 = 15 of them.
TEST(MoveCar, CrashesBeyond500AndRecoversToTheCentreLineIn64GroundedSteps) {
  const resources::TrackProfile track{};
  state::CarRecord car = StandingCar();
  car.Lateral = 501;
  car.Gear = 2;
  car.Speed = 10;
  car.Revs = 3000;
  car.Drift = 3 * kOneUnit + 12345;
  car.HorizonScroll = 100;
  MoveCar(car, track);
  EXPECT_EQ(car.Gear, 0);
  EXPECT_EQ(car.Speed, 0);
  EXPECT_EQ(car.Revs, 0);
  EXPECT_EQ(car.CrashFrames, 63);
  EXPECT_EQ(car.Lateral, 501 - 1001 / 64);
  // A fixed 15 units a step would cover only 960 and stop at -459. The car must therefore take its
  // share from what is still left, so that the last frame lands exactly on the centre line with no
  // drift.
  for (int step = 2; step <= 64; ++step) {
    MoveCar(car, track);
  }
  EXPECT_EQ(car.CrashFrames, 0);
  EXPECT_EQ(car.Lateral, -500);
  EXPECT_EQ(car.Drift, 0);
  EXPECT_EQ(car.OffRoad, 0);
  EXPECT_LT(car.HorizonScroll, 320);
}

TEST(MoveCar, RoughGroundLiftsAndTheEdgesOfTheCrashZoneHold) {
  // The road runs from -1000 to -1, with rough ground from there out to -1500 and 500, and the
  // crash zone beyond. Each limit is tested on both sides. Rough ground lifts the car even when it
  // stands still, while a crash leaves it on the ground.
  struct Case {
    std::int16_t lateral;
    std::int32_t height;
    std::uint8_t crashFrames;
    std::uint8_t offRoad;
  };
  for (const Case c : {Case{500, 0x6000F, 0, 1}, Case{0, 0x6000F, 0, 1}, Case{-1, 0, 0, 0},
                       Case{-1000, 0, 0, 0}, Case{-1001, 0x6000F, 0, 1}, Case{-1500, 0x6000F, 0, 1},
                       Case{-1501, 0, 63, 1}, Case{501, 0, 63, 1}}) {
    const resources::TrackProfile track{};
    state::CarRecord car = StandingCar();
    car.Lateral = c.lateral;
    MoveCar(car, track);
    EXPECT_EQ(car.Height, c.height) << c.lateral;
    EXPECT_EQ(car.CrashFrames, c.crashFrames) << c.lateral;
    EXPECT_EQ(car.OffRoad, c.offRoad) << c.lateral;
  }
}

TEST(MoveCar, AnAirborneCarIsNeitherCrashedNorLiftedUntilItLands) {
  // The three positions are in the crash zone, on rough ground and on the road. What the ground
  // does to the car waits until it lands, so the lateral position must not change before that.
  struct Case {
    std::int16_t lateral;
    std::uint8_t crashFramesAtLanding;
    std::int32_t heightAtLanding;
  };
  for (const Case c : {Case{2000, 63, 0}, Case{-1200, 0, 0x6000F}, Case{-500, 0, 0}}) {
    const resources::TrackProfile track{};
    state::CarRecord car = StandingCar();
    car.Lateral = c.lateral;
    car.Height = kHighUp;
    car.Steer = 0;
    car.Pedal = 0;
    car.Speed = 16;
    car.GearRequest = 1;
    // One track step a step: the height falls by the sink rate, then by 24, and gravity adds
    // 1 to the sink rate: 76, 51, 25, then the car lands.
    for (const int height : {76, 51, 25}) {
      MoveCar(car, track);
      EXPECT_EQ(car.Height, height * kOneUnit) << c.lateral;
      EXPECT_EQ(car.CrashFrames, 0) << c.lateral;
      EXPECT_EQ(car.Lateral, c.lateral);
    }
    // No pedal, no steering, no gears in the air.
    EXPECT_EQ(car.Speed, 16);
    EXPECT_EQ(car.Revs, 0);
    EXPECT_EQ(car.Gear, 0);
    EXPECT_EQ(car.Drift, 0);
    // The fourth step takes 3 for the sink rate and 24 more from a height of 25, which goes below
    // the ground. The car lands, the sink rate is cleared, and the ground acts in this same step.
    MoveCar(car, track);
    EXPECT_EQ(car.CrashFrames, c.crashFramesAtLanding) << c.lateral;
    EXPECT_EQ(car.Height, c.heightAtLanding) << c.lateral;
    EXPECT_EQ(car.SinkRate, 0) << c.lateral;
  }
}

// A car in the air normally ignores its pedal, but a stunned one brakes: 60 - 6 = 54. The full
// turn of the wheel would have given 100 x 60 x 16 of drift, so a drift of 0 shows that it was
// ignored.
TEST(MoveCar, AStunnedCarUsesItsPedalButNotItsWheelEvenInTheAir) {
  const resources::TrackProfile track{};
  state::CarRecord car = StandingCar();
  car.StunFrames = 2;
  car.Height = kHighUp;
  car.Speed = 60;
  car.Steer = 0;
  car.Pedal = 200;
  MoveCar(car, track);
  EXPECT_EQ(car.StunFrames, 1);
  EXPECT_EQ(car.Speed, 54);
  EXPECT_EQ(car.Drift, 0);
}

TEST(MoveCar, AFinishedCarIgnoresItsPedalAndKeepsItsPlace) {
  // Throttle, a neutral pedal and a hard brake must all end the same way, with the car coasting
  // down by 1. A working throttle would have raised the revs, and the brake would have taken 6 off
  // the speed.
  for (const std::uint16_t pedal : {std::uint16_t{0}, std::uint16_t{100}, std::uint16_t{200}}) {
    const resources::TrackProfile track{};
    state::CarRecord car = StandingCar();
    car.Lap = 10;
    car.Rank = 103;
    car.Pedal = pedal;
    car.Speed = 40;
    car.Revs = 4000;
    MoveCar(car, track);
    EXPECT_EQ(car.Rank, 103) << pedal;
    EXPECT_EQ(car.Speed, 39) << pedal;
    EXPECT_EQ(car.Revs, 4000) << pedal;
  }
}

TEST(MoveCar, SteeringTurnsTheHorizonAndWrapsIt) {
  // The speed counts as at most 64, so the drift is 100 x 64 x 16 = 102400 and not 128000. The
  // horizon turns by a pixel for each 8192, rounded up: 12.5 becomes 13 one way and -12.5 becomes
  // -12 the other. 310 + 13 wraps to 3, and 5 - 12 wraps to 313.
  struct Case {
    std::uint16_t steer;
    std::uint16_t horizonBefore;
    std::uint16_t horizonAfter;
    std::int32_t drift;
  };
  for (const Case c : {Case{0, 0, 13, 102400}, Case{200, 319, 307, -102400},
                       Case{200, 5, 313, -102400}, Case{0, 310, 3, 102400}, Case{100, 0, 0, 0}}) {
    const resources::TrackProfile track{};
    state::CarRecord car = StandingCar();
    car.Speed = 80;  // the authority stops growing at 64
    car.Steer = c.steer;
    car.HorizonScroll = c.horizonBefore;
    MoveCar(car, track);
    EXPECT_EQ(car.HorizonScroll, c.horizonAfter) << c.steer << " from " << c.horizonBefore;
    EXPECT_EQ(car.Drift, c.drift);
  }
}

TEST(MoveCar, AHorizonTurnedFurtherThanTwoPanoramasInOneStepStaysOnItsRing) {
  // The first recovery step of a crash takes 1/64 of the drift: here 1000 pixels of turn.
  const resources::TrackProfile track{};
  state::CarRecord car = StandingCar();
  car.Lateral = 501;
  // A 64th of this is 8192 x 1000, at 8192 to the pixel. The product, 524288000, still fits in 32
  // bits. Taking drift away turns the horizon backwards, to -900, where adding a single panorama
  // of 320 would not be enough.
  car.Drift = 64 * 8192 * 1000;
  car.HorizonScroll = 100;
  MoveCar(car, track);
  EXPECT_EQ(car.CrashFrames, 63);
  EXPECT_EQ(car.HorizonScroll, 60);  // 100 - 1000 + 3 x 320
}

TEST(MoveCar, BrakingWhileSteeringSlidesTheCarAwayFromTheTurn) {
  // With both at 200 the slide is 100 x 100 x 250 / 300000 = 8.33, cut to 8, and with both at 150
  // it is 2.08, cut to 2. A pedal at 100 or below gives no slide.
  struct Case {
    std::uint16_t steer;
    std::uint16_t pedal;
    std::int16_t lateral;
  };
  // (Steer - 100) x (Pedal - 100) x Speed / 300000, toward zero; before the speed is braked.
  for (const Case c : {Case{200, 200, -500 + 8}, Case{0, 200, -500 - 8}, Case{150, 150, -500 + 2},
                       Case{200, 100, -500}, Case{200, 99, -500}}) {
    const resources::TrackProfile track{};
    state::CarRecord car = StandingCar();
    car.Speed = 250;
    car.Gear = 4;
    car.Steer = c.steer;
    car.Pedal = c.pedal;
    car.Drift = 0;
    MoveCar(car, track);
    // The drift the steering gave moves the car over the steps it ran; take that out.
    const int driftSteps = (car.TrackPos - 1000) / 2;
    // The road has no bends, so the drift is the same on each step. With the wheel and the pedal
    // at 200 the braked speed of 244 runs 15 steps, and a drift of -102400 has the integer part
    // -2, which makes -30 to take out.
    const int fromDrift = driftSteps * (car.Drift >> 16);
    EXPECT_EQ(car.Lateral - fromDrift, c.lateral) << c.steer << " " << c.pedal;
  }
}

TEST(MoveCar, AnyValuesKeepTheSanitizerSilentAndTheHorizonOnItsRing) {
  resources::TrackProfile track{};
  for (std::size_t i = 0; i < track.size(); ++i) {
    track[i] = static_cast<std::uint8_t>(i * 37 + 11);
  }
  state::CarRecord car{};
  // The fields start at or near the ends of their types, where sums and products overflow most
  // easily. The horizon is the exception: it starts at 319, the last pixel of its ring.
  car.Steer = 65535;
  car.Pedal = 65535;
  car.Drift = INT32_MIN;
  car.Height = INT32_MAX;
  car.SinkRate = INT32_MIN;
  car.Lateral = INT16_MAX;
  car.Gradient = INT16_MIN;
  car.Speed = 255;
  car.Gear = 255;
  car.TrackPos = 65535;
  car.HorizonScroll = 319;
  for (int step = 0; step < 500; ++step) {
    // The casts wrap the products to 16 bits, so the wheel and the pedal jump over their whole
    // range, far beyond the 0 to 200 used elsewhere. The two checks look at the results only; an
    // overflow within a step shows up only in a build with the sanitizer on.
    car.Steer = static_cast<std::uint16_t>(car.Steer * 7 + 3);
    car.Pedal = static_cast<std::uint16_t>(car.Pedal * 5 + 1);
    MoveCar(car, track);
    EXPECT_LT(car.HorizonScroll, 320);
    EXPECT_GE(car.Height, 0);
  }
}

}  // namespace
}  // namespace sim
