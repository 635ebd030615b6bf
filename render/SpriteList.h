// The sprite list: things standing on the road, recorded by the walk near to far and drawn far
// to near; and the opponent cars, each recorded as up to four slices.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Image.h"
#include "render/RoadWalk.h"
#include "render/ViewImages.h"
#include "sim/TrackStep.h"
#include "state/CarRecord.h"
#include "state/GameState.h"
#include "state/RenderFields.h"

namespace render {

// The top-left corner of a picture in the sprite sheet.
struct SheetPlace {
  std::uint16_t X = 0;
  std::uint8_t Y = 0;
};

// Appends an entry; a full list drops it.
void AppendSprite(state::RenderFields& fields, const state::SpriteEntry& entry);

// Which of a car's four slices lies at an offset, from its rear to its front.
enum class CarSlice : std::uint8_t { Rear, RearMiddle, Middle, Front };

// The four slice offsets of a car at `trackPos`: trackPos - 8, - 4, + 0 and + 4, on the ring.
constexpr std::uint16_t CarSliceOffset(std::uint16_t trackPos, CarSlice slice) {
  constexpr std::array<int, 4> kShift = {-8, -4, 0, 4};
  return static_cast<std::uint16_t>(trackPos + kShift[static_cast<std::size_t>(slice)]) &
         sim::kRingMask;
}

// The next offset strictly ahead of `offset` (wrapping past the line) at which a slice of any
// car but the viewed one lies.
std::uint16_t NextCarSliceAhead(const state::CarTable& cars, std::uint16_t viewedCar,
                                std::uint16_t offset);

// One slice of `car` at the current walk step, or nothing when it falls outside the view or is
// too small; `stepCounter` picks the rear picture's frame.
void ProjectCarSlice(state::GameState& state, const state::CarRecord& car, CarSlice slice,
                     const WalkStep& step, std::uint8_t stepCounter);

// At a step whose offset is NextSliceOffset: the slices of every car there, then the next offset.
void FindCarSlices(state::GameState& state, const state::CarTable& cars, std::uint16_t viewedCar,
                   const WalkStep& step, std::uint8_t stepCounter);

// One roadside object or car slice, its rows from ClipRow down hidden by nearer road.
void DrawPictureSprite(platform::Image& backBuffer, const platform::Image& spritePage,
                       const state::SpriteEntry& entry);

// Every entry, from the last (farthest) to the first (nearest).
void DrawSpriteList(const state::GameState& state, platform::Image& backBuffer,
                    const platform::Image& spritePage);

}  // namespace render
