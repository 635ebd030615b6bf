// The main routine.
#include "app/MainRoutine.h"

#include <iostream>

#include "app/Stages.h"
#include "frontend/Introduction.h"
#include "frontend/OptionsScreen.h"
#include "frontend/TitleScroll.h"
#include "platform/InterruptServices.h"
#include "platform/TextScreen.h"
#include "sim/EngineSound.h"

namespace app {

namespace {

constexpr std::uint8_t kTextMode = 0x03;
constexpr std::uint8_t kBrightWhite = 0x0F;
constexpr int kNoticeFirstRow = 9;
constexpr std::uint8_t kBadData = 1;

void Shutdown(state::Game& game) {
  platform::Pc& pc = game.Pc;
  platform::RemoveTimerService(pc, game.State);
  platform::RemoveKeyboardService(pc, game.State);
  resources::CloseArchive(game.Archive);
  pc.SetVideoMode(kTextMode);
  pc.LoadRomFont8x16();
  game.CurrentStage = state::Stage::Text;
  for (int line = 0; line < state::kClosingNoticeLines; ++line) {
    platform::WriteCentredLine(pc.TextMemory(), kNoticeFirstRow + line, state::kClosingNotice[line],
                               kBrightWhite);
  }
}

}  // namespace

int RunMainRoutine(state::Game& game, const frontend::OptionsChoices& optionsStart) {
  platform::Pc& pc = game.Pc;
  state::GameState& state = game.State;
  pc.MouseReset();
  // The archive was checked whole before start-up (DataFitToPlay); it can still have gone since.
  if (const std::string failure = resources::OpenArchive(game.Archive, game.DataPath);
      !failure.empty()) {
    std::cerr << failure << '\n';
    return pc.ExitProcess(kBadData);
  }
  resources::LoadFont(game.Archive, state, game.FontBuffer);
  platform::InstallKeyboardService(pc, state);
  platform::InstallTimerService(pc, state);
  try {
    game.CurrentStage = state::Stage::Intro;
    game.Input.SetSkipScreen(true);
    frontend::Introduction(game, game.Archive);
    game.Input.SetSkipScreen(false);
    for (;;) {
      game.CurrentStage = state::Stage::Options;
      game.Input.SetMenuActive(true);
      frontend::OptionsScreen(game, game.Archive, optionsStart);
      game.Input.SetMenuActive(false);
      if (state.QuitRequested == 1) {
        break;
      }
      game.CurrentStage = state::Stage::Title;
      game.Input.SetSkipScreen(true);
      frontend::TitleScroll(game, game.Archive);
      game.Input.SetSkipScreen(false);
      game.CurrentStage = state::Stage::Race;
      RunRace(game);
    }
  } catch (const platform::CloseRequest&) {
    // The window was closed: the same shutdown as after the quit box, with the speaker switched
    // off as a race's end would have done had it been closed during one.
    sim::SpeakerOff(pc);
  }
  Shutdown(game);
  return pc.ExitProcess(0);
}

}  // namespace app
