// The title scroll before each race: a car passes between two skies, ten times, by moving the
// display start over a wide unchained screen, with the interrupts off throughout.
#pragma once

#include "resources/Archive.h"
#include "state/Game.h"

namespace frontend {

// Builds the 960-pixel-wide sky, car, sky screen in the planes and runs the ten passes; Space
// (read from the keyboard port) ends it at the next sweep step. Returns with interrupts on and
// the display left unchained.
void TitleScroll(state::Game& game, resources::Archive& archive);

}  // namespace frontend
