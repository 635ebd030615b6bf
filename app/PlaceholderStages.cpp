// Stand-ins for the stages whose screens are still being built: each returns at once, and the
// options screen chooses quit.
#include "app/Stages.h"

namespace app {

void Introduction(Game&) {}
void OptionsScreen(Game& game) {
  game.State.QuitRequested = 1;
}
void TitleScroll(Game&) {}
void RunRace(Game&) {}

}  // namespace app
