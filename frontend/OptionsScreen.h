// The options screen between races: circuit, opponent level, control and pacing chosen with the
// mouse on the options picture, an information page, start and quit.
#pragma once

#include "app/Game.h"
#include "resources/Archive.h"

namespace frontend {

// Zooms the options picture in, sets the default choices and works the boxes under the
// pointer until start or quit is clicked; QuitRequested tells which (0 start, 1 quit).
void OptionsScreen(app::Game& game, resources::Archive& archive);

}  // namespace frontend
