// The headless frame rate: a whole race of circuit 1, every car computer-driven, from loading to
// the result screen, on the built Data.Dat. Reports race frames rendered and simulated per
// second of wall time, and the race's time in copies of the screen, as the frame benchmarks do.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Stages.h"
#include "bench/CopyYardstick.h"
#include "platform/InterruptServices.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/Archive.h"
#include "state/Game.h"

namespace {

// Autopilot from the start; Space every ten seconds of race leaves the result screen once the
// race is over (while it runs, Space only keeps the player's car in view).
std::vector<platform::headless::ScriptEvent> RaceScript() {
  using platform::headless::ScriptAction;
  using platform::headless::ScriptEvent;
  std::vector<ScriptEvent> script;
  ScriptEvent autopilot;
  autopilot.Action = ScriptAction::Autopilot;
  autopilot.Down = true;
  script.push_back(autopilot);
  for (std::int64_t ms = 10000; ms < 3'000'000; ms += 10000) {
    for (const bool down : {true, false}) {
      ScriptEvent space;
      space.Ms = ms + (down ? 0 : 100);
      space.Action = ScriptAction::Key;
      space.KeyPressed = {0x39, false};
      space.Down = down;
      script.push_back(space);
    }
  }
  return script;
}

void WholeRaceHeadless(benchmark::State& bench) {
  std::int64_t frames = 0;
  bench::RunInCopies(bench, [&] {
    platform::headless::HeadlessBackend backend(RaceScript());
    auto game = std::make_unique<state::Game>(backend, RINGROAD_BUILT_DATA);
    if (!resources::OpenArchive(game->Archive, game->DataPath).empty()) {
      bench.SkipWithError("no Data.Dat");
      return;
    }
    resources::LoadFont(game->Archive, game->State, game->FontBuffer);
    platform::InstallKeyboardService(game->Pc, game->State);
    platform::InstallTimerService(game->Pc, game->State);
    game->State.CircuitNumber = 1;
    game->State.OpponentLevel = 1;
    const std::int64_t start = game->Pc.Now();
    app::RunRace(*game);
    // Pacing 0: one frame every two FrameTicks of the emulated clock (the start sequence and
    // the result screen counted in, as if they were race frames).
    frames += (game->Pc.Now() - start) * 1193182 / (108 * 256 * 2) / 1'000'000'000;
  });
  bench.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

BENCHMARK(WholeRaceHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
