// Whole races on a compiled circuit with every car, the player's included, driven by the
// computer drivers: what the circuit tests measure and the report prints.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "resources/Buffers.h"
#include "sim/ComputerDriver.h"
#include "sim/Contacts.h"
#include "sim/Grid.h"
#include "sim/SimulationStep.h"
#include "state/CarRecord.h"
#include "state/GameState.h"
#include "tools/data/circuits/Circuit.h"

namespace tools::data::circuits {

inline constexpr int kRaceLaps = 9;
inline constexpr int kRaceStepLimit = 40000;  // about half an hour at full pace: a stuck race

struct RaceResult {
  bool Ended = false;  // every car finished within the step limit
  int Steps = 0;
  std::array<int, state::kCarCount> Crashes{};
  std::array<int, state::kCarCount> OffRoadSteps{};
  std::array<int, state::kCarCount> LapOneStep{};  // step at which the car began its first lap
  std::array<int, state::kCarCount> FinishStep{};
  std::array<int, state::kCarCount> FinishOrder{};  // car indices, winner first
  std::array<int, state::kCarCount> FinalRank{};

  double AverageLapSteps() const {
    double sum = 0;
    for (int i = 0; i < state::kCarCount; ++i) {
      sum += FinishStep[i] - LapOneStep[i];
    }
    return sum / (state::kCarCount * kRaceLaps);
  }
  double CrashesPerCarLap() const {
    return std::accumulate(Crashes.begin(), Crashes.end(), 0.0) / (state::kCarCount * kRaceLaps);
  }
  double OffRoadStepsPerCarLap() const {
    return std::accumulate(OffRoadSteps.begin(), OffRoadSteps.end(), 0.0) /
           (state::kCarCount * kRaceLaps);
  }
  std::string Order() const {
    std::string order;
    for (const int car : FinishOrder) {
      if (!order.empty()) {
        order += ' ';
      }
      order += std::to_string(car);
    }
    return order;
  }
};

// Races the eleven cars on `circuit` at opponent level `level` until all have finished nine laps
// or the step limit is reached. Every step is the race's simulation step without the map dots
// and the engine note, which change no car.
inline RaceResult RaceCircuit(const CompiledCircuit& circuit, int level) {
  state::GameState state{};
  state.CircuitNumber = static_cast<std::uint8_t>(circuit.Number);
  state.OpponentLevel = static_cast<std::uint8_t>(level);
  resources::TrackProfile track{};
  std::copy_n(circuit.Track.begin(), std::min(circuit.Track.size(), track.size()), track.begin());
  state::CarTable cars{};
  sim::InitGrid(state, cars);
  RaceResult result;
  result.FinishOrder.fill(-1);
  std::vector<int> finishOrder;
  int finished = 0;
  while (finished < state::kCarCount && result.Steps < kRaceStepLimit) {
    ++result.Steps;
    std::array<std::uint8_t, state::kCarCount> crashBefore{};
    std::array<bool, state::kCarCount> racing{};
    for (int i = 0; i < state::kCarCount; ++i) {
      crashBefore[i] = cars[i].CrashFrames;
      racing[i] = cars[i].Rank <= 100;
    }
    sim::MoveAllCars(cars, track);
    for (int i = 0; i < state::kCarCount; ++i) {
      sim::DriveComputerCar(state, cars, i, track);
    }
    sim::ResolveContacts(cars);
    sim::RankCars(cars);
    std::vector<int> finishers;  // cars that finished in this step
    for (int i = 0; i < state::kCarCount; ++i) {
      const state::CarRecord& car = cars[i];
      if (car.Lap == 1 && result.LapOneStep[i] == 0) {
        result.LapOneStep[i] = result.Steps;
      }
      if (!racing[i]) {
        continue;
      }
      if (crashBefore[i] == 0 && car.CrashFrames != 0) {
        ++result.Crashes[i];
      }
      result.OffRoadSteps[i] += car.OffRoad;
      if (car.Rank > 100) {
        result.FinishStep[i] = result.Steps;
        finishers.push_back(i);
        ++finished;
      }
    }
    // Cars that finish in the same step finish in the order of their places.
    std::sort(finishers.begin(), finishers.end(),
              [&](int a, int b) { return cars[a].Rank < cars[b].Rank; });
    finishOrder.insert(finishOrder.end(), finishers.begin(), finishers.end());
  }
  result.Ended = finished == state::kCarCount;
  for (int i = 0; i < state::kCarCount; ++i) {
    result.FinalRank[i] = cars[i].Rank;
  }
  std::copy(finishOrder.begin(), finishOrder.end(), result.FinishOrder.begin());
  return result;
}

}  // namespace tools::data::circuits
