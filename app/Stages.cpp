// The front-end stages as the main routine and the race flow call them.
#include "app/Stages.h"

#include "frontend/Introduction.h"
#include "frontend/OptionsScreen.h"
#include "frontend/ResultScreen.h"
#include "frontend/TitleScroll.h"

namespace app {

namespace {

// While a screen that Space skips runs, a click, a tap or the pad's button 1 skip it too.
class SkipScreen {
 public:
  explicit SkipScreen(state::Game& game) : input_(game.Input) { input_.SetSkipScreen(true); }
  ~SkipScreen() { input_.SetSkipScreen(false); }
  SkipScreen(const SkipScreen&) = delete;
  SkipScreen& operator=(const SkipScreen&) = delete;

 private:
  platform::input::InputAdapter& input_;
};

}  // namespace

void Introduction(state::Game& game) {
  const SkipScreen skip(game);
  frontend::Introduction(game, game.Archive);
}
void OptionsScreen(state::Game& game, const frontend::OptionsChoices& start) {
  frontend::OptionsScreen(game, game.Archive, start);
}
void TitleScroll(state::Game& game) {
  const SkipScreen skip(game);
  frontend::TitleScroll(game, game.Archive);
}
void ResultScreen(state::Game& game) {
  const SkipScreen skip(game);
  frontend::ResultScreen(game, game.Archive);
}

}  // namespace app
