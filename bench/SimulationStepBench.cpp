// The cost of one simulation step with eleven computer-driven cars in traffic, also counted in
// whole-image copies timed in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "bench/CopyYardstick.h"
#include "platform/Pc.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/Buffers.h"
#include "sim/Grid.h"
#include "sim/SimulationStep.h"
#include "state/GameState.h"

namespace {

// Builds a synthetic ring and minimap path, runs the field untimed until it has left the grid,
// then times single steps from there. A snapshot of cars, state and screen taken after the warm-up
// is put back at intervals, so a long run keeps measuring the same traffic.
constexpr int kRingSteps = 8192;
constexpr int kWarmUpSteps = 300;         // the field has left the grid but is still bunched
constexpr int kStepsBeforeReplay = 2000;  // then the same stretch of race again

resources::TrackProfile BenchCircuit() {
  resources::TrackProfile track{};
  // Fills steps first to last, both included, with two bytes each, turn then rise. Negative values
  // wrap, so -1 is stored as 255; steps outside the stretches stay zero.
  const auto stretch = [&track](int first, int last, int turn, int rise) {
    for (int step = first; step <= last; ++step) {
      track[2 * step] = static_cast<std::uint8_t>(turn);
      track[2 * step + 1] = static_cast<std::uint8_t>(rise);
    }
  };
  stretch(300, 499, -1, 0);
  // The rises of these three stretches of 20 steps cancel out: -40 + 80 - 40 = 0.
  stretch(700, 719, 0, -2);
  stretch(760, 779, 0, 4);
  stretch(820, 839, 0, -2);
  stretch(1000, 1119, 1, 0);
  stretch(1400, 1699, -1, 0);
  stretch(1700, 1799, 1, 0);
  // Entries past the ring's end repeat its start, so step 8192 reads the same as step 0. This must
  // come after the stretches, or the repeated part would lack them.
  std::copy(track.begin(), track.begin() + (track.size() - 2 * kRingSteps),
            track.begin() + 2 * kRingSteps);
  return track;
}

void SimulationStepInTraffic(benchmark::State& bench) {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc(backend);
  state::GameState state{};
  state.OpponentLevel = 2;
  state.CircuitNumber = 3;
  const resources::TrackProfile track = BenchCircuit();
  resources::MinimapPath map{};
  for (int k = 0; k < kRingSteps; ++k) {
    map[2 * k] = static_cast<std::uint8_t>(k * 150 / kRingSteps);
    map[2 * k + 1] = static_cast<std::uint8_t>(10 + k * 40 / kRingSteps);
  }
  platform::Image screen{};
  state::CarTable cars{};
  sim::InitGrid(state, cars);
  for (int step = 0; step < kWarmUpSteps; ++step) {
    sim::SimulationStep(state, cars, track, map, pc, screen, sim::PlayerCarDriver::Computer);
  }
  const state::CarTable warmedUp = cars;
  const state::GameState warmedUpState = state;
  const platform::Image warmedUpScreen = screen;
  int steps = 0;
  bench::RunInCopies(bench, [&] {
    sim::SimulationStep(state, cars, track, map, pc, screen, sim::PlayerCarDriver::Computer);
    benchmark::DoNotOptimize(cars);
    // The restore falls inside the timed work, but only once in 2000 steps.
    if (++steps == kStepsBeforeReplay) {
      steps = 0;
      cars = warmedUp;
      state = warmedUpState;
      screen = warmedUpScreen;
    }
  });
}
BENCHMARK(SimulationStepInTraffic);

}  // namespace

BENCHMARK_MAIN();
