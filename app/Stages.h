// The stages the main routine runs, in the order it runs them.
#pragma once

#include "app/Game.h"

namespace app {

void Introduction(Game& game);
void OptionsScreen(Game& game);  // returns with QuitRequested 0 (start) or 1 (quit)
void TitleScroll(Game& game);
void RunRace(Game& game);
// After a race: the win or lose picture until Space.
void ResultScreen(Game& game);

}  // namespace app
