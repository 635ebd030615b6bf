// The main routine: start-up in its fixed order, the loop between options screen and races,
// and the shutdown back to the text screen with the closing notice.
#pragma once

#include "app/Game.h"
#include "frontend/OptionsChoices.h"

namespace app {

// Runs the whole game on `game`, the options screen opening each time with `optionsStart`;
// returns the process's exit code.
int RunMainRoutine(Game& game, const frontend::OptionsChoices& optionsStart = {});

}  // namespace app
