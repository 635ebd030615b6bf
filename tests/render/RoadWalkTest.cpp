// The road walk: its start values, its projection and where it ends.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "RenderWorld.h"
#include "platform/ProcessorFeatures.h"
#include "render/Mirror.h"
#include "render/Projection.h"
#include "render/RenderView.h"
#include "render/RoadDrawing.h"
#include "render/RoadWalk.h"
#include "render/RoadWalkLanes.h"
#include "render/Scenery.h"
#include "render/SpriteList.h"
#include "sim/TrackStep.h"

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

void ExpectSameWalkValues(const state::RoadWalkValues& got, const state::RoadWalkValues& want) {
  EXPECT_EQ(got.RoadDepth, want.RoadDepth);
  EXPECT_EQ(got.WalkOffset, want.WalkOffset);
  EXPECT_EQ(got.WalkLateral, want.WalkLateral);
  EXPECT_EQ(got.WalkTurn, want.WalkTurn);
  EXPECT_EQ(got.WalkHeight, want.WalkHeight);
  EXPECT_EQ(got.WalkRise, want.WalkRise);
  EXPECT_EQ(got.CoveredTop, want.CoveredTop);
  EXPECT_EQ(got.PrevLeft, want.PrevLeft);
  EXPECT_EQ(got.PrevRight, want.PrevRight);
}

// The view's walk in its plainest form, every value kept in the state all along.
void PlainViewWalk(RenderWorld& world, std::uint8_t stepCounter) {
  state::GameState& state = world.State;
  const state::CarRecord& viewed = world.Cars[0];
  const RoadSurface surface{world.TexturePage, false};
  state.SpriteCount = 0;
  state.NextSliceOffset = viewed.TrackPos;
  BeginRoadWalk(state.RoadWalk, viewed);
  ResetTunnelMouth(state, viewed);
  WalkStep step;
  while (StepRoadWalk(state.RoadWalk, world.Track, step)) {
    RecordTunnel(state, step);
    RecordRoadsideObjects(state, step, stepCounter);
    if (step.Offset == state.NextSliceOffset) {
      const testing::SlicesAtOffset found = testing::SearchCarSlices(world.Cars, 0, step.Offset);
      for (const auto& [car, which] : found.Slices) {
        ProjectCarSlice(state, world.Cars[car], which, step, stepCounter);
      }
      state.NextSliceOffset = found.Next;
    }
    if (step.Offset <= 16) {
      PaintStartLine(world.BackBuffer, state.RoadWalk, step.Row);
    } else {
      DrawRoadBand(world.BackBuffer, surface, state.RoadWalk, step);
    }
  }
}

// The mirror's backward walk in its plainest form, without the drawing.
void PlainMirrorWalk(RenderWorld& world) {
  state::GameState& state = world.State;
  const state::CarRecord& viewed = world.Cars[0];
  state::RoadWalkValues& walk = state.RoadWalk;
  std::uint16_t offset = static_cast<std::uint16_t>(viewed.TrackPos - 28) & sim::kRingMask;
  state.SpriteCount = 0;
  state.NextSliceOffset = offset;
  walk.WalkLateral = platform::Make16_16(viewed.Lateral);
  walk.WalkTurn = platform::WrapSub32(0, viewed.Drift);
  walk.WalkHeight = platform::WrapAdd32(viewed.Height, kEyeHeight);
  walk.WalkRise = viewed.SinkRate;
  walk.CoveredTop = 49;
  for (std::uint16_t depth = 23; depth <= kFarthestDepth; ++depth) {
    walk.RoadDepth = depth;
    walk.WalkOffset = offset;
    FollowStepWord(walk, world.Track);
    const std::int16_t row = ProjectAt(walk.WalkHeight, depth, kMirrorHorizonRow);
    if (offset == state.NextSliceOffset) {
      for (int j = 1; j < state::kCarCount; ++j) {
        const std::uint16_t at = world.Cars[j].TrackPos;
        if (offset == ((at - 2) & sim::kRingMask) || offset == ((at + 4) & sim::kRingMask)) {
          ProjectMirrorCar(state, world.Cars[j], depth, offset, row);
        }
      }
      state.NextSliceOffset = NextCarSliceBehind(world.Cars, 0, offset);
    }
    if (static_cast<std::uint16_t>(row) < walk.CoveredTop) {
      walk.CoveredTop = static_cast<std::uint16_t>(row);
    }
    offset = static_cast<std::uint16_t>(offset - 2) & sim::kRingMask;
  }
}

// Roads that bend and climb, through a tunnel, across the line (both walks, even offsets and
// odd), in a pack of cars, and over sharp crests, where road hidden behind a crest comes back
// into sight a few steps on. Where the processor has the lanes, the walks take eight steps at a
// time: these roads have standing steps at every lane of the eight, steps hidden among them by
// steps of the eight before, and walks that end among them.
struct WalkCase {
  const char* Name;
  std::uint16_t TrackPos;
  int LowestRise;      // the rise steps are drawn from LowestRise..LowestRise + 6
  int CrestEvery = 0;  // or, when set, are 127 and -127 in turn every CrestEvery / 2 steps
};

constexpr std::array<WalkCase, 8> kWalkCases = {{{"bends and hills", 2048, -3},
                                                 {"ending in a tunnel", 3100, -3},
                                                 {"through a tunnel", 3900, -3},
                                                 {"across the line", 16000, -3},
                                                 {"climbing out of sight", 9000, -6},
                                                 {"odd offsets across the line", 16001, -3},
                                                 {"mirror across the line", 600, -3},
                                                 {"sharp crests", 6000, 0, 6}}};

std::unique_ptr<RenderWorld> MakeCaseWorld(const WalkCase& c) {
  auto world = MakeWorld();
  std::uint32_t random = c.TrackPos;
  for (int offset = 0; offset < 16384; offset += 2) {
    random = random * 1103515245u + 12345u;
    const int turn = static_cast<int>((random >> 16) % 9) - 4;
    const int step = offset / 2;
    int rise = static_cast<int>((random >> 8) % 7) + c.LowestRise;
    if (c.CrestEvery != 0) {
      rise = step % c.CrestEvery == 0 ? 127 : step % c.CrestEvery == c.CrestEvery / 2 ? -127 : 0;
    }
    world->SetStepWord(static_cast<std::uint16_t>(offset),
                       static_cast<std::uint16_t>((rise & 0xFF) << 8 | (turn & 0xFF)));
  }
  world->Cars[0].TrackPos = c.TrackPos;
  world->Cars[0].Drift = 3000;
  world->Cars[0].SinkRate = -2000;
  for (int j = 1; j < state::kCarCount; ++j) {
    world->Cars[j].TrackPos = static_cast<std::uint16_t>((c.TrackPos + 40 * j - 200) & 0x3FFF);
    world->Cars[j].Lateral = static_cast<std::int16_t>(-900 + 150 * j);
  }
  return world;
}

// The walks keep their values in locals and hand them to the state only where they are read:
// they end with the state holding what a plain walk leaves, the same sprites recorded.
TEST(RoadWalk, BothWalksLeaveTheValuesOfAPlainWalk) {
  for (const WalkCase& c : kWalkCases) {
    SCOPED_TRACE(c.Name);
    auto world = MakeCaseWorld(c);
    auto plain = std::make_unique<RenderWorld>(*world);

    ComposeRaceView(world->State, world->Cars, world->Track, world->Images(), world->Font, 5);
    PlainViewWalk(*plain, 5);
    ExpectSameWalkValues(world->State.RoadWalk, plain->State.RoadWalk);
    EXPECT_EQ(world->State.StepInTunnel, plain->State.StepInTunnel);
    EXPECT_EQ(world->State.NextSliceOffset, plain->State.NextSliceOffset);
    ASSERT_EQ(world->State.SpriteCount, plain->State.SpriteCount);
    EXPECT_GT(world->State.SpriteCount, 2);
    for (int i = 0; i < world->State.SpriteCount; ++i) {
      const state::SpriteEntry& got = world->State.SpriteList[i];
      const state::SpriteEntry& want = plain->State.SpriteList[i];
      EXPECT_EQ(std::vector<int>({got.DrawX, got.DrawTop, got.DrawWidth, got.DrawHeight,
                                  got.ClipRow, got.ExitX, got.ExitClip}),
                std::vector<int>({want.DrawX, want.DrawTop, want.DrawWidth, want.DrawHeight,
                                  want.ClipRow, want.ExitX, want.ExitClip}))
          << "entry " << i;
    }

    RenderMirror(world->State, world->Cars, world->Track, world->Images());
    PlainMirrorWalk(*plain);
    ExpectSameWalkValues(world->State.RoadWalk, plain->State.RoadWalk);
    EXPECT_EQ(world->State.NextSliceOffset, plain->State.NextSliceOffset);
    ASSERT_EQ(world->State.SpriteCount, plain->State.SpriteCount);
    for (int i = 0; i < world->State.SpriteCount; ++i) {
      const state::MirrorSprite& got = world->State.MirrorSprites[i];
      const state::MirrorSprite& want = plain->State.MirrorSprites[i];
      EXPECT_EQ(std::vector<int>({got.MirrorX, got.MirrorTop, got.MirrorWidth, got.MirrorClip}),
                std::vector<int>({want.MirrorX, want.MirrorTop, want.MirrorWidth, want.MirrorClip}))
          << "mirror entry " << i;
    }
  }
}

// The walks eight steps at a time in lanes and one step at a time draw the same frame, view and
// mirror, and leave the same state, textured and not.
TEST(RoadWalk, LanesAndPlainStepsDrawTheSameFrames) {
  for (const WalkCase& c : kWalkCases) {
    for (const bool textured : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.Name << (textured ? ", textured" : ""));
      auto lanes = MakeCaseWorld(c);
      lanes->State.RoadTextureOption = textured ? 1 : 0;
      auto plain = std::make_unique<RenderWorld>(*lanes);
      const bool plainBefore = platform::PlainPathsInUse();
      for (RenderWorld* world : {lanes.get(), plain.get()}) {
        platform::UsePlainPaths(world == plain.get());
        ComposeRaceView(world->State, world->Cars, world->Track, world->Images(), world->Font, 5);
        RenderMirror(world->State, world->Cars, world->Track, world->Images());
      }
      platform::UsePlainPaths(plainBefore);
      EXPECT_TRUE(lanes->BackBuffer == plain->BackBuffer);
      EXPECT_TRUE(lanes->Screen == plain->Screen);
      ExpectSameWalkValues(lanes->State.RoadWalk, plain->State.RoadWalk);
      EXPECT_EQ(lanes->State.StepInTunnel, plain->State.StepInTunnel);
      EXPECT_EQ(lanes->State.NextSliceOffset, plain->State.NextSliceOffset);
      EXPECT_EQ(lanes->State.TunnelMouth.Top, plain->State.TunnelMouth.Top);
    }
  }
}

// Walks that end near a tunnel's ends on a flat road, the eye below the road and rising: the
// rows above the screen until the eye has risen enough for a row in 0..49, which ends the walk.
// The step before the one that ends the walk says whether it is in a tunnel, standing or bare
// (the first step always stands, at the next car slice, the viewed car's own offset); a walk
// that ends on its first step says nothing and leaves what the last frame's walk said.
TEST(RoadWalk, WalkEndingNearATunnelEndLeavesTheLastStepsWord) {
  struct EndCase {
    const char* Name;
    std::uint16_t TrackPos;  // the first step's offset
    int Eye;                 // the eye's height in whole units, rising by Rise a step
    int Rise;
    int EndDepth;
    std::uint16_t EndOffset;
    std::uint8_t StepInTunnel;
  };
  const std::array<EndCase, 4> cases = {{
      // Out of the tunnel at 4400 (which records) and 4402 (bare), then row 19 at 4404.
      {"one step out of the tunnel", 4396, -800, 130, 11, 4404, 0},
      // Bare at 4399 inside the tunnel, then row 20 at 4401, outside.
      {"one bare step inside", 4397, -210, 30, 9, 4401, 1},
      // Bare at 3999 outside and 4001 inside, then row 16 at 4003.
      {"one bare step into the tunnel", 3997, -260, 30, 10, 4003, 1},
      // Row 32 at the first step, 4404.
      {"on its first step", 4404, -110, 30, 7, 4404, 1},
  }};
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto world = MakeWorld();
    world->Cars[0].TrackPos = c.TrackPos;
    world->Cars[0].Height = (c.Eye - 99) * 65536;
    world->Cars[0].SinkRate = -c.Rise * 65536;
    world->State.StepInTunnel = 1;
    world->ParkOtherCars(0);
    auto plain = std::make_unique<RenderWorld>(*world);
    ComposeRaceView(world->State, world->Cars, world->Track, world->Images(), world->Font, 0);
    PlainViewWalk(*plain, 0);
    EXPECT_EQ(plain->State.RoadWalk.RoadDepth, c.EndDepth);
    EXPECT_EQ(plain->State.RoadWalk.WalkOffset, c.EndOffset);
    EXPECT_EQ(plain->State.StepInTunnel, c.StepInTunnel);
    ExpectSameWalkValues(world->State.RoadWalk, plain->State.RoadWalk);
    EXPECT_EQ(world->State.StepInTunnel, plain->State.StepInTunnel);
  }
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

TEST(RoadWalk, RoadWidthMatchesThePlainDivisionAtEveryDepth) {
  for (int depth = 1; depth <= kFarthestDepth + 10; ++depth) {
    ASSERT_EQ(RoadWidth(static_cast<std::uint16_t>(depth)), 6000 / depth) << depth;
  }
}

}  // namespace
}  // namespace render
