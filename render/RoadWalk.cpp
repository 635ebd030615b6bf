// The road walk's stepping and the projection of its current step.
#include "render/RoadWalk.h"

#include "platform/FixedPoint.h"
#include "render/Projection.h"
#include "sim/TrackStep.h"

namespace render {

void BeginRoadWalk(state::RoadWalkValues& walk, const state::CarRecord& car) {
  walk.RoadDepth = 6;
  walk.WalkOffset = static_cast<std::uint16_t>(car.TrackPos - 2);
  walk.WalkLateral = platform::Make16_16(car.Lateral);
  walk.WalkTurn = car.Drift;
  walk.WalkHeight = platform::WrapAdd32(car.Height, kEyeHeight);
  walk.WalkRise = platform::WrapSub32(0, car.SinkRate);
  walk.CoveredTop = 200;
  walk.PrevLeft = platform::WrapAdd16(car.Lateral, kViewAxisColumn);
  walk.PrevRight = platform::WrapAdd16(walk.PrevLeft, 1000);
}

std::uint16_t FollowStepWord(state::RoadWalkValues& walk, const resources::TrackProfile& track) {
  const std::uint16_t word = sim::TrackWord(track, walk.WalkOffset);
  walk.WalkTurn = platform::WrapAdd32(walk.WalkTurn, sim::TurnStep(word) * 4096);
  walk.WalkLateral = platform::WrapAdd32(walk.WalkLateral, walk.WalkTurn);
  walk.WalkRise = platform::WrapAdd32(walk.WalkRise, sim::RiseStep(word) * 4096);
  walk.WalkHeight = platform::WrapAdd32(walk.WalkHeight, walk.WalkRise);
  return word;
}

bool StepRoadWalk(state::RoadWalkValues& walk, const resources::TrackProfile& track,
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

std::int16_t RoadLeftEdge(const state::RoadWalkValues& walk) {
  return ProjectAt(walk.WalkLateral, walk.RoadDepth, kViewAxisColumn);
}

void CoverRows(state::RoadWalkValues& walk, std::int16_t row, std::int16_t left,
               std::int16_t right) {
  walk.CoveredTop = static_cast<std::uint16_t>(row);
  walk.PrevLeft = left;
  walk.PrevRight = right;
}

}  // namespace render
