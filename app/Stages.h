// The stages the main routine runs, in the order it runs them.
#pragma once

#include "frontend/OptionsChoices.h"
#include "state/Game.h"

namespace app {

void Introduction(state::Game& game);
// Returns with QuitRequested 0 (start) or 1 (quit).
void OptionsScreen(state::Game& game, const frontend::OptionsChoices& start);
void TitleScroll(state::Game& game);
void RunRace(state::Game& game);
// After a race: the win or lose picture until Space.
void ResultScreen(state::Game& game);

}  // namespace app
