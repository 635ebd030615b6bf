// The road walk: the track projected step by step from the viewed car out to depth 600.
#pragma once

#include <cstdint>

#include "resources/Buffers.h"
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
std::uint16_t FollowStepWord(state::RoadWalkValues& walk, const resources::TrackProfile& track);

// Advances one step. Returns false when the walk ends: beyond depth 600, or when the road
// climbs into rows 0..49 above the view; otherwise fills `step`.
bool StepRoadWalk(state::RoadWalkValues& walk, const resources::TrackProfile& track,
                  WalkStep& step);

// The current step's left road edge column.
std::int16_t RoadLeftEdge(const state::RoadWalkValues& walk);

// True when the row, taken unsigned, lies above the rows nearer road already covers.
constexpr bool IsBandVisible(const state::RoadWalkValues& walk, std::int16_t row) {
  return static_cast<std::uint16_t>(row) < walk.CoveredTop;
}

// After a road band is drawn: the band's top row and its own edges become the walk's.
void CoverRows(state::RoadWalkValues& walk, std::int16_t row, std::int16_t left,
               std::int16_t right);

}  // namespace render
