// One frame of the race view: the palette for tunnels, the road walk with everything it
// records, ground and sky, the sprites far to near, the cockpit, and the partial present.
#pragma once

#include <cstdint>

#include "platform/Pc.h"
#include "render/ViewImages.h"
#include "resources/Buffers.h"
#include "state/CarRecord.h"
#include "state/Game.h"
#include "state/GameState.h"

namespace render {

// The race's pictures and the screen, as a frame draws them.
inline ViewImages RaceViewImages(state::PicturePages& pages, platform::Image& screen) {
  return {pages.BackBuffer, pages.TexturePage, pages.SpritePage, screen};
}

// Steps 2 to 7 of the frame, everything but the palette: composes the view of the viewed car in
// the back buffer and presents it, instruments included. `stepCounter` is the simulation's step
// count, which picks the animation frames of the cars and the roadside objects.
void ComposeRaceView(state::GameState& state, const state::CarTable& cars,
                     const resources::TrackProfile& track, const ViewImages& images,
                     const resources::FontBuffer& font, std::uint8_t stepCounter);

// The whole frame for the viewed car (CameraCar): first the palette follows the car into or
// out of a tunnel, then the view is composed and presented. Called once before the start
// sequence and once per race frame, always before RenderMirror.
void RenderView(state::GameState& state, state::CarTable& cars,
                const resources::TrackProfile& track, const ViewImages& images,
                const resources::FontBuffer& font, platform::Pc& pc);

}  // namespace render
