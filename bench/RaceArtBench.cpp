// How long the data compiler takes to draw one circuit's race pictures and the font.
#include <benchmark/benchmark.h>

#include <cmath>

#include "tools/data/race_art/RaceArt.h"

namespace {

// Builds a made-up oval circuit for a given theme and times drawing its race pictures; the font,
// which takes no circuit, is timed on its own. The circuit is built before the loop, so only
// drawing counts.
tools::data::circuits::CompiledCircuit OvalCircuit(tools::data::circuits::Theme theme) {
  tools::data::circuits::CompiledCircuit circuit;
  circuit.Number = 1;
  circuit.Scenery = theme;
  circuit.Map.resize(16384);
  for (int k = 0; k < 8192; ++k) {
    const double a = 2 * 3.14159265358979 * k / 8192;
    // Pairs of bytes, x within 10..150 and y within 5..45, so the casts stay in range: k = 0 gives
    // (150, 25) and k = 2048, a quarter turn, gives (80, 45).
    circuit.Map[static_cast<std::size_t>(k) * 2] = static_cast<std::uint8_t>(80 + 70 * std::cos(a));
    circuit.Map[static_cast<std::size_t>(k) * 2 + 1] =
        static_cast<std::uint8_t>(25 + 20 * std::sin(a));
  }
  return circuit;
}

void DrawOneCircuitsRaceArt(benchmark::State& state) {
  const auto circuit = OvalCircuit(static_cast<tools::data::circuits::Theme>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(tools::data::race_art::DrawRaceArt(circuit));
  }
}
BENCHMARK(DrawOneCircuitsRaceArt)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void DrawTheFont(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(tools::data::race_art::DrawFont());
  }
}
BENCHMARK(DrawTheFont)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
