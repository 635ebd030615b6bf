// A whole race of eleven computer-driven cars on a circuit made here, raced twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "SimTestSupport.h"
#include "platform/Pc.h"
#include "platform/headless/HeadlessBackend.h"
#include "sim/Grid.h"
#include "sim/SimulationStep.h"
#include "state/GameState.h"

namespace sim {
namespace {

using testing::SetStep;

constexpr int kRingSteps = 8192;
constexpr int kStepLimit = 40000;

struct Stretch {
  int firstStep;
  int lastStep;
  int turn;
  int rise;
};

// Anticlockwise: a long straight from the line through the first tunnel (steps 2000..2200),
// a left bend, a crest, a gentle right bend, longer left bends and the second tunnel.
resources::TrackProfile TestCircuit() {
  constexpr Stretch kStretches[] = {
      {2400, 2599, -1, 0},  // left bend
      {3000, 3019, 0, -2},  // the road starts to climb
      {3060, 3079, 0, 4},   // the crest
      {3120, 3139, 0, -2},  // level again
      {3400, 3519, 1, 0},   // gentle right bend
      {4000, 4299, -1, 0},  // long left bend
      {4300, 4399, 1, 0},   // straightening out
      {6000, 6149, -2, 0},  // sharper left bend
      {6150, 6299, 0, 0},  {6300, 6449, 1, 0},
  };
  resources::TrackProfile track{};
  for (const Stretch& s : kStretches) {
    for (int step = s.firstStep; step <= s.lastStep; ++step) {
      SetStep(track, 2 * static_cast<std::size_t>(step), s.turn, s.rise);
    }
  }
  // The look-ahead copy: the ring's first words again after its end.
  std::copy(track.begin(), track.begin() + (track.size() - 2 * kRingSteps),
            track.begin() + 2 * kRingSteps);
  return track;
}

struct RaceResult {
  int steps = 0;
  state::CarTable cars{};
  platform::Image screen{};
  std::uint16_t divisor = 0;
  int carStepsInTheAirOverTheRoad = 0;  // jumps off the crest, not the rough ground's lift
};

RaceResult RunRace() {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc{backend};
  state::GameState state{};
  state.OpponentLevel = 1;
  state.CircuitNumber = 1;
  const resources::TrackProfile track = TestCircuit();
  resources::MinimapPath map{};
  for (int k = 0; k < kRingSteps; ++k) {
    map[2 * k] = static_cast<std::uint8_t>(k * 150 / kRingSteps);
    map[2 * k + 1] = static_cast<std::uint8_t>(10 + k * 40 / kRingSteps);
  }
  RaceResult result;
  InitGrid(state, result.cars);
  const auto finished = [&result] {
    return std::all_of(result.cars.begin(), result.cars.end(),
                       [](const state::CarRecord& car) { return car.Rank >= 100; });
  };
  while (!finished() && result.steps < kStepLimit) {
    SimulationStep(state, result.cars, track, map, pc, result.screen, PlayerCarDriver::Computer);
    ++result.steps;
    for (const state::CarRecord& car : result.cars) {
      result.carStepsInTheAirOverTheRoad += car.Height > 0 && car.OffRoad == 0 ? 1 : 0;
    }
  }
  result.divisor = pc.SpeakerDivisor();
  return result;
}

TEST(WholeRace, EveryCarFinishesInItsOwnPlace) {
  const RaceResult race = RunRace();
  ASSERT_LT(race.steps, kStepLimit);
  std::array<int, state::kCarCount> placesTaken{};
  for (int i = 0; i < state::kCarCount; ++i) {
    const int rank = race.cars[i].Rank;
    ASSERT_GE(rank, 101) << "car " << i;
    ASSERT_LE(rank, 111) << "car " << i;
    ++placesTaken[rank - 101];
    EXPECT_GE(race.cars[i].Lap, 10) << "car " << i;
  }
  EXPECT_EQ(placesTaken[0], 1);  // one winner
  EXPECT_GT(race.carStepsInTheAirOverTheRoad, 0);
  RecordProperty("RaceSteps", race.steps);
}

TEST(WholeRace, TheSameInputsGiveTheSameRace) {
  const RaceResult first = RunRace();
  const RaceResult second = RunRace();
  EXPECT_EQ(first.steps, second.steps);
  EXPECT_EQ(first.cars, second.cars);
  EXPECT_EQ(first.screen, second.screen);
  EXPECT_EQ(first.divisor, second.divisor);
  EXPECT_EQ(first.carStepsInTheAirOverTheRoad, second.carStepsInTheAirOverTheRoad);
}

}  // namespace
}  // namespace sim
