// Fuzz target: a race on an arbitrary circuit. The input is the track profile's bytes and then
// the map path's, each cut or padded with zeros to its buffer's length; eleven computer-driven
// cars leave the grid and race for a few hundred simulation steps, with frames and mirrors.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/Image.h"
#include "platform/Palette.h"
#include "platform/Pc.h"
#include "platform/headless/HeadlessBackend.h"
#include "render/Cockpit.h"
#include "render/Mirror.h"
#include "render/RenderView.h"
#include "resources/Buffers.h"
#include "sim/CircuitMap.h"
#include "sim/Grid.h"
#include "sim/SimulationStep.h"
#include "state/CarRecord.h"
#include "state/GameState.h"

namespace {

// Enough simulation steps for the field to spread out over the first stretch of road, with a
// frame composed every few steps: most of a frame's cost is the view.
constexpr int kSteps = 400;
constexpr int kStepsPerFrame = 8;

struct Race {
  platform::headless::HeadlessBackend Backend;
  platform::Pc Pc{Backend};
  state::GameState State{};
  state::CarTable Cars{};
  resources::TrackProfile Track{};
  resources::MinimapPath Map{};
  platform::Image BackBuffer{};
  platform::Image TexturePage{};
  platform::Image SpritePage{};
  resources::FontBuffer Font{};
};

// Pages of stripes, so that every texel and sprite pixel read has a colour of its own.
void PaintPages(Race& race) {
  for (std::size_t i = 0; i < platform::kImageBytes; ++i) {
    race.TexturePage[i] = static_cast<std::uint8_t>(1 + i % 251);
    race.SpritePage[i] = static_cast<std::uint8_t>(1 + (i / 7) % 253);
  }
  race.Font.fill(0x0F);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto race = std::make_unique<Race>();
  PaintPages(*race);
  const std::size_t trackBytes = std::min(size, race->Track.size());
  std::copy_n(data, trackBytes, race->Track.begin());
  const std::size_t mapBytes = std::min(size - trackBytes, race->Map.size());
  std::copy_n(data + trackBytes, mapBytes, race->Map.begin());

  state::GameState& state = race->State;
  state.CircuitNumber = 1;
  state.OpponentLevel = 3;
  state.MirrorOption = 1;
  platform::Pc& pc = race->Pc;
  const render::ViewImages images{race->BackBuffer, race->TexturePage, race->SpritePage,
                                  pc.Screen()};
  render::MeasureDashboardWindow(state, race->BackBuffer);
  platform::BuildGamePalette(pc);
  platform::SavePalette(pc, state);
  sim::InitGrid(state, race->Cars);
  sim::DrawMapDots(state, race->Cars, race->Map, pc.Screen());
  for (int step = 0; step < kSteps; ++step) {
    if (step % kStepsPerFrame == 0) {
      render::RenderView(state, race->Cars, race->Track, images, race->Font, pc);
      render::RenderMirror(state, race->Cars, race->Track, images);
    }
    sim::SimulationStep(state, race->Cars, race->Track, race->Map, pc, pc.Screen(),
                        sim::PlayerCarDriver::Computer);
  }
  return 0;
}
