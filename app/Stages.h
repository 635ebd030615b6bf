// The stages the main routine runs, in the order it runs them.
#pragma once

#include "app/Game.h"
#include "frontend/OptionsChoices.h"

namespace app {

void Introduction(Game& game);
// Returns with QuitRequested 0 (start) or 1 (quit).
void OptionsScreen(Game& game, const frontend::OptionsChoices& start);
void TitleScroll(Game& game);
void RunRace(Game& game);
// After a race: the win or lose picture until Space.
void ResultScreen(Game& game);

}  // namespace app
