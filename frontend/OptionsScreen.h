// The options screen between races: circuit, opponent level, control and pacing chosen with the
// mouse on the options picture, an information page, start and quit.
#pragma once

#include <cstdint>

#include "frontend/OptionsChoices.h"
#include "resources/Archive.h"
#include "state/Game.h"

namespace frontend {

// What one step of the opening zoom, a full-screen scaled copy, took on the machines of its
// day; without it the zoom would be over before its first picture reached the monitor.
inline constexpr std::int64_t kOptionsZoomStepTime = 8'000'000;  // ns
inline constexpr std::int64_t kOptionsZoomTime = 100 * kOptionsZoomStepTime;
// What decoding a full-screen page took on those machines when the information box changes the
// page. With the rest after it, the page changes once for a click of up to about a third of a
// second, and back and forth about three times a second while the button is held.
// Mended: on a fast machine the page changed at every frame the button was held, so a click
// could turn it back to where it was.
inline constexpr std::int64_t kPageLoadTime = 300'000'000;  // ns

// Zooms the options picture in, sets the starting choices (the game's own defaults unless the
// player chose others) with their marks lit, and works the boxes under the pointer until start
// or quit is clicked; QuitRequested tells which (0 start, 1 quit).
void OptionsScreen(state::Game& game, resources::Archive& archive,
                   const OptionsChoices& start = {});

}  // namespace frontend
