// The road walk's start from the viewed car.
#include "render/RoadWalk.h"

#include "platform/FixedPoint.h"
#include "render/Projection.h"
#include "sim/TrackStep.h"

namespace render {

// Seeds the walk from the car; StepRoadWalk advances before it reads, so its first step has depth
// 7 and offset TrackPos.
void BeginRoadWalk(state::RoadWalkValues& walk, const state::CarRecord& car) {
  walk.RoadDepth = 6;
  walk.WalkOffset = static_cast<std::uint16_t>(car.TrackPos - 2);
  walk.WalkLateral = platform::Make16_16(car.Lateral);
  walk.WalkTurn = car.Drift;
  walk.WalkHeight = platform::WrapAdd32(car.Height, kEyeHeight);
  walk.WalkRise = platform::WrapSub32(0, car.SinkRate);
  walk.CoveredTop = 200;
  // The edges at row 200, toward which the first band's rows are interpolated.
  walk.PrevLeft = platform::WrapAdd16(car.Lateral, kViewAxisColumn);
  walk.PrevRight = platform::WrapAdd16(walk.PrevLeft, 1000);
}

}  // namespace render
