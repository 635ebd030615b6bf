// The introduction played once at start-up: a text of three pictures scrolls away on a sheet
// seen in perspective above a background, casting a shadow on the ground.
#pragma once

#include "resources/Archive.h"
#include "state/Game.h"

namespace frontend {

// Loads the four pictures and plays the 800 steps; returns after the last one, or after the
// step during which Space was pressed. The screen keeps the last step, the DAC the palette of
// the third strip picture.
void Introduction(state::Game& game, resources::Archive& archive);

// One step of the sequence at walk.Distance, composed in the BackBuffer from the background in
// the SpritePage and the strip in the TexturePage, IntroPage and PcxScratch.
void DrawIntroductionStep(state::PicturePages& pages, state::PlaneWalk& walk);

}  // namespace frontend
