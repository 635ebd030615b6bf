// Reading and writing the starting choices of recordings.
#include "app/main/GameStart.h"

namespace app {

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

std::string OptionsLine(const frontend::OptionsChoices& options) {
  return "options " + std::to_string(options.Circuit) + " " +
         std::to_string(options.OpponentLevel) + (options.Keyboard ? " keyboard " : " joystick ") +
         std::to_string(options.Pacing);
}

}  // namespace app
