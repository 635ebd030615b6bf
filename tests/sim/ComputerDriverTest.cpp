// The computer drivers: bend, car ahead, avoid lines, band, steering, pedal and gears.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>

#include "platform/FixedPoint.h"

#include "SimTestSupport.h"
#include "sim/ComputerDriver.h"
#include "sim/Dynamics.h"
#include "state/GameState.h"

namespace sim {
namespace {

using testing::SetStep;
using testing::StandingCar;

// Car 1 on a straight at TrackPos 1000; every other car far ahead, so its avoid line is the
// centre line.
state::CarTable LoneCar(std::int16_t lateral) {
  state::CarTable cars{};
  for (int i = 0; i < state::kCarCount; ++i) {
    cars[i] = StandingCar(static_cast<std::uint16_t>(6000 + 100 * i));
    cars[i].CarNumber = static_cast<std::uint8_t>(i + 1);
  }
  cars[1].TrackPos = 1000;
  cars[1].Lateral = lateral;
  cars[1].Speed = 64;
  return cars;
}

state::GameState RaceSettings() {
  state::GameState state{};
  state.OpponentLevel = 1;
  state.CircuitNumber = 1;
  return state;
}

TEST(MeasureBendOffset, SumsTheIntegerPartsOfTheBendOver128Steps) {
  resources::TrackProfile track{};
  state::CarRecord car = StandingCar(1000);
  EXPECT_EQ(MeasureBendOffset(car, track), 0);
  SetStep(track, 1002, -16);  // -1.0 from the second word on: 127 words see it
  EXPECT_EQ(MeasureBendOffset(car, track), -127);
  SetStep(track, 1000 + 254, 32);  // the 128th word, the car's own step being the first
  EXPECT_EQ(MeasureBendOffset(car, track), -126 + 1);
  SetStep(track, 1000 + 256, 100);  // beyond the look-ahead
  EXPECT_EQ(MeasureBendOffset(car, track), -126 + 1);
}

TEST(MeasureBendOffset, ReadsPastTheRingWithoutWrapping) {
  resources::TrackProfile track{};
  SetStep(track, 0, 16);       // the ring's first word: not seen from the end of the ring
  SetStep(track, 16384, -16);  // the look-ahead copy after the ring
  state::CarRecord car = StandingCar(16382);
  EXPECT_EQ(MeasureBendOffset(car, track), -127);
  car.TrackPos = 65534;  // never on the ring, but read safely: past the buffer reads as zero
  EXPECT_EQ(MeasureBendOffset(car, track), 0);
}

// The step-by-step sum, word by word as the look-ahead is defined.
std::int16_t StepByStepBendOffset(const resources::TrackProfile& track, std::size_t trackPos) {
  std::int32_t bendRate = 0;
  std::int16_t bendOffset = 0;
  for (std::size_t m = 0; m < 128; ++m) {
    const std::size_t at = trackPos + 2 * m;
    const int turn = at + 1 < track.size() ? static_cast<std::int8_t>(track[at]) : 0;
    bendRate = platform::WrapAdd32(bendRate, turn * 4096);
    bendOffset = platform::WrapAdd16(bendOffset, platform::Hi16(bendRate));
  }
  return bendOffset;
}

// Roads of random bends, with stretches of the sharpest turns either way (the running sums'
// extremes), from every kind of position: odd and even, near the buffer's end where the
// look-ahead runs past it, and past it.
TEST(MeasureBendOffset, AgreesWithTheStepByStepSumOnRandomRoads) {
  std::mt19937 random(3);
  auto track = std::make_unique<resources::TrackProfile>();
  for (int road = 0; road < 20; ++road) {
    for (std::size_t i = 0; i < track->size(); ++i) {
      const int stretch = static_cast<int>(i / 300 + road) % 4;
      (*track)[i] = stretch == 0   ? std::uint8_t{0x80}
                    : stretch == 1 ? std::uint8_t{0x7F}
                                   : static_cast<std::uint8_t>(random());
    }
    for (int k = 0; k < 2000; ++k) {
      const auto trackPos = static_cast<std::uint16_t>(
          k < 300 ? track->size() - 1 - static_cast<std::size_t>(k) : random() % 16500);
      state::CarRecord car = StandingCar(trackPos);
      ASSERT_EQ(MeasureBendOffset(car, *track), StepByStepBendOffset(*track, trackPos))
          << "road " << road << " at " << trackPos;
    }
  }
}

TEST(FindCarAhead, TakesTheNearestStrictlyAheadElseAcrossTheLine) {
  struct Case {
    std::uint16_t self;
    std::array<std::uint16_t, 3> others;  // cars 1, 2, 3; the rest stand at self's position
    int ahead;
  };
  for (const Case c : {Case{1000, {2000, 1200, 800}, 2}, Case{16300, {40, 8000, 16000}, 1},
                       Case{16300, {16302, 40, 100}, 1}, Case{1000, {500, 600, 900}, 1},
                       Case{1000, {1200, 1200, 5000}, 2}, Case{1000, {1000, 999, 1000}, 2}}) {
    state::CarTable cars{};
    for (state::CarRecord& car : cars) {
      car.TrackPos = c.self;
    }
    for (int i = 0; i < 3; ++i) {
      cars[i + 1].TrackPos = c.others[i];
    }
    EXPECT_EQ(FindCarAhead(cars, 0), c.ahead) << c.self;
  }
}

TEST(FindCarAhead, ACarAtTheSamePositionIsFartherThanAllOthers) {
  state::CarTable cars{};
  for (state::CarRecord& car : cars) {
    car.TrackPos = 3000;
  }
  EXPECT_EQ(FindCarAhead(cars, 4), 10);  // all tie at the farthest: the highest index
  cars[7].TrackPos = 2000;               // behind, so ahead across the line: nearer than a tie
  EXPECT_EQ(FindCarAhead(cars, 4), 7);
}

TEST(ChooseAvoidLine, PassesOnTheOtherHalfOrAvoidsTheLineOfTheCarAhead) {
  struct Case {
    std::int16_t selfLateral;
    std::uint16_t selfPos;
    std::int16_t aheadLateral;
    std::uint16_t aheadPos;
    std::int16_t avoidLine;
  };
  for (const Case c : {
           Case{-700, 1000, -750, 1100, -800},  // close, other car in the right half
           Case{-300, 1000, 100, 1100, -200},   // off the left edge, still within 600
           Case{-300, 1000, -500, 1100, -200},  // on the centre line counts as the left half
           Case{-300, 1000, -900, 1100, -800},  // exactly 600 apart
           Case{-300, 1000, -901, 1100, -901},  // 601 apart: away from its own line
           Case{-800, 1000, -100, 1100, -100},
           Case{-700, 1000, -750, 1254, -800},  // 254 bytes ahead: still close
           Case{-700, 1000, -750, 1256, -500},  // 256 bytes ahead: the centre line
           Case{-700, 16300, -750, 40, -800},   // 124 bytes ahead across the line
           Case{-700, 1000, -750, 900, -500},   // the car ahead across the line, far round
       }) {
    state::CarRecord self = StandingCar(c.selfPos);
    self.Lateral = c.selfLateral;
    state::CarRecord ahead = StandingCar(c.aheadPos);
    ahead.Lateral = c.aheadLateral;
    EXPECT_EQ(ChooseAvoidLine(self, ahead), c.avoidLine)
        << c.selfLateral << "@" << c.selfPos << " behind " << c.aheadLateral << "@" << c.aheadPos;
  }
}

TEST(DriveComputerCar, HoldsItsWishWithinTheBand) {
  struct Case {
    std::int16_t lateral;
    std::uint16_t atLaneEdge;
  };
  for (const Case c : {Case{-300, 0}, Case{-251, 0}, Case{-250, 1}, Case{0, 1}, Case{-500, 0},
                       Case{-750, 0}, Case{-751, 1}, Case{-1200, 1}}) {
    const resources::TrackProfile track{};
    const state::GameState state = RaceSettings();
    state::CarTable cars = LoneCar(c.lateral);
    DriveComputerCar(state, cars, 1, track);
    EXPECT_EQ(cars[1].AtLaneEdge, c.atLaneEdge) << c.lateral;
  }
}

TEST(DriveComputerCar, SteersByTheTableOfSignsOfSteeringAndWish) {
  // On the centre line with nobody near the wish is 0, so the wanted steering amount is the
  // car's own drift; at speed 64 a wheel at 108 takes 8192 off the drift, at 92 adds 8192.
  struct Case {
    std::uint16_t steer;
    std::int32_t drift;
    std::uint16_t steerAfter;
  };
  for (const Case c : {
           Case{108, -1, 100 - 8},  // amount > 0, wish < 0: left
           Case{92, 1, 100 + 8},    // amount < 0, wish > 0: right
           Case{108, 8192, 100},    // both >= 0, amount reached the wish: centre
           Case{108, 8193, 116},    // both >= 0, amount short of the wish: right
           Case{100, 0, 100},       // both 0: centre
           Case{100, 5, 108},       // amount 0, wish > 0: right
           Case{100, -5, 108},      // amount 0, wish < 0: right as well
           Case{92, -8192, 100},    // both < 0, amount reached the wish: centre
           Case{92, -8193, 84},     // both < 0, amount short of the wish: left
           Case{92, 0, 84},         // amount < 0, wish 0: further left
       }) {
    const resources::TrackProfile track{};
    const state::GameState state = RaceSettings();
    state::CarTable cars = LoneCar(-500);
    cars[1].Steer = c.steer;
    cars[1].Drift = c.drift;
    DriveComputerCar(state, cars, 1, track);
    EXPECT_EQ(cars[1].Steer, c.steerAfter) << c.steer << " drift " << c.drift;
  }
}

TEST(DriveComputerCar, FirstTurnsRightWithTheWheelCentredAndAWishToTheLeft) {
  const resources::TrackProfile track{};
  const state::GameState state = RaceSettings();
  state::CarTable cars = LoneCar(-300);
  for (const int steer : {108, 92, 84}) {
    DriveComputerCar(state, cars, 1, track);
    EXPECT_EQ(cars[1].Steer, steer);
  }
}

// Drives car 1 with car 2 kept 100 bytes ahead of it, if any, until its wish is cancelled at
// a band edge; returns the car at that moment. The other cars are kept far behind it.
state::CarRecord DriveToBandEdge(state::CarTable cars, bool carAhead) {
  const resources::TrackProfile track{};
  const state::GameState state = RaceSettings();
  for (int step = 0; step < 1000 && cars[1].AtLaneEdge == 0; ++step) {
    for (int other = 0; other < state::kCarCount; ++other) {
      const int behind = carAhead && other == 2 ? 100 : 8000;
      if (other != 1) {
        cars[other].TrackPos = static_cast<std::uint16_t>((cars[1].TrackPos + behind) & 0x3FFF);
      }
    }
    DriveComputerCar(state, cars, 1, track);
    MoveCar(cars[1], track);
  }
  return cars[1];
}

TEST(DriveComputerCar, OnAStraightMovesAwayFromItsAvoidLineToTheBandEdge) {
  struct Case {
    std::int16_t lateral;
    bool carAhead;
    bool reachesLeftEdge;
  };
  // A wish under one lateral unit per step moves nobody (the integer part of a small positive
  // drift is 0), so the cases start at least 128 units from their avoid line.
  for (const Case c : {Case{-300, false, true}, Case{-700, false, false}, Case{-600, true, true}}) {
    state::CarTable cars = LoneCar(c.lateral);
    cars[2].Lateral = -750;
    const state::CarRecord car = DriveToBandEdge(cars, c.carAhead);
    EXPECT_EQ(car.AtLaneEdge, 1) << c.lateral;
    if (c.reachesLeftEdge) {
      EXPECT_GE(car.Lateral, -250) << c.lateral;
    } else {
      EXPECT_LT(car.Lateral, -750) << c.lateral;
    }
  }
}

TEST(DriveComputerCar, EasesOffFromTheThresholdAndBrakesFrom15AboveIt) {
  // Car 11's threshold at level 1 on circuit 1: 60 + 0 + 3 + 1 = 64.
  struct Case {
    std::uint8_t speed;
    bool bend;
    std::int16_t lateral;
    std::uint16_t pedalAfter;
  };
  for (const Case c :
       {Case{63, true, -500, 96}, Case{64, true, -500, 100}, Case{78, true, -500, 100},
        Case{79, true, -500, 104}, Case{200, false, -500, 96}, Case{200, true, -200, 96}}) {
    resources::TrackProfile track{};
    if (c.bend) {
      SetStep(track, 1002, -16);
    }
    const state::GameState state = RaceSettings();
    state::CarTable cars = LoneCar(c.lateral);
    cars[10].TrackPos = 1000;
    cars[10].Lateral = c.lateral;
    cars[10].Speed = c.speed;
    cars[10].Gear = 4;
    cars[1].TrackPos = 9000;
    DriveComputerCar(state, cars, 10, track);
    EXPECT_EQ(cars[10].Pedal, c.pedalAfter) << int{c.speed} << (c.bend ? " bend" : " straight");
  }
}

TEST(DriveComputerCar, ThresholdsRiseWithGridPlaceLevelAndCircuit) {
  struct Case {
    int index;
    std::uint8_t level;
    std::uint8_t circuit;
    std::uint8_t threshold;
  };
  for (const Case c : {Case{1, 1, 1, 82}, Case{10, 3, 6, 75}, Case{0, 2, 4, 90}}) {
    for (const int offset : {0, 1}) {
      resources::TrackProfile track{};
      SetStep(track, 1002, -16);
      state::GameState state{};
      state.OpponentLevel = c.level;
      state.CircuitNumber = c.circuit;
      state::CarTable cars = LoneCar(-500);
      cars[1].TrackPos = 9000;
      cars[c.index].TrackPos = 1000;
      cars[c.index].Lateral = -500;
      cars[c.index].Gear = 4;
      cars[c.index].Speed = static_cast<std::uint8_t>(c.threshold - 1 + offset);
      DriveComputerCar(state, cars, c.index, track);
      EXPECT_EQ(cars[c.index].Pedal, offset == 0 ? 96 : 100) << c.index;
    }
  }
}

TEST(ChooseGear, ShiftsUpAbove45AndDownBelow23PerGearStep) {
  struct Case {
    std::uint8_t speed;
    std::uint8_t gear;
    std::uint16_t request;
  };
  for (const Case c :
       {Case{230, 4, 0}, Case{184, 3, 1}, Case{46, 0, 1}, Case{45, 0, 0}, Case{22, 0, 0},
        Case{44, 1, 2}, Case{46, 1, 0}, Case{90, 1, 0}, Case{92, 1, 1}, Case{0, 4, 2}}) {
    state::CarRecord car{};
    car.Speed = c.speed;
    car.Gear = c.gear;
    car.GearRequest = 9;
    ChooseGear(car);
    EXPECT_EQ(car.GearRequest, c.request) << int{c.speed} << " in " << int{c.gear};
  }
}

}  // namespace
}  // namespace sim
