// The opponent cars' slices and the sprite list's drawing from far to near.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RenderWorld.h"
#include "render/RenderView.h"
#include "render/SpriteList.h"

namespace render {
namespace {

using testing::MakeWorld;
using testing::RenderWorld;

std::vector<state::SpriteEntry> CarSlices(const RenderWorld& world) {
  std::vector<state::SpriteEntry> slices;
  for (int i = 0; i < world.State.SpriteCount; ++i) {
    if (world.State.SpriteList[i].Kind == state::SpriteKind::CarSlice) {
      slices.push_back(world.State.SpriteList[i]);
    }
  }
  return slices;
}

void Render(RenderWorld& world, std::uint8_t stepCounter = 0) {
  ComposeRaceView(world.State, world.Cars, world.Track, world.Images(), world.Font, stepCounter);
}

TEST(CarSliceOffset, WrapsAroundTheRing) {
  const std::vector<std::uint16_t> expected = {16374, 16378, 16382, 2};
  for (int slice = 0; slice < 4; ++slice) {
    EXPECT_EQ(CarSliceOffset(16382, static_cast<CarSlice>(slice)), expected[slice]);
  }
  EXPECT_EQ(CarSliceOffset(2, CarSlice::Rear), 16378);
}

TEST(CarSlicesAhead, NearestSliceStrictlyAheadAcrossTheLine) {
  auto world = MakeWorld();
  world->Cars[0].TrackPos = 16300;
  world->ParkOtherCars(0);
  world->Cars[3].TrackPos = 2;
  CarSlicesAhead ahead(world->Cars, 0, 16300);
  EXPECT_TRUE(ahead.At(16300).empty());
  EXPECT_EQ(ahead.Next(), 16378);
  ASSERT_EQ(ahead.At(16378).size(), 1u);
  EXPECT_EQ(ahead.At(16378)[0].Car, 3);
  EXPECT_EQ(ahead.At(16378)[0].Which, CarSlice::RearMiddle);
  EXPECT_EQ(ahead.Next(), 16382);
  EXPECT_EQ(ahead.At(16382).size(), 1u);
  EXPECT_EQ(ahead.Next(), 2);
  EXPECT_EQ(ahead.At(2).size(), 1u);
  EXPECT_EQ(ahead.Next(), 6);
  EXPECT_EQ(ahead.At(6).size(), 1u);
  // Past the last slice the nearest one ahead is the parked cars' rear.
  EXPECT_EQ(ahead.Next(), (16300 + 8192 - 8) & 0x3FFF);
}

// The sorted slices meet at every offset of a whole ring what a search of every car's slices
// meets, in the same car order, and name the same next offset: cars bunched, sharing places,
// across the line, at odd offsets, with the viewed car among them and past all of them.
TEST(CarSlicesAhead, MeetWhatASearchOfAllSlicesMeets) {
  auto world = MakeWorld();
  std::uint32_t random = 7;
  for (int layout = 0; layout < 24; ++layout) {
    const auto viewed = static_cast<std::uint16_t>(layout % state::kCarCount);
    const auto from = static_cast<std::uint16_t>((16384 - 300 + 911 * layout) & 0x3FFF);
    for (state::CarRecord& car : world->Cars) {
      random = random * 1103515245u + 12345u;
      const int spread = layout % 3 == 0 ? 16384 : 64;
      car.TrackPos = static_cast<std::uint16_t>((from + (random >> 12) % spread) & 0x3FFF);
    }
    world->Cars[viewed].TrackPos = from;
    if (layout % 4 == 1) {
      world->Cars[(viewed + 1) % state::kCarCount].TrackPos = from;
      world->Cars[(viewed + 2) % state::kCarCount].TrackPos = from + 1u;
    }
    CarSlicesAhead ahead(world->Cars, viewed, from);
    for (int step = 0; step < 8192; ++step) {
      const auto offset = static_cast<std::uint16_t>((from + 2 * step) & 0x3FFF);
      const testing::SlicesAtOffset want = testing::SearchCarSlices(world->Cars, viewed, offset);
      std::vector<std::pair<int, CarSlice>> got;
      for (const CarSlicesAhead::Slice& slice : ahead.At(offset)) {
        got.emplace_back(slice.Car, slice.Which);
      }
      ASSERT_EQ(got, want.Slices) << "layout " << layout << " offset " << offset;
      ASSERT_EQ(ahead.Next(), want.Next) << "layout " << layout << " offset " << offset;
    }
  }
}

TEST(FindCarSlices, CarAtTheViewedCarsOffsetShowsItsMiddleAndFront) {
  auto world = MakeWorld();
  world->Cars[4].TrackPos = world->Cars[0].TrackPos;
  Render(*world);
  const std::vector<state::SpriteEntry> slices = CarSlices(*world);
  ASSERT_EQ(slices.size(), 2u);
  // Depth 7 on the flat road, row 184, centred on the road.
  EXPECT_EQ(slices[0].DrawWidth, 286);
  EXPECT_EQ(slices[0].DrawHeight, 107);
  EXPECT_EQ(slices[0].DrawTop, 78);
  EXPECT_EQ(slices[0].DrawX, 17);  // centre 160, half of 286 to its left
  EXPECT_EQ(slices[0].ClipRow, 200);
  EXPECT_EQ(slices[0].SrcX, 142);
  EXPECT_EQ(slices[0].SrcY, 99);
  EXPECT_EQ(slices[0].SrcWidth, 64);
  EXPECT_EQ(slices[0].SrcHeight, 39);
  // The front at depth 9, seen over the road already drawn at depths 7 and 8.
  EXPECT_EQ(slices[1].SrcX, 209);
  EXPECT_EQ(slices[1].DrawWidth, 6000 / 27 + 1);
  EXPECT_EQ(slices[1].ClipRow, 174);

  world->State.CarSlicesOption = 0;
  Render(*world);
  EXPECT_TRUE(CarSlices(*world).empty());
}

TEST(FindCarSlices, SlicesAcrossTheLineAreMetInOrder) {
  auto world = MakeWorld();
  world->Cars[0].TrackPos = 16300;
  world->ParkOtherCars(0);
  world->Cars[3].TrackPos = 2;
  Render(*world, 2);
  const std::vector<state::SpriteEntry> slices = CarSlices(*world);
  ASSERT_EQ(slices.size(), 4u);
  const std::vector<int> sourceX = {140, 142, 142, 209};  // rear frame 2, middle twice, front
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(slices[i].SrcX, sourceX[i]) << i;
    // Depths 46, 48, 50 and 52: each farther slice is narrower.
    EXPECT_EQ(slices[i].DrawWidth, 6000 / (3 * (46 + 2 * i)) + 1) << i;
  }

  world->State.CarSlicesOption = 0;
  Render(*world, 1);
  const std::vector<state::SpriteEntry> rearOnly = CarSlices(*world);
  ASSERT_EQ(rearOnly.size(), 1u);
  EXPECT_EQ(rearOnly[0].SrcX, 70);
  EXPECT_EQ(rearOnly[0].SrcY, 0);
}

TEST(ProjectCarSlice, LiftedCarRisesAndTooHighACarIsDropped) {
  auto world = MakeWorld();
  world->Cars[5].TrackPos = static_cast<std::uint16_t>(world->Cars[0].TrackPos + 60);
  world->Cars[5].Height = 10 * 65536;
  Render(*world);
  std::vector<state::SpriteEntry> slices = CarSlices(*world);
  ASSERT_EQ(slices.size(), 4u);
  // The rear slice at depth 33: road width 181, lift 181 x 10 / 1000 = 1 row.
  const int row = 100 + 99 * 6 / 33;
  EXPECT_EQ(slices[0].DrawTop, row - 1 - 181 / 8 + 1);

  world->Cars[5].Height = 600 * 65536;  // lifted above the top of the screen at every slice
  Render(*world);
  EXPECT_TRUE(CarSlices(*world).empty());
}

TEST(ProjectCarSlice, HighEyeKeepsRowsBelowTheScreenWhole) {
  auto world = MakeWorld();
  world->Cars[0].Height = 300 * 65536;  // the eye 399 units up: depth 7 projects to row 442
  world->Cars[4].TrackPos = world->Cars[0].TrackPos;
  // Colour 9 only in the car pictures: the rear frames and the middle and front pictures.
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const bool car = (y < 39 && x < 274) || (y >= 99 && y < 138 && x >= 142 && x < 273);
      world->SpritePage[platform::PixelOffset(x, y)] = car ? 9 : 0;
    }
  }
  Render(*world);
  const std::vector<state::SpriteEntry> slices = CarSlices(*world);
  ASSERT_FALSE(slices.empty());
  // Row 442 - 107 + 1: beyond a byte, kept whole so the slice stays out of sight.
  EXPECT_EQ(slices[0].DrawTop, 336);
  EXPECT_EQ(slices[0].DrawHeight, 107);
  for (const state::SpriteEntry& slice : slices) {
    EXPECT_GE(slice.DrawTop, slice.ClipRow);
  }
  const ViewCanvas view = world->Images().Canvas();
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      ASSERT_NE(view.Row(y)[platform::PixelOffset(x, y)], 9) << x << "," << y;
    }
  }
}

// A sprite sheet whose row r holds r + 1 across the whole sheet.
void NumberRows(platform::Image& sheet) {
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      sheet[platform::PixelOffset(x, y)] = static_cast<std::uint8_t>(y + 1);
    }
  }
}

TEST(DrawPictureSprite, RowsBehindNearerRoadAreCutFromTheSource) {
  auto world = MakeWorld();
  NumberRows(world->SpritePage);
  state::SpriteEntry entry;
  entry.Kind = state::SpriteKind::CarSlice;
  entry.DrawX = 10;
  entry.DrawWidth = 64;
  entry.DrawTop = 100;
  entry.DrawHeight = 50;
  entry.ClipRow = 120;
  entry.SrcX = 0;
  entry.SrcY = 0;
  entry.SrcWidth = 64;
  entry.SrcHeight = 39;
  DrawPictureSprite(world->BackBuffer, world->SpritePage, entry);
  // 30 x 39 / 50 = 23 source rows dropped: the top 16 rows stretched onto rows 100..119.
  EXPECT_EQ(world->BackBuffer[platform::PixelOffset(10, 99)], 0);
  EXPECT_EQ(world->BackBuffer[platform::PixelOffset(10, 100)], 1);
  EXPECT_EQ(world->BackBuffer[platform::PixelOffset(10, 119)], 16);
  EXPECT_EQ(world->BackBuffer[platform::PixelOffset(10, 120)], 0);

  auto hidden = MakeWorld();
  NumberRows(hidden->SpritePage);
  for (const int clip : {100, 90}) {
    entry.ClipRow = static_cast<std::uint8_t>(clip);
    DrawPictureSprite(hidden->BackBuffer, hidden->SpritePage, entry);
  }
  EXPECT_EQ(std::count(hidden->BackBuffer.begin(), hidden->BackBuffer.end(), 0),
            static_cast<long>(platform::kImageBytes));
}

TEST(DrawSpriteList, NearerEntriesArePaintedOverFartherOnes) {
  auto world = MakeWorld();
  NumberRows(world->SpritePage);
  state::SpriteEntry entry;
  entry.Kind = state::SpriteKind::CarSlice;
  entry.DrawX = 10;
  entry.DrawWidth = 20;
  entry.DrawTop = 60;
  entry.DrawHeight = 20;
  entry.ClipRow = 200;
  entry.SrcWidth = 20;
  entry.SrcHeight = 20;
  entry.SrcY = 0;  // near: rows 1..
  AppendSprite(world->State, entry);
  entry.SrcY = 100;  // far: rows 101..
  entry.DrawX = 20;
  AppendSprite(world->State, entry);
  DrawSpriteList(world->State, world->BackBuffer, world->SpritePage);
  EXPECT_EQ(world->BackBuffer[platform::PixelOffset(25, 60)], 1);
  EXPECT_EQ(world->BackBuffer[platform::PixelOffset(35, 60)], 101);
}

}  // namespace
}  // namespace render
