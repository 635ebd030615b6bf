// The cost of a race frame's view and mirror on a synthetic circuit with traffic, and of a whole
// frame (simulation step, view and mirror) in a pack of cars, each also counted in whole-image
// copies timed in the same run. The pictures are circuit 1's from the built Data.Dat; the runs
// named NoisyArt use made-up pictures where every pixel differs from its neighbour, the worst
// case for drawing the road a run of one colour at a time.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>

#include "bench/CopyYardstick.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/Archive.h"
#include "resources/PictureLoad.h"
#include "render/Cockpit.h"
#include "render/Mirror.h"
#include "render/RenderView.h"
#include "sim/Grid.h"
#include "sim/SimulationStep.h"
#include "state/Game.h"

namespace {

enum class Art { Game, Noisy };

// A circuit of long bends and hills, the cars in a pack around the viewed one, and either the
// game's pictures of circuit 1 or noisy ones with runs of transparent pixels and a dashboard
// across the bottom of the screen.
struct BenchRace {
  platform::headless::HeadlessBackend Backend{{}};
  std::unique_ptr<state::Game> Game =
      std::make_unique<state::Game>(Backend, RINGROAD_BUILT_DATA);
  bool Loaded = true;

  explicit BenchRace(Art art) {
    std::mt19937 random(1);
    int turn = 0;
    int rise = 0;
    for (int step = 0; step < 8192; ++step) {
      if (step % 90 == 0) {
        turn = static_cast<int>(random() % 7) - 3;
        rise = static_cast<int>(random() % 3) - 1;
      }
      Game->TrackProfile[2 * step] = static_cast<std::uint8_t>(turn);
      Game->TrackProfile[2 * step + 1] = static_cast<std::uint8_t>(rise);
    }
    state::PicturePages& pages = Game->Pages;
    for (std::size_t i = 0; i < platform::kImageBytes; ++i) {
      pages.TexturePage[i] = static_cast<std::uint8_t>(1 + i % 200);
      const std::size_t x = i % 320;
      const std::size_t y = i / 320;
      pages.SpritePage[i] = (x / 6 + y / 5) % 4 == 0 ? 0 : static_cast<std::uint8_t>(1 + i % 250);
    }
    pages.BackBuffer.fill(0);
    for (int y = 146; y < 200; ++y) {
      std::memset(pages.BackBuffer.data() + platform::PixelOffset(40, y), 9, 240);
    }
    if (art == Art::Game) {
      Loaded = LoadGameArt();
    }
    render::MeasureDashboardWindow(Game->State, pages.BackBuffer);
    for (std::size_t i = 0; i < Game->FontBuffer.size(); ++i) {
      Game->FontBuffer[i] = static_cast<std::uint8_t>(i);
    }
    for (int k = 0; k < 8192; ++k) {
      Game->MinimapPath[2 * k] = static_cast<std::uint8_t>(k * 150 / 8192);
      Game->MinimapPath[2 * k + 1] = static_cast<std::uint8_t>(10 + k * 40 / 8192);
    }
    for (int j = 0; j < state::kCarCount; ++j) {
      state::CarRecord& car = Game->Cars[j];
      car.TrackPos = static_cast<std::uint16_t>(2000 + 60 * j - 200);
      car.Lateral = static_cast<std::int16_t>(-100 - 80 * j);
      car.Speed = 200;
      car.Rank = static_cast<std::uint8_t>(j + 1);
    }
    Game->Cars[0].TrackPos = 2000;
  }

  // Circuit 1's road texture and panorama, sprites and dashboard, as a race loads them.
  bool LoadGameArt() {
    if (!resources::OpenArchive(Game->Archive, Game->DataPath).empty()) {
      return false;
    }
    state::GameState& state = Game->State;
    resources::SetCircuitDigit(state, 1);
    state::PicturePages& pages = Game->Pages;
    const auto load = [&](resources::MemberId id, platform::Image& into) {
      resources::LoadPicture(Game->Archive, Game->Pc, resources::MemberNameOf(state, id),
                             pages.PcxScratch, into);
    };
    load(resources::MemberId::Sprites, pages.SpritePage);
    load(resources::MemberId::Mapping, pages.TexturePage);
    load(resources::MemberId::Dashboard, pages.BackBuffer);
    return true;
  }

  // Every car moves on 12 steps, as at a good speed.
  void Advance() {
    for (state::CarRecord& car : Game->Cars) {
      car.TrackPos = static_cast<std::uint16_t>((car.TrackPos + 24) & 0x3FFF);
    }
    ++Game->State.StepCounter;
  }

  render::ViewImages Images() { return render::RaceViewImages(Game->Pages, Game->Pc.Screen()); }

  void RenderView() {
    render::RenderView(Game->State, Game->Cars, Game->TrackProfile, Images(), Game->FontBuffer,
                       Game->Pc);
  }
  void RenderMirror() {
    render::RenderMirror(Game->State, Game->Cars, Game->TrackProfile, Images());
  }
  void SimulationStep() {
    sim::SimulationStep(Game->State, Game->Cars, Game->TrackProfile, Game->MinimapPath, Game->Pc,
                        Game->Pc.Screen(), sim::PlayerCarDriver::Computer);
  }
};

bool Skipped(benchmark::State& bench, const BenchRace& race) {
  if (!race.Loaded) {
    bench.SkipWithError("no Data.Dat");
  }
  return !race.Loaded;
}

void RenderViewFrames(benchmark::State& bench, Art art, bool textured, bool pictures) {
  BenchRace race(art);
  if (Skipped(bench, race)) {
    return;
  }
  race.Game->State.RoadTextureOption = textured ? 1 : 0;
  race.Game->State.SceneryPicturesOption = pictures ? 1 : 0;
  bench::RunInCopies(bench, [&race] {
    race.RenderView();
    benchmark::ClobberMemory();
    race.Advance();
  });
}

void BM_RenderView(benchmark::State& bench) {
  RenderViewFrames(bench, Art::Game, true, true);
}
BENCHMARK(BM_RenderView)->Unit(benchmark::kMicrosecond);

void BM_RenderViewNoisyArt(benchmark::State& bench) {
  RenderViewFrames(bench, Art::Noisy, true, true);
}
BENCHMARK(BM_RenderViewNoisyArt)->Unit(benchmark::kMicrosecond);

void BM_RenderViewFlatRoadAndPosts(benchmark::State& bench) {
  RenderViewFrames(bench, Art::Game, false, false);
}
BENCHMARK(BM_RenderViewFlatRoadAndPosts)->Unit(benchmark::kMicrosecond);

void BM_RenderMirror(benchmark::State& bench) {
  BenchRace race(Art::Game);
  if (Skipped(bench, race)) {
    return;
  }
  bench::RunInCopies(bench, [&race] {
    race.RenderMirror();
    benchmark::ClobberMemory();
    race.Advance();
  });
}
BENCHMARK(BM_RenderMirror)->Unit(benchmark::kMicrosecond);

// A whole race frame on the textured road with pictures: the simulation step of eleven
// computer-driven cars, then the view and the mirror, from a start where the field has left the
// grid but is still bunched; the same stretch of race is replayed every 2000 frames.
void RaceFrames(benchmark::State& bench, Art art) {
  constexpr int kWarmUpSteps = 300;
  constexpr int kFramesBeforeReplay = 2000;
  BenchRace race(art);
  if (Skipped(bench, race)) {
    return;
  }
  state::Game& game = *race.Game;
  game.State.RoadTextureOption = 1;
  game.State.SceneryPicturesOption = 1;
  game.State.OpponentLevel = 2;
  sim::InitGrid(game.State, game.Cars);
  for (int step = 0; step < kWarmUpSteps; ++step) {
    race.SimulationStep();
  }
  const state::CarTable warmedUpCars = game.Cars;
  const state::GameState warmedUpState = game.State;
  int frames = 0;
  bench::RunInCopies(bench, [&] {
    race.SimulationStep();
    race.RenderView();
    race.RenderMirror();
    benchmark::ClobberMemory();
    if (++frames == kFramesBeforeReplay) {
      frames = 0;
      game.Cars = warmedUpCars;
      game.State = warmedUpState;
    }
  });
}

void BM_RaceFrame(benchmark::State& bench) {
  RaceFrames(bench, Art::Game);
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond);

void BM_RaceFrameNoisyArt(benchmark::State& bench) {
  RaceFrames(bench, Art::Noisy);
}
BENCHMARK(BM_RaceFrameNoisyArt)->Unit(benchmark::kMicrosecond);

void BM_CopyWholeImage(benchmark::State& bench) {
  auto from = std::make_unique<platform::Image>();
  auto to = std::make_unique<platform::Image>();
  from->fill(7);
  for (auto _ : bench) {
    std::memcpy(to->data(), from->data(), platform::kImageBytes);
    benchmark::DoNotOptimize(to->data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyWholeImage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
