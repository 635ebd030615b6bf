// The race, as the main routine runs it between the front end's stages (frontend/).
#pragma once

#include "state/Game.h"

namespace app {

// One race from loading its circuit to the result screen.
void RunRace(state::Game& game);

}  // namespace app
