// The driver's seat: the dashboard's transparent edges, the two cockpit pictures that bob and
// shake, the instrument digits and lap counter, and the partial copy that presents the frame.
#pragma once

#include <cstdint>

#include "platform/Image.h"
#include "render/ViewImages.h"
#include "resources/Buffers.h"
#include "state/CarRecord.h"
#include "state/GameState.h"
#include "state/RenderFields.h"

namespace render {

// Measures, on rows 146..199 of the dashboard picture in the back buffer, where it is solid.
// Called once per race, right after the picture is loaded.
void MeasureDashboardWindow(state::RenderFields& fields, const platform::Image& backBuffer);

// The cockpit shake for this frame: advances the noise index and scales the noise by the speed,
// doubled off the road (-4..3 on the road, -8..7 off it).
int CockpitShake(state::GameState& state, const state::CarRecord& viewed);

// How far the cockpit pictures sink: 10 in the air, else the gradient / 30 plus the shake,
// limited to -21 so the pictures' rows stay inside the sprite sheet.
int CockpitBob(const state::CarRecord& viewed, int shake);

// The cockpit pictures and the lap counter onto the view's canvas, the instruments onto the
// screen, then the frame presented.
void DrawCockpit(state::GameState& state, const state::CarRecord& viewed, const ViewImages& images,
                 const resources::FontBuffer& font);

// Copies the race view's dashboard rows, 150..198, from the back buffer to the screen only where
// the dashboard lets the road show through.
void PresentRaceView(const state::RenderFields& fields, const platform::Image& backBuffer,
                     platform::Image& screen);

// The lowest row of the race view that PresentRaceView shows: row 199 never reaches the screen,
// nor do the rows above it that the dashboard hides from edge to edge.
int LastShownViewRow(const state::RenderFields& fields);

}  // namespace render
