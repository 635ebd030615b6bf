// One race: loading the circuit, the first picture, the start sequence, the frame loop and the
// result screen.
#include "app/RaceKeys.h"
#include "app/Stages.h"
#include "app/StartSequence.h"
#include "frontend/ResultScreen.h"
#include "platform/Display.h"
#include "platform/Palette.h"
#include "render/Cockpit.h"
#include "render/Mirror.h"
#include "render/RenderView.h"
#include "resources/PictureLoad.h"
#include "sim/CircuitMap.h"
#include "sim/EngineSound.h"
#include "sim/Grid.h"
#include "sim/PlayerControls.h"
#include "sim/SimulationStep.h"

namespace app {

namespace {

// Runs one race from the loading of its members to the result screen. The pages in `game` are
// shared throughout: the dashboard lands in the back buffer, is measured and presented there, and
// the views are then rendered through the same images. After the start sequence each frame takes
// the keys, renders, waits on FrameTick and only then steps the simulation, so a picture shows the
// state the previous step left.
constexpr std::uint8_t kScanEsc = 0x01;
constexpr std::uint8_t kFinishedRank = 100;

// The circuit digit goes into `state` first, because the member names are looked up there
// afterwards. PcxScratch serves the three pictures in turn, so its content does not outlast the
// next load.
void LoadCircuit(state::Game& game) {
  state::GameState& state = game.State;
  resources::SetCircuitDigit(state, state.CircuitNumber);
  const auto name = [&state](resources::MemberId id) { return resources::MemberNameOf(state, id); };
  state::PicturePages& pages = game.Pages;
  resources::LoadPicture(game.Archive, game.Pc, name(resources::MemberId::Sprites),
                         pages.PcxScratch, pages.SpritePage);
  resources::LoadPicture(game.Archive, game.Pc, name(resources::MemberId::Mapping),
                         pages.PcxScratch, pages.TexturePage);
  resources::LoadTrackProfile(game.Archive, state, game.TrackProfile);
  resources::LoadMinimapPath(game.Archive, state, game.MinimapPath);
  resources::LoadPicture(game.Archive, game.Pc, name(resources::MemberId::Dashboard),
                         pages.PcxScratch, pages.BackBuffer);
}

// All cars must have a Rank of 100 or more, so one car still at 99 keeps the race going, unless
// Esc is down.
bool RaceOver(const state::GameState& state, const state::CarTable& cars) {
  int finished = 0;
  for (const state::CarRecord& car : cars) {
    finished += car.Rank >= kFinishedRank ? 1 : 0;
  }
  return finished == state::kCarCount || state.KeyTable[kScanEsc] != 0;
}

}  // namespace

void RunRace(state::Game& game) {
  platform::Pc& pc = game.Pc;
  state::GameState& state = game.State;
  state::PicturePages& pages = game.Pages;
  const render::ViewImages images{pages.BackBuffer, pages.TexturePage, pages.SpritePage,
                                  pc.Screen()};

  platform::SetGraphicsMode(pc);
  LoadCircuit(game);
  render::MeasureDashboardWindow(state, pages.BackBuffer);
  platform::BuildGamePalette(pc);
  platform::SavePalette(pc, state);
  sim::InitGrid(state, game.Cars);
  platform::PresentBackBuffer(pc, pages.BackBuffer);

  render::RenderView(state, game.Cars, game.TrackProfile, images, game.FontBuffer, pc);
  render::RenderMirror(state, game.Cars, game.TrackProfile, images);
  sim::DrawMapDots(state, game.Cars, game.MinimapPath, pc.Screen());
  StartSequence(state, pc, pages.BackBuffer);
  if (state.JoystickControl == 1) {
    sim::CalibrateJoystick(state, pc);
    game.Input.SetJoystickRace(true);
  }
  if (state.SoundOption != 0) {
    sim::SpeakerOn(pc);
  }
  game.Input.RaceStarted();

  const std::uint16_t ticksPerFrame = state.PacingOption == 0 ? 2 : 1;
  do {
    HandleRaceKeys(state, pc);
    state.FrameTick = 0;
    render::RenderView(state, game.Cars, game.TrackProfile, images, game.FontBuffer, pc);
    if (state.MirrorOption == 1) {
      render::RenderMirror(state, game.Cars, game.TrackProfile, images);
    }
    while (state.FrameTick < ticksPerFrame) {
      pc.Idle();
    }
    state.FrameTick = 0;
    sim::SimulationStep(
        state, game.Cars, game.TrackProfile, game.MinimapPath, pc, pc.Screen(),
        game.Input.Autopilot() ? sim::PlayerCarDriver::Computer : sim::PlayerCarDriver::Player);
    // Added: the race watch reads the state after each step for the lap times; it changes nothing.
    game.Input.RaceStepped();
  } while (!RaceOver(state, game.Cars));

  sim::SpeakerOff(pc);
  game.Input.SetJoystickRace(false);
  game.Input.RaceEnded();
  game.CurrentStage = state::Stage::Result;
  game.Input.SetSkipScreen(true);
  frontend::ResultScreen(game, game.Archive);
  game.Input.SetSkipScreen(false);
}

}  // namespace app
