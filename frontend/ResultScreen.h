// The race result screen: the win or the lose picture laid on a tilting plane, held until Space.
#pragma once

#include <string_view>

#include "resources/Archive.h"
#include "state/Game.h"

namespace frontend {

inline constexpr std::uint8_t kRankWon = 101;  // finished, first

// Shows "WIN.PCX" when the player's car finished first, "GAMEOVER.PCX" otherwise (also when
// the race was left before the finish). Returns when Space has been pressed.
void ResultScreen(state::Game& game, resources::Archive& archive);

// Loads the picture `name` into the TexturePage and lets it slide in on the tilting plane over
// 250 steps; a Space pressed during a step ends the steps after it, and the last picture stays
// until Space.
void TiltPicture(state::Game& game, resources::Archive& archive, std::string_view name);

// One step of the tilting plane at walk.Height and walk.Distance, composed in the BackBuffer
// from the picture in the TexturePage.
void DrawTiltStep(state::PicturePages& pages, state::PlaneWalk& walk);

}  // namespace frontend
