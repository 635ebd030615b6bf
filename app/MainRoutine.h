// The main routine: start-up in its fixed order, the loop between options screen and races,
// and the shutdown back to the text screen with the closing notice.
#pragma once

#include "state/Game.h"

namespace app {

// Runs the whole game on `game`; returns the process's exit code.
int RunMainRoutine(state::Game& game);

}  // namespace app
