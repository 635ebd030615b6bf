// The rear-view mirror: the road walked backwards from fourteen steps behind the viewed car,
// one row per step, a plain sky, and the following cars as coloured blocks.
#pragma once

#include <cstdint>

#include "platform/Image.h"
#include "render/ViewImages.h"
#include "resources/Buffers.h"
#include "state/CarRecord.h"
#include "state/GameState.h"
#include "state/RenderFields.h"

namespace render {

// The mirror's place on the screen and in the back buffer: columns 1..158, rows 1..48.
inline constexpr int kMirrorLeft = 1;
inline constexpr int kMirrorRight = 158;
inline constexpr int kMirrorTop = 1;
inline constexpr int kMirrorBottom = 48;

// The next offset strictly behind `offset` (wrapping back past the line) at which the front
// (TrackPos + 4) or body (TrackPos - 2) of any car but the viewed one lies.
std::uint16_t NextCarSliceBehind(const state::CarTable& cars, std::uint16_t viewedCar,
                                 std::uint16_t offset);

// The block of `car` met at the current mirror step (depth, offset, row), appended to the
// mirror's list, or nothing when it is too small, too high or off the window.
void ProjectMirrorCar(state::GameState& state, const state::CarRecord& car, std::uint16_t depth,
                      std::uint16_t offset, std::int16_t row);

// Draws one car of the mirror's list into `image`: the body block in the red of its depth, cut
// at the row the road covered when it was met, and below its middle two wheels, each a quarter
// of the body wide, in the grey of its depth, the first centred on the body's left edge and the
// second four wheel widths to its right; everything cut to the image.
void DrawMirrorCar(platform::Image& image, const state::MirrorSprite& car);

// Composes the mirror for the viewed car in rows 0..48 of the back buffer and copies its window
// to the screen.
void RenderMirror(state::GameState& state, const state::CarTable& cars,
                  const resources::TrackProfile& track, const ViewImages& images);

// Sets the mirror window of the screen to colour 0.
void ClearMirrorWindow(platform::Image& screen);

}  // namespace render
