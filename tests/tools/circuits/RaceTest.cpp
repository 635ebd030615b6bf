// Whole races of the eleven computer-driven cars on every circuit at every opponent level: every
// race ends by itself with all cars through nine laps and each place given once, and crashes stay
// rare. Each race prints its figures.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/tools/circuits/Race.h"

namespace tools::data::circuits {
namespace {

const std::vector<CompiledCircuit>& SixCircuits() {
  static const std::vector<CompiledCircuit> circuits =
      CompileCircuits(std::filesystem::path(RINGROAD_SOURCE_DIR) / "data" / "circuits");
  return circuits;
}

// Crashes per car and lap beyond which a circuit needs its bends reworked.
constexpr double kTooManyCrashes = 1.0;

struct RaceCase {
  int Circuit;
  int Level;
};

class CircuitRace : public testing::TestWithParam<RaceCase> {};

TEST_P(CircuitRace, EveryCarFinishesNineLaps) {
  const CompiledCircuit& circuit = SixCircuits().at(GetParam().Circuit - 1);
  const RaceResult race = RaceCircuit(circuit, GetParam().Level);
  int spread = 0;
  for (int i = 0; i < state::kCarCount; ++i) {
    spread = std::max(spread, race.FinishStep[i] - race.FinishStep[race.FinishOrder[0]]);
  }
  std::printf(
      "%s, level %d: %d steps, average lap %.0f steps, %.2f crashes and %.1f off-road "
      "steps per car and lap, last car %d steps behind the winner, order %s\n",
      circuit.Name.c_str(), GetParam().Level, race.Steps, race.AverageLapSteps(),
      race.CrashesPerCarLap(), race.OffRoadStepsPerCarLap(), spread, race.Order().c_str());
  ASSERT_TRUE(race.Ended) << "the race did not end in " << kRaceStepLimit << " steps";
  std::array<int, state::kCarCount> holders{};  // cars given each place 101..111
  for (int i = 0; i < state::kCarCount; ++i) {
    EXPECT_GT(race.FinishStep[i], race.LapOneStep[i]) << "car " << i;
    const int rank = race.FinalRank[i];
    ASSERT_TRUE(rank >= 101 && rank <= 111) << "car " << i << " has rank " << rank;
    ++holders[rank - 101];
  }
  for (int place = 0; place < state::kCarCount; ++place) {
    EXPECT_EQ(holders[place], 1) << "place " << 101 + place;
  }
  EXPECT_LT(race.CrashesPerCarLap(), kTooManyCrashes);
}

std::vector<RaceCase> AllRaces() {
  std::vector<RaceCase> races;
  for (int circuit = 1; circuit <= 6; ++circuit) {
    for (int level = 1; level <= 3; ++level) {
      races.push_back({circuit, level});
    }
  }
  return races;
}

INSTANTIATE_TEST_SUITE_P(SixCircuits, CircuitRace, testing::ValuesIn(AllRaces()),
                         [](const testing::TestParamInfo<RaceCase>& race) {
                           std::string name = "Circuit";
                           name += std::to_string(race.param.Circuit);
                           name += "Level";
                           name += std::to_string(race.param.Level);
                           return name;
                         });

}  // namespace
}  // namespace tools::data::circuits
