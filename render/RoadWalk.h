// The road walk: the track projected step by step from the viewed car out to depth 600. The
// stepping is inline: both walks take it for each of their nearly six hundred steps a frame.
#pragma once

#include <cstdint>

#include "platform/FixedPoint.h"
#include "render/Projection.h"
#include "resources/Buffers.h"
#include "sim/TrackStep.h"
#include "state/CarRecord.h"
#include "state/RenderFields.h"

namespace render {

// What one step of the walk produced.
struct WalkStep {
  std::uint16_t Depth = 0;   // depth in track steps
  std::uint16_t Offset = 0;  // byte offset of the step's word
  std::uint16_t Word = 0;    // the step word
  std::int16_t Row = 0;      // the road's screen row at this step
};

// Sets the walk's start values from the car: one step behind its own position.
void BeginRoadWalk(state::RoadWalkValues& walk, const state::CarRecord& car);

// Reads the step word at the walk's offset and follows it: the turn and rise steps move the
// walk's turn rate, lateral position, rise rate and height on by one step. Returns the word.
// The race view's walk and the mirror's backward walk share it.
inline std::uint16_t FollowStepWord(state::RoadWalkValues& walk,
                                    const resources::TrackProfile& track) {
  const std::uint16_t word = sim::TrackWord(track, walk.WalkOffset);
  walk.WalkTurn = platform::WrapAdd32(walk.WalkTurn, sim::TurnStep(word) * 4096);
  walk.WalkLateral = platform::WrapAdd32(walk.WalkLateral, walk.WalkTurn);
  walk.WalkRise = platform::WrapAdd32(walk.WalkRise, sim::RiseStep(word) * 4096);
  walk.WalkHeight = platform::WrapAdd32(walk.WalkHeight, walk.WalkRise);
  return word;
}

// Advances one step. Returns false when the walk ends: beyond depth 600, or when the road
// climbs into rows 0..49 above the view; otherwise fills `step`.
inline bool StepRoadWalk(state::RoadWalkValues& walk, const resources::TrackProfile& track,
                         WalkStep& step) {
  walk.WalkOffset = static_cast<std::uint16_t>(walk.WalkOffset + 2) & sim::kRingMask;
  ++walk.RoadDepth;
  if (walk.RoadDepth > kFarthestDepth) {
    return false;
  }
  const std::uint16_t word = FollowStepWord(walk, track);
  const std::int16_t row = ProjectAt(walk.WalkHeight, walk.RoadDepth, kViewHorizonRow);
  if (row >= 0 && row <= 49) {
    return false;
  }
  step.Depth = walk.RoadDepth;
  step.Offset = walk.WalkOffset;
  step.Word = word;
  step.Row = row;
  return true;
}

// The walks step on a local copy of their values, which the compiler keeps in registers, and
// exchange values with the state's copy, which their callees read, through these three. All
// copy a field at a time: a whole-struct copy is laid out on the stack in narrow stores and
// moved on in wide loads, which cannot take their bytes from those stores and wait for them.

// What the callees at a step read: the step's depth and offset, the lateral position that puts
// the road's left edge, and the cover. The turn, rise and height wait for the end of the walk:
// handed over at every step that stands, the four adjacent 32-bit values are kept as one vector
// by the compiler, packed and unpacked at every step. The last band's edges are not handed
// over at all: only the drawing moves them on, in the state's copy, which keeps them.
inline void HandOverStep(state::RoadWalkValues& to, const state::RoadWalkValues& from) {
  to.RoadDepth = from.RoadDepth;
  to.WalkOffset = from.WalkOffset;
  to.WalkLateral = from.WalkLateral;
  to.CoveredTop = from.CoveredTop;
}

// All of them, at the end of the walk.
inline void HandOverWalk(state::RoadWalkValues& to, const state::RoadWalkValues& from) {
  HandOverStep(to, from);
  to.WalkTurn = from.WalkTurn;
  to.WalkHeight = from.WalkHeight;
  to.WalkRise = from.WalkRise;
}

// The covered rows, which drawing road moves on, taken back into a walk's local copy after the
// drawing. (Taking back the band's edges too, the compiler loads the two 16-bit values as one,
// which must wait for the drawing's two stores to leave for the cache.)
inline void TakeBackCover(state::RoadWalkValues& to, const state::RoadWalkValues& from) {
  to.CoveredTop = from.CoveredTop;
}

// The current step's left road edge column.
inline std::int16_t RoadLeftEdge(const state::RoadWalkValues& walk) {
  return ProjectAt(walk.WalkLateral, walk.RoadDepth, kViewAxisColumn);
}

// True when the row, taken unsigned, lies above the rows nearer road already covers.
constexpr bool IsBandVisible(const state::RoadWalkValues& walk, std::int16_t row) {
  return static_cast<std::uint16_t>(row) < walk.CoveredTop;
}

// After a road band is drawn: the band's top row and its own edges become the walk's.
inline void CoverRows(state::RoadWalkValues& walk, std::int16_t row, std::int16_t left,
                      std::int16_t right) {
  walk.CoveredTop = static_cast<std::uint16_t>(row);
  walk.PrevLeft = left;
  walk.PrevRight = right;
}

}  // namespace render
