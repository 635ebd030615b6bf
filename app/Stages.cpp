// The front-end stages as the main routine and the race flow call them.
#include "app/Stages.h"

#include "frontend/Introduction.h"
#include "frontend/OptionsScreen.h"
#include "frontend/ResultScreen.h"
#include "frontend/TitleScroll.h"

namespace app {

void Introduction(Game& game) {
  frontend::Introduction(game, game.Archive);
}
void OptionsScreen(Game& game, const frontend::OptionsChoices& start) {
  frontend::OptionsScreen(game, game.Archive, start);
}
void TitleScroll(Game& game) {
  frontend::TitleScroll(game, game.Archive);
}
void ResultScreen(Game& game) {
  frontend::ResultScreen(game, game.Archive);
}

}  // namespace app
