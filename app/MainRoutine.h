// The main routine: start-up in its fixed order, the loop between options screen and races,
// and the shutdown back to the text screen with the closing notice.
#pragma once

#include "frontend/OptionsChoices.h"
#include "state/Game.h"

namespace app {

// Runs the whole game on `game`, the options screen opening each time with `optionsStart`;
// returns the process's exit code.
int RunMainRoutine(state::Game& game, const frontend::OptionsChoices& optionsStart = {});

}  // namespace app
