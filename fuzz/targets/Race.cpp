// Fuzz target: a race on an arbitrary circuit, picked up anywhere. The input is the field (where
// the cars are; see RaceField.h), then the track profile's bytes and then the map path's, each
// cut or padded with zeros to its buffer's length. The eleven computer-driven cars race for 20
// to 50 simulation steps from there; then one view and one mirror are drawn.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "fuzz/RaceField.h"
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

// One race, made once: each input sets it up afresh from its start. The DAC keeps the game's
// palette from the start: a race only writes it (from the palette saved in the state).
struct Race {
  platform::headless::HeadlessBackend Backend;
  platform::Pc Pc{Backend};
  state::GameState Start{};  // the dashboard's window measured, the game's palette saved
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
std::unique_ptr<Race> MakeRace() {
  auto race = std::make_unique<Race>();
  for (std::size_t i = 0; i < platform::kImageBytes; ++i) {
    race->TexturePage[i] = static_cast<std::uint8_t>(1 + i % 251);
    race->SpritePage[i] = static_cast<std::uint8_t>(1 + (i / 7) % 253);
  }
  race->Font.fill(0x0F);
  state::GameState& start = race->Start;
  start.CircuitNumber = 1;
  start.OpponentLevel = 3;
  start.MirrorOption = 1;
  render::MeasureDashboardWindow(start, race->BackBuffer);
  platform::BuildGamePalette(race->Pc);
  platform::SavePalette(race->Pc, start);
  return race;
}

// Copies what `bytes` holds of the buffer's length from its start, zeros after; returns the rest.
template <typename Buffer>
std::span<const std::uint8_t> Fill(Buffer& buffer, std::span<const std::uint8_t> bytes) {
  const std::span<const std::uint8_t> mine = bytes.first(std::min(bytes.size(), buffer.size()));
  std::fill(std::copy(mine.begin(), mine.end(), buffer.begin()), buffer.end(), 0);
  return bytes.subspan(mine.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<Race> race = MakeRace();
  const std::span<const std::uint8_t> input(data, size);
  const fuzz::RaceField field = fuzz::ReadField(input);
  Fill(race->Map, Fill(race->Track, input.subspan(std::min(size, fuzz::kFieldBytes))));

  state::GameState& state = race->State;
  state = race->Start;
  platform::Pc& pc = race->Pc;
  pc.Screen().fill(0);
  race->BackBuffer.fill(0);
  const render::ViewImages images{race->BackBuffer, race->TexturePage, race->SpritePage,
                                  pc.Screen()};
  sim::InitGrid(state, race->Cars);
  fuzz::PlaceCars(field, race->Cars);
  state.CameraCar = fuzz::ViewedCar(field);
  sim::DrawMapDots(state, race->Cars, race->Map, pc.Screen());
  for (int step = fuzz::StepsToRun(field); step > 0; --step) {
    sim::SimulationStep(state, race->Cars, race->Track, race->Map, pc, pc.Screen(),
                        sim::PlayerCarDriver::Computer);
  }
  render::RenderView(state, race->Cars, race->Track, images, race->Font, pc);
  render::RenderMirror(state, race->Cars, race->Track, images);
  return 0;
}
