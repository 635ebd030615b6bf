// Cost of composing one step of the introduction and of the result picture's tilting plane.
#include <benchmark/benchmark.h>

#include <memory>

#include "frontend/Introduction.h"
#include "frontend/ResultScreen.h"
#include "state/Game.h"

namespace {

std::unique_ptr<state::PicturePages> BandedPages() {
  auto pages = std::make_unique<state::PicturePages>();
  for (std::size_t i = 0; i < platform::kImageBytes; ++i) {
    const auto value = static_cast<std::uint8_t>(1 + (i / 8) % 200);
    pages->SpritePage[i] = value;
    pages->TexturePage[i] = value;
    pages->IntroPage[i] = value;
    pages->PcxScratch[i] = value;
  }
  return pages;
}

// D = 400: the strip covers every depth of the sheet and of the shadow.
void BM_IntroductionStep(benchmark::State& state) {
  auto pages = BandedPages();
  for (auto _ : state) {
    state::PlaneWalk walk;
    walk.Distance = 400;
    frontend::DrawIntroductionStep(*pages, walk);
    benchmark::DoNotOptimize(pages->BackBuffer.data());
  }
}
BENCHMARK(BM_IntroductionStep);

// The last step: the plane covers rows 0..198.
void BM_TiltStep(benchmark::State& state) {
  auto pages = BandedPages();
  for (auto _ : state) {
    state::PlaneWalk walk;
    walk.Height = 299;
    walk.Distance = 290;
    frontend::DrawTiltStep(*pages, walk);
    benchmark::DoNotOptimize(pages->BackBuffer.data());
  }
}
BENCHMARK(BM_TiltStep);

}  // namespace

BENCHMARK_MAIN();
