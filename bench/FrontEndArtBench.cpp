// How long the data compiler takes to draw and check the ten front-end pictures.
#include <benchmark/benchmark.h>

#include "tools/data/frontend_art/FrontEndArt.h"

namespace {

// Times two jobs apart from each other: drawing the pictures for six made-up numbered circuits,
// and checking a set drawn beforehand. Both do their setup ahead of the benchmark loop, where it
// is not timed.
void DrawFrontEndArtForSixCircuits(benchmark::State& state) {
  std::vector<tools::data::circuits::CompiledCircuit> circuits(6);
  for (int number = 1; number <= 6; ++number) {
    circuits[static_cast<std::size_t>(number - 1)].Number = number;
    circuits[static_cast<std::size_t>(number - 1)].Name = "CIRCUIT " + std::to_string(number);
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(tools::data::frontend_art::DrawFrontEndArt(circuits));
  }
}
BENCHMARK(DrawFrontEndArtForSixCircuits)->Unit(benchmark::kMillisecond);

void CheckFrontEndArt(benchmark::State& state) {
  // Drawn once, from an empty circuit list, so the loop below measures the check alone.
  const std::vector<tools::data::pictures::PictureMember> pictures =
      tools::data::frontend_art::DrawFrontEndArt({});
  for (auto _ : state) {
    benchmark::DoNotOptimize(tools::data::frontend_art::CheckFrontEndArt(pictures));
  }
}
BENCHMARK(CheckFrontEndArt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
