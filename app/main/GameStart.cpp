// How a run of the game starts, and the starting choices of recordings read and written.
#include "app/main/GameStart.h"

#include <memory>

#include "app/MainRoutine.h"
#include "app/StateDump.h"
#include "app/laps/LapWatch.h"
#include "state/Game.h"

namespace app {

// Carries a run's starting choices between a script's events and the game. StartOfScript begins
// with the caller's choices and lets the script override them, the last Options event winning if
// there are several. PlayGame builds the game and attaches the probe and the tap before the main
// routine runs, so no input goes by unseen.
GameStart StartOfScript(const std::vector<platform::headless::ScriptEvent>& script,
                        const frontend::OptionsChoices& options) {
  using platform::headless::ScriptAction;
  GameStart start{options};
  for (const platform::headless::ScriptEvent& event : script) {
    if (event.Action == ScriptAction::Recorded) {
      start.Recorded = true;
    } else if (event.Action == ScriptAction::Options) {
      start.Options = {static_cast<std::uint8_t>(event.X), static_cast<std::uint8_t>(event.Y),
                       event.Down, event.Buttons};
    }
  }
  return start;
}

int PlayGame(platform::Backend& backend, const std::filesystem::path& dataPath,
             const GameStart& start) {
  auto game = std::make_unique<state::Game>(backend, dataPath);
  const StateDump dump(*game);
  game->Input.SetProbe(&dump);
  laps::LapWatch laps(*game, start.Keeper);
  game->Input.SetRaceWatch(&laps);
  game->Input.SetTap(start.Tap);
  if (start.Recorded) {
    game->Input.KeepMenuMouseOff();
  }
  return RunMainRoutine(*game, start.Options);
}

// Circuit 2, level 1, keyboard and pacing 0 give "options 2 1 keyboard 0".
std::string OptionsLine(const frontend::OptionsChoices& options) {
  return "options " + std::to_string(options.Circuit) + " " +
         std::to_string(options.OpponentLevel) + (options.Keyboard ? " keyboard " : " joystick ") +
         std::to_string(options.Pacing);
}

}  // namespace app
