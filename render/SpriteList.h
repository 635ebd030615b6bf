// The sprite list: things standing on the road, recorded by the walk near to far and drawn far
// to near; and the opponent cars, each recorded as up to four slices.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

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

// Appends an entry; a full list drops it. Inline, so that an entry just filled in is stored
// straight into the list: copied through memory, its fields' narrow stores would hold up the
// wide loads of the copy.
inline void AppendSprite(state::RenderFields& fields, const state::SpriteEntry& entry) {
  if (fields.SpriteCount >= state::kSpriteListSize) {
    return;
  }
  fields.SpriteList[fields.SpriteCount] = entry;
  ++fields.SpriteCount;
}

// Which of a car's four slices lies at an offset, from its rear to its front.
enum class CarSlice : std::uint8_t { Rear, RearMiddle, Middle, Front };

// The four slice offsets of a car at `trackPos`: trackPos - 8, - 4, + 0 and + 4, on the ring.
constexpr std::uint16_t CarSliceOffset(std::uint16_t trackPos, CarSlice slice) {
  constexpr std::array<int, 4> kShift = {-8, -4, 0, 4};
  return static_cast<std::uint16_t>(trackPos + kShift[static_cast<std::size_t>(slice)]) &
         sim::kRingMask;
}

// The slices of every car but the viewed one in the order the race view's walk meets them,
// sorted once a frame by how far they lie ahead of the walk's start, cars at one offset in
// their order: at each step the walk then asks only whether the next slice lies there, where a
// search of all the cars' slices at each slice met cost some eighty comparisons.
class CarSlicesAhead {
 public:
  struct Slice {
    std::uint16_t Ahead = 0;  // bytes ahead of the start, 0..16383
    std::uint8_t Car = 0;
    CarSlice Which = CarSlice::Rear;
  };

  CarSlicesAhead(const state::CarTable& cars, std::uint16_t viewedCar, std::uint16_t from);

  // The slices at `offset`, an offset no nearer the start than any asked before.
  std::span<const Slice> At(std::uint16_t offset);

  // The nearest slice offset strictly ahead of the offset last asked, wrapping past the line (a
  // slice at that offset itself counts as a whole ring away); that offset when there is none.
  std::uint16_t Next() const;

 private:
  std::uint16_t OffsetOf(const Slice& slice) const {
    return static_cast<std::uint16_t>(from_ + slice.Ahead) & sim::kRingMask;
  }

  std::array<Slice, 4 * state::kCarCount> slices_{};
  std::size_t count_ = 0;
  std::size_t next_ = 0;  // the first slice beyond the offset last asked
  std::uint16_t from_;
  std::uint16_t asked_;
};

// One slice of `car` at the current walk step, or nothing when it falls outside the view or is
// too small; `stepCounter` picks the rear picture's frame.
void ProjectCarSlice(state::GameState& state, const state::CarRecord& car, CarSlice slice,
                     const WalkStep& step, std::uint8_t stepCounter);

// At a step whose offset is NextSliceOffset: the slices of every car there, then the next offset.
void FindCarSlices(state::GameState& state, const state::CarTable& cars, CarSlicesAhead& ahead,
                   const WalkStep& step, std::uint8_t stepCounter);

// One roadside object or car slice, its rows from ClipRow down hidden by nearer road.
void DrawPictureSprite(const ViewCanvas& canvas, const platform::Image& spritePage,
                       const state::SpriteEntry& entry);

// Every entry, from the last (farthest) to the first (nearest).
void DrawSpriteList(const state::GameState& state, const ViewCanvas& canvas,
                    const platform::Image& spritePage);

}  // namespace render
