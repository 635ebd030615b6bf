// The main routine.
#include "app/MainRoutine.h"

#include <iostream>

#include "app/Stages.h"
#include "resources/StartupCheck.h"
#include "platform/InterruptServices.h"
#include "platform/TextScreen.h"

namespace app {

namespace {

constexpr std::uint8_t kTextMode = 0x03;
constexpr std::uint8_t kBrightWhite = 0x0F;
constexpr int kNoticeFirstRow = 9;
constexpr std::uint8_t kBadData = 1;

void Shutdown(Game& game) {
  platform::Pc& pc = game.Pc;
  platform::RemoveTimerService(pc, game.State);
  platform::RemoveKeyboardService(pc, game.State);
  resources::CloseArchive(game.Archive);
  pc.SetVideoMode(kTextMode);
  pc.LoadRomFont8x16();
  game.CurrentStage = Stage::Text;
  for (int line = 0; line < kClosingNoticeLines; ++line) {
    platform::WriteCentredLine(pc.TextMemory(), kNoticeFirstRow + line, kClosingNotice[line],
                               kBrightWhite);
  }
}


// Opens the archive and checks every member the game will ask for; false after reporting each
// problem on its own line.
bool OpenAndCheckArchive(Game& game) {
  const std::string displayName = game.DataPath.string();
  if (const std::string failure = resources::OpenArchive(game.Archive, game.DataPath);
      !failure.empty()) {
    std::cerr << failure << '\n';
    return false;
  }
  const std::vector<std::string> problems = resources::CheckArchive(game.Archive, displayName);
  for (const std::string& problem : problems) {
    std::cerr << problem << '\n';
  }
  return problems.empty();
}

}  // namespace

int RunMainRoutine(Game& game) {
  platform::Pc& pc = game.Pc;
  GameState& state = game.State;
  pc.MouseReset();
  if (!OpenAndCheckArchive(game)) {
    resources::CloseArchive(game.Archive);
    return pc.ExitProcess(kBadData);
  }
  resources::LoadFont(game.Archive, state, game.FontBuffer);
  platform::InstallKeyboardService(pc, state);
  platform::InstallTimerService(pc, state);
  try {
    game.CurrentStage = Stage::Intro;
    Introduction(game);
    for (;;) {
      game.CurrentStage = Stage::Options;
      pc.SetMenuActive(true);
      OptionsScreen(game);
      pc.SetMenuActive(false);
      if (state.QuitRequested == 1) {
        break;
      }
      game.CurrentStage = Stage::Title;
      TitleScroll(game);
      game.CurrentStage = Stage::Race;
      RunRace(game);
    }
  } catch (const platform::CloseRequest&) {
    // The window was closed: the same shutdown as after the quit box.
  }
  Shutdown(game);
  return pc.ExitProcess(0);
}

}  // namespace app
