// Roadside objects, the tunnel palette and the tunnels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "RenderWorld.h"
#include "render/Projection.h"
#include "render/RenderView.h"
#include "render/Scenery.h"
#include "render/Tunnel.h"

namespace render {
namespace {

using testing::MakeWorld;
using testing::RenderWorld;

void Render(RenderWorld& world, std::uint8_t stepCounter = 0) {
  ComposeRaceView(world.State, world.Cars, world.Track, world.Images(), world.Font, stepCounter);
}

std::vector<state::SpriteEntry> EntriesOfKind(const RenderWorld& world, state::SpriteKind kind) {
  std::vector<state::SpriteEntry> entries;
  for (int i = 0; i < world.State.SpriteCount; ++i) {
    if (world.State.SpriteList[i].Kind == kind) {
      entries.push_back(world.State.SpriteList[i]);
    }
  }
  return entries;
}

TEST(UpdateTunnelPalette, DarkensOnceInsideAndRestoresOnceOutside) {
  struct Frame {
    std::uint16_t TrackPos;
    std::uint8_t OffRoad;
    PaletteChange Change;
    std::uint8_t InTunnel;
  };
  const std::vector<Frame> frames = {
      {3998, 0, PaletteChange::None, 0},    {4000, 0, PaletteChange::Dim, 1},
      {4002, 0, PaletteChange::None, 1},    {4200, 1, PaletteChange::Restore, 1},
      {4200, 1, PaletteChange::None, 1},    {4400, 0, PaletteChange::Dim, 1},
      {4402, 0, PaletteChange::Restore, 0}, {11000, 0, PaletteChange::Dim, 1},
      {11200, 0, PaletteChange::None, 1},   {11202, 0, PaletteChange::Restore, 0},
  };
  state::RenderFields fields;
  state::CarRecord car;
  for (const Frame& f : frames) {
    car.TrackPos = f.TrackPos;
    car.OffRoad = f.OffRoad;
    EXPECT_EQ(UpdateTunnelPalette(fields, car), f.Change) << f.TrackPos;
    EXPECT_EQ(car.InTunnel, f.InTunnel) << f.TrackPos;
    EXPECT_EQ(fields.PaletteNormal,
              f.Change == PaletteChange::Dim || (f.InTunnel == 1 && f.OffRoad == 0) ? 0 : 1)
        << f.TrackPos;
  }
}

struct PictureCase {
  std::uint16_t Word;
  std::uint16_t Offset;
  SheetPlace Left;
  SheetPlace Right;
};

TEST(RoadsidePicture, ChosenByWhatTheRoadDoes) {
  // The animated frame at step counter 5 is k = 2: column 73.
  const std::vector<PictureCase> cases = {
      {0x0005, 128, {143, 40}, {73, 40}},  {0x0100, 128, {213, 40}, {213, 40}},
      {0xFF00, 128, {248, 40}, {248, 40}}, {0x0080, 128, {143, 40}, {178, 40}},
      {0x80FF, 128, {213, 40}, {213, 40}}, {0x00FB, 128, {73, 40}, {178, 40}},
      {0x0000, 384, {73, 40}, {73, 40}},   {0x0000, 512, {73, 94}, {73, 40}},
      {0x0000, 1024, {73, 94}, {73, 148}}, {0x0005, 1024, {143, 40}, {73, 148}},
  };
  for (const PictureCase& c : cases) {
    const SheetPlace left = RoadsidePicture(RoadSide::Left, c.Word, c.Offset, 5);
    const SheetPlace right = RoadsidePicture(RoadSide::Right, c.Word, c.Offset, 5);
    EXPECT_EQ(left.X, c.Left.X) << std::hex << c.Word << " at " << std::dec << c.Offset;
    EXPECT_EQ(left.Y, c.Left.Y) << std::hex << c.Word << " at " << std::dec << c.Offset;
    EXPECT_EQ(right.X, c.Right.X) << std::hex << c.Word << " at " << std::dec << c.Offset;
    EXPECT_EQ(right.Y, c.Right.Y) << std::hex << c.Word << " at " << std::dec << c.Offset;
  }
  EXPECT_EQ(RoadsidePicture(RoadSide::Left, 0, 128, 0).X, 3);
  EXPECT_EQ(RoadsidePicture(RoadSide::Left, 0, 128, 7).X, 108);
}

TEST(RecordRoadsideObjects, EveryMultipleOf128OutsideTheTunnels) {
  auto world = MakeWorld();
  world->Cars[0].TrackPos = 3900;
  world->ParkOtherCars(0);
  Render(*world);
  std::vector<int> heights;
  for (const state::SpriteEntry& e : EntriesOfKind(*world, state::SpriteKind::RoadsideObject)) {
    heights.push_back(e.DrawHeight);
  }
  // 3968 lies at depth 41 and 4480 at depth 297 (objects on both sides, half a road width
  // tall); 4096 .. 4352 are inside the tunnel, and the next ones follow every 64 steps.
  ASSERT_GE(heights.size(), 4u);
  EXPECT_EQ(heights[0], 6000 / 41 / 2);
  EXPECT_EQ(heights[1], 6000 / 41 / 2);
  EXPECT_EQ(heights[2], 6000 / 297 / 2);
  EXPECT_EQ(heights[3], 6000 / 297 / 2);
  EXPECT_EQ(heights.size(), 2u * 6u);  // 3968, 4480, 4608, 4736, 4864, 4992
}

TEST(RecordRoadsideObjects, NearObjectsWhoseTopLeavesTheScreenAreDropped) {
  auto world = MakeWorld();
  state::RoadWalkValues& walk = world->State.RoadWalk;
  BeginRoadWalk(walk, world->Cars[0]);
  walk.RoadDepth = 30;  // road width 200: objects 51 wide and 100 tall
  world->State.StepInTunnel = 0;
  struct Case {
    std::int16_t Row;
    int Count;
  };
  for (const Case c : {Case{99, 1}, Case{100, 2}, Case{98, 0}}) {
    world->State.SpriteCount = 0;
    RecordRoadsideObjects(world->State, WalkStep{30, 256, 0, c.Row}, 0);
    EXPECT_EQ(world->State.SpriteCount, c.Count) << c.Row;
  }
  EXPECT_EQ(world->State.SpriteList[0].DrawWidth, 51);
  EXPECT_EQ(world->State.SpriteList[0].DrawHeight, 100);
  EXPECT_EQ(world->State.SpriteList[0].DrawTop, 1);
  EXPECT_EQ(world->State.SpriteList[1].DrawX, world->State.SpriteList[0].DrawX + 3 * 200);
}

TEST(DrawPostSprite, PlainLinesInTheMiddleOfTheObject) {
  struct Case {
    std::uint16_t Width;
    int First;
    int Last;
  };
  for (const Case c : {Case{60, 123, 136}, Case{5, 102, 102}, Case{16, 106, 109}}) {
    auto world = MakeWorld();
    state::SpriteEntry entry;
    entry.Kind = state::SpriteKind::RoadsideObject;
    entry.DrawX = 100;
    entry.DrawWidth = c.Width;
    entry.DrawTop = 60;
    entry.DrawHeight = 30;
    entry.ClipRow = 80;
    DrawPostSprite(world->BackBuffer, entry);
    for (int x = 0; x < 320; ++x) {
      const bool post = x >= c.First && x <= c.Last;
      EXPECT_EQ(world->BackBuffer[platform::PixelOffset(x, 60)], post ? 255 : 0) << x;
      EXPECT_EQ(world->BackBuffer[platform::PixelOffset(x, 79)], post ? 255 : 0) << x;
      EXPECT_EQ(world->BackBuffer[platform::PixelOffset(x, 80)], 0) << x;
    }
  }
}

TEST(DrawTunnel, SeenFromInsideTheRoofCoversTheTopOfTheScreen) {
  auto world = MakeWorld();
  world->Cars[0].TrackPos = 4200;
  world->ParkOtherCars(0);
  Render(*world);
  const std::vector<state::SpriteEntry> tunnels =
      EntriesOfKind(*world, state::SpriteKind::TunnelSprite);
  ASSERT_EQ(tunnels.size(), 1u);
  const state::SpriteEntry& tunnel = tunnels[0];
  EXPECT_EQ(tunnel.MouthTop, -51);
  EXPECT_EQ(tunnel.MouthX, -340);
  EXPECT_EQ(tunnel.MouthWidth, 1000);
  EXPECT_EQ(tunnel.MouthClip, 199);
  // The exit at 4400 is 100 steps ahead, at depth 107: row 105, width 56, roof row 91.
  EXPECT_EQ(tunnel.ExitTop, 105 - 56 / 4);
  EXPECT_EQ(tunnel.ExitWidth, 56);

  auto blank = MakeWorld();
  DrawTunnel(blank->BackBuffer, tunnel);
  const auto at = [&](int x, int y) { return blank->BackBuffer[platform::PixelOffset(x, y)]; };
  for (int y = 0; y <= tunnel.ExitTop; ++y) {
    EXPECT_EQ(at(160, y), 31) << y;  // the roof straight ahead, from the top down
  }
  EXPECT_EQ(at(160, tunnel.ExitTop + 1), 0);  // the exit's opening
  EXPECT_EQ(at(0, 100), 31);                  // the walls beside the road
  EXPECT_EQ(at(319, 100), 31);
  EXPECT_EQ(at(319, 140), 0);  // below the right wall's foot at that column
}

TEST(DrawTunnel, SeenFromOutsideShowsPillarsRoofAndWalls) {
  auto world = MakeWorld();
  world->Cars[0].TrackPos = 4000 - 40;  // the mouth at depth 27, the exit at depth 227
  world->ParkOtherCars(0);
  Render(*world);
  const std::vector<state::SpriteEntry> tunnels =
      EntriesOfKind(*world, state::SpriteKind::TunnelSprite);
  ASSERT_EQ(tunnels.size(), 1u);
  const state::SpriteEntry& tunnel = tunnels[0];
  auto blank = MakeWorld();
  DrawTunnel(blank->BackBuffer, tunnel);
  const auto at = [&](int x, int y) { return blank->BackBuffer[platform::PixelOffset(x, y)]; };
  // Mouth: road 49..270 at row 122, roof at row 122 - 55 = 67; pillars 55 wide outside it.
  EXPECT_EQ(tunnel.MouthX, 49);
  EXPECT_EQ(tunnel.MouthWidth, 222);
  EXPECT_EQ(tunnel.MouthTop, 67);
  EXPECT_EQ(at(49, 120), 31);
  EXPECT_EQ(at(0, 120), 31);    // the left pillar cut at the screen's edge
  EXPECT_EQ(at(319, 119), 31);  // the right pillar reaches the right edge
  EXPECT_EQ(at(271, 120), 31);
  EXPECT_EQ(at(271 + 48, 120), 31);
  EXPECT_EQ(at(160, 67), 31);  // the roof's near edge
  EXPECT_EQ(at(160, 66), 0);
  EXPECT_EQ(at(160, 110), 0);  // through the tunnel the road stays open
}

// The tunnel a pixel at a time, each wall a column at a time: pillars a quarter of the mouth's
// width beside it from its roof row to its clip row, the roof's rows between the two ends'
// roof rows, and each wall's columns from one end's road edge to the other's, from the roof
// line down to the clip line, all in white and cut to the screen.
void ReferenceTunnel(platform::Image& image, const state::SpriteEntry& entry) {
  struct End {
    int Left, Top, Width, Clip;
    int Right() const { return Left + Width; }
  };
  const End mouth{entry.MouthX, entry.MouthTop, entry.MouthWidth, entry.MouthClip};
  const End exit{entry.ExitX, entry.ExitTop, entry.ExitWidth, entry.ExitClip};
  const auto fill = [&image](int x1, int x2, int y1, int y2) {
    for (int y = std::max(y1, 0); y <= std::min(y2, 199); ++y) {
      for (int x = std::max(x1, 0); x <= std::min(x2, 319); ++x) {
        image[platform::PixelOffset(x, y)] = 31;
      }
    }
  };
  const auto between = [](int from, int to, std::int64_t j, std::int64_t span) {
    return from + static_cast<int>(static_cast<std::int64_t>(to - from) * j / span);
  };
  const int thickness = mouth.Width / 4;
  if (mouth.Top >= 0 && mouth.Top <= mouth.Clip && thickness > 0) {
    if (mouth.Right() >= 0 && mouth.Right() <= 319) {
      fill(mouth.Right(), mouth.Right() + thickness - 1, mouth.Top, mouth.Clip);
    }
    fill(mouth.Left + 1 - thickness, mouth.Left, mouth.Top, mouth.Clip);
  }
  if (exit.Top != mouth.Top) {
    const End& a = exit.Top < mouth.Top ? exit : mouth;
    const End& b = exit.Top < mouth.Top ? mouth : exit;
    for (int j = 0; j <= std::min(b.Top - a.Top, b.Clip - a.Top); ++j) {
      const int width = between(a.Width, b.Width, j, b.Top - a.Top) + 1;
      const int start = between(a.Left, b.Left, j, b.Top - a.Top) - width / 4 + 1;
      fill(start, start + width + 2 * (width / 4) - 3, a.Top + j, a.Top + j);
    }
  }
  const auto wall = [&](const End& p, const End& q, int pEdge, int qEdge) {
    for (int j = 1; j <= qEdge - pEdge && qEdge - pEdge > 1; ++j) {
      const int top = between(p.Top, q.Top, j - 1, qEdge - pEdge - 1);
      const int bottom = between(p.Clip, q.Clip, j - 1, qEdge - pEdge - 1);
      if (top >= 0 && top <= 199 && pEdge + j >= 0 && pEdge + j <= 319) {
        fill(pEdge + j, pEdge + j, top, bottom);
      }
    }
  };
  const End& right = exit.Right() < mouth.Right() ? exit : mouth;
  wall(right, &right == &exit ? mouth : exit, right.Right(), std::max(exit.Right(), mouth.Right()));
  const End& left = mouth.Left < exit.Left ? mouth : exit;
  wall(left, &left == &mouth ? exit : mouth, left.Left, std::max(mouth.Left, exit.Left));
}

// Tunnels of every shape, their ends anywhere from well off either side of the screen to
// below it, their walls cut at either edge: every pixel must match the oracle, those outside
// the tunnel included.
TEST(DrawTunnel, MatchesAPixelAtATimeFill) {
  std::mt19937 random(31);
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto got = std::make_unique<platform::Image>();
  auto expected = std::make_unique<platform::Image>();
  for (int k = 0; k < 3000; ++k) {
    state::SpriteEntry entry;
    entry.Kind = state::SpriteKind::TunnelSprite;
    entry.MouthX = static_cast<std::int16_t>(pick(-500, 400));
    entry.MouthTop = static_cast<std::int16_t>(pick(-120, 230));
    entry.MouthWidth = static_cast<std::uint16_t>(pick(0, k % 4 == 0 ? 1200 : 300));
    entry.MouthClip = static_cast<std::uint8_t>(pick(0, 255));
    entry.ExitX = static_cast<std::int16_t>(pick(-500, 400));
    entry.ExitTop = static_cast<std::int16_t>(pick(-120, 230));
    entry.ExitWidth = static_cast<std::uint16_t>(pick(0, 300));
    entry.ExitClip = static_cast<std::uint8_t>(pick(0, 255));
    for (std::size_t p = 0; p < platform::kImageBytes; ++p) {
      (*got)[p] = (*expected)[p] = static_cast<std::uint8_t>(p % 11);
    }
    ReferenceTunnel(*expected, entry);
    DrawTunnel(*got, entry);
    ASSERT_TRUE(*got == *expected)
        << "mouth " << entry.MouthX << "," << entry.MouthTop << " " << entry.MouthWidth << " clip "
        << int{entry.MouthClip} << ", exit " << entry.ExitX << "," << entry.ExitTop << " "
        << entry.ExitWidth << " clip " << int{entry.ExitClip};
  }
}

TEST(RenderView, WalkEndingBeforeTheExitDrawsNoTunnel) {
  auto world = MakeWorld();
  world->Cars[0].TrackPos = 3990;
  world->ParkOtherCars(0);
  for (int offset = 4100; offset < 4400; offset += 2) {
    world->SetStepWord(static_cast<std::uint16_t>(offset), 0x8100);  // a wall of a climb
  }
  Render(*world);
  EXPECT_TRUE(EntriesOfKind(*world, state::SpriteKind::TunnelSprite).empty());
  EXPECT_EQ(world->State.TunnelMouth.Width, RoadWidth(12));  // the mouth at depth 12
  EXPECT_TRUE(EntriesOfKind(*world, state::SpriteKind::RoadsideObject).empty());
}

}  // namespace
}  // namespace render
