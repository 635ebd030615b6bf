// The front-end stages as the main routine and the race flow call them.
#include "app/Stages.h"

#include "frontend/Introduction.h"
#include "frontend/OptionsScreen.h"
#include "frontend/ResultScreen.h"
#include "frontend/TitleScroll.h"

namespace app {

void Introduction(state::Game& game) {
  frontend::Introduction(game, game.Archive);
}
void OptionsScreen(state::Game& game, const frontend::OptionsChoices& start) {
  frontend::OptionsScreen(game, game.Archive, start);
}
void TitleScroll(state::Game& game) {
  frontend::TitleScroll(game, game.Archive);
}
void ResultScreen(state::Game& game) {
  frontend::ResultScreen(game, game.Archive);
}

}  // namespace app
