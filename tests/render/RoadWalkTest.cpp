// The road walk: its start values, its projection and where it ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RenderWorld.h"
#include "render/Projection.h"
#include "render/RenderView.h"
#include "render/RoadDrawing.h"
#include "render/RoadWalk.h"
#include "render/Scenery.h"

namespace render {
namespace {

using testing::MakeWorld;
using testing::RenderWorld;

struct Band {
  int Depth;
  int Top;
  int Bottom;
  int Left;
  int Right;
  bool operator==(const Band&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Band& b) {
  return out << "depth " << b.Depth << " rows " << b.Top << ".." << b.Bottom << " edges " << b.Left
             << ", " << b.Right;
}

struct WalkRecord {
  std::vector<Band> Bands;
  std::vector<WalkStep> Steps;
  state::RoadWalkValues End;
};

// Walks the road from car 0 as the race view does and notes every band drawn.
WalkRecord Walk(RenderWorld& world) {
  WalkRecord record;
  state::RoadWalkValues& walk = world.State.RoadWalk;
  BeginRoadWalk(walk, world.Cars[0]);
  const RoadSurface surface{world.TexturePage, false};
  WalkStep step;
  while (StepRoadWalk(walk, world.Track, step)) {
    record.Steps.push_back(step);
    const int before = walk.CoveredTop;
    DrawRoadBand(world.BackBuffer, surface, walk, step);
    if (walk.CoveredTop != before) {
      record.Bands.push_back(
          {step.Depth, walk.CoveredTop, before - 1, walk.PrevLeft, walk.PrevRight});
    }
  }
  record.End = walk;
  return record;
}

TEST(RoadWalk, FlatStraightRoadProjectsItsBands) {
  auto world = MakeWorld();
  const WalkRecord record = Walk(*world);
  ASSERT_GE(record.Bands.size(), 5u);
  EXPECT_EQ(record.Bands[0], (Band{7, 184, 199, -268, 589}));
  EXPECT_EQ(record.Bands[1], (Band{8, 174, 183, -215, 535}));
  EXPECT_EQ(record.Bands[2], (Band{9, 166, 173, -173, 493}));
  EXPECT_EQ(record.Bands[3], (Band{10, 159, 165, -140, 460}));
  EXPECT_EQ(record.Bands.back(), (Band{595, 100, 100, 155, 165}));
  EXPECT_EQ(record.Steps.size(), 594u);
  EXPECT_EQ(record.Steps.back().Depth, 600);
  EXPECT_EQ(record.End.CoveredTop, 100);
}

TEST(RoadWalk, EyeOverTheLeftEdgeKeepsTheEdgeOnTheAxis) {
  auto world = MakeWorld();
  world->Cars[0].Lateral = 0;
  const WalkRecord record = Walk(*world);
  for (const Band& band : record.Bands) {
    EXPECT_EQ(band.Left, 160) << band;
  }
}

TEST(RoadWalk, FirstStepReadsTheCarsOwnWordAndWrapsAcrossTheLine) {
  auto world = MakeWorld();
  world->Cars[0].TrackPos = 16382;
  world->SetStepWord(16382, 0x0001);
  world->SetStepWord(0, 0x0002);
  state::RoadWalkValues& walk = world->State.RoadWalk;
  BeginRoadWalk(walk, world->Cars[0]);
  WalkStep step;
  ASSERT_TRUE(StepRoadWalk(walk, world->Track, step));
  EXPECT_EQ(step.Offset, 16382);
  EXPECT_EQ(step.Word, 0x0001);
  EXPECT_EQ(step.Depth, 7);
  EXPECT_EQ(walk.WalkTurn, 4096);
  ASSERT_TRUE(StepRoadWalk(walk, world->Track, step));
  EXPECT_EQ(step.Offset, 0);
  EXPECT_EQ(step.Word, 0x0002);
  EXPECT_EQ(walk.WalkTurn, 3 * 4096);
}

TEST(RoadWalk, StartValuesComeFromTheCar) {
  state::CarRecord car;
  car.TrackPos = 0;
  car.Lateral = -300;
  car.Height = 5 * 65536;
  car.Drift = 1234;
  car.SinkRate = 777;
  state::RoadWalkValues walk;
  BeginRoadWalk(walk, car);
  EXPECT_EQ(walk.RoadDepth, 6);
  EXPECT_EQ(walk.WalkOffset, 65534);
  EXPECT_EQ(walk.WalkLateral, -300 * 65536);
  EXPECT_EQ(walk.WalkTurn, 1234);
  EXPECT_EQ(walk.WalkHeight, 104 * 65536);
  EXPECT_EQ(walk.WalkRise, -777);
  EXPECT_EQ(walk.CoveredTop, 200);
  EXPECT_EQ(walk.PrevLeft, -140);
  EXPECT_EQ(walk.PrevRight, 860);
}

TEST(RoadWalk, SteepClimbEndsTheWalkBeforeTheStepRecordsAnything) {
  auto world = MakeWorld();
  // The mouth of the first tunnel lies at depth 13, where the climbing road reaches row 43.
  world->Cars[0].TrackPos = 4000 - 12;
  world->ParkOtherCars(0);
  for (int offset = 0; offset < 16384; offset += 2) {
    world->SetStepWord(static_cast<std::uint16_t>(offset), 0x8100);  // rise step -127
  }
  const WalkRecord record = Walk(*world);
  ASSERT_FALSE(record.Steps.empty());
  EXPECT_EQ(record.Steps.back().Depth, 12);
  EXPECT_EQ(record.End.RoadDepth, 13);
  EXPECT_EQ(record.End.CoveredTop, record.Steps.back().Row);

  ComposeRaceView(world->State, world->Cars, world->Track, world->Images(), world->Font, 0);
  EXPECT_EQ(world->State.TunnelMouth.Top, -51);  // still the mouth behind the eye
  EXPECT_EQ(world->State.SpriteCount, 0);
}

TEST(RoadWalk, RowAboveTheScreenNeitherEndsTheWalkNorDraws) {
  auto world = MakeWorld();
  // The eye far below the road and rising fast: rows -457, -275, -133, -20, then 73
  // (-27.3 below the horizon, truncated toward zero).
  world->Cars[0].Height = -899 * 65536;
  world->Cars[0].SinkRate = -150 * 65536;
  const WalkRecord record = Walk(*world);
  ASSERT_GE(record.Steps.size(), 5u);
  const std::vector<int> rows = {record.Steps[0].Row, record.Steps[1].Row, record.Steps[2].Row,
                                 record.Steps[3].Row, record.Steps[4].Row};
  EXPECT_EQ(rows, (std::vector<int>{-457, -275, -133, -20, 73}));
  ASSERT_FALSE(record.Bands.empty());
  EXPECT_EQ(record.Bands[0].Depth, 11);
  EXPECT_EQ(record.Bands[0].Top, 73);
  EXPECT_EQ(record.Bands[0].Bottom, 199);
}

TEST(RoadWalk, BandOnTheCoveredTopChangesNothing) {
  auto world = MakeWorld();
  state::RoadWalkValues& walk = world->State.RoadWalk;
  BeginRoadWalk(walk, world->Cars[0]);
  walk.CoveredTop = 150;
  walk.PrevLeft = 10;
  walk.PrevRight = 20;
  walk.RoadDepth = 30;
  const platform::Image before = world->BackBuffer;
  DrawRoadBand(world->BackBuffer, RoadSurface{world->TexturePage, false}, walk,
               WalkStep{30, 200, 0, 150});
  EXPECT_EQ(walk.CoveredTop, 150);
  EXPECT_EQ(walk.PrevLeft, 10);
  EXPECT_EQ(walk.PrevRight, 20);
  EXPECT_TRUE(world->BackBuffer == before);
}

// The walks' projection without a division lands on the divided quotient at every depth, for
// the distances where a truncation could slip: the extremes of 32 bits, zero, and both sides of
// every whole quotient near them.
TEST(RoadWalk, ProjectionWithoutDivisionMatchesTheDivision) {
  for (int depth = 1; depth <= kFarthestDepth; ++depth) {
    std::vector<std::int64_t> distances = {
        0, 1, -1, INT32_MAX, INT32_MIN, INT32_MAX - 1, INT32_MIN + 1};
    for (const std::int64_t quotient : {1, 2, 77, 1000, 32767, 1 << 17, (1 << 18) / depth}) {
      // The smallest distance whose product reaches the quotient, and its neighbours.
      const std::int64_t edge = (quotient * depth * 65536 + 5) / 6;
      for (std::int64_t near = edge - 2; near <= edge + 2; ++near) {
        if (near <= INT32_MAX) {
          distances.push_back(near);
          distances.push_back(-near);
        }
      }
    }
    for (const std::int64_t distance : distances) {
      const auto d = static_cast<std::int32_t>(distance);
      const auto f = static_cast<std::uint16_t>(depth);
      ASSERT_EQ(ProjectAt(d, f, 100), ProjectByDivision(d, f, 100)) << d << " at depth " << depth;
    }
  }
}

// The bands' row joins divide by the reciprocal too: on both sides of every whole quotient up to
// the largest magnitudes, negative ones truncated toward zero, as the plain division.
TEST(RoadWalk, JoinDivisionMatchesThePlainDivision) {
  for (int d = 1; d <= kFarthestDepth; ++d) {
    for (const int quotient : {0, 1, 5, 255, 32767, (1 << 22) / d, (1 << 22) / d + 1}) {
      for (int near = -1; near <= 1; ++near) {
        const int n = quotient * d + near;
        ASSERT_EQ(DivideTowardZero(n, d), n / d) << n << " / " << d;
        ASSERT_EQ(DivideTowardZero(-n, d), -n / d) << -n << " / " << d;
      }
    }
    ASSERT_EQ(DivideTowardZero(INT32_MAX, d), INT32_MAX / d) << d;
    ASSERT_EQ(DivideTowardZero(INT32_MIN, d), INT32_MIN / d) << d;
  }
}

}  // namespace
}  // namespace render
