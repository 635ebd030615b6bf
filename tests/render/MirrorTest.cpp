// The rear-view mirror: its backward walk, the following cars and its window.
#include <gtest/gtest.h>

#include <vector>

#include "RenderWorld.h"
#include "render/Mirror.h"
#include "render/RoadDrawing.h"

namespace render {
namespace {

using testing::MakeWorld;
using testing::RenderWorld;

std::uint8_t At(const platform::Image& image, int x, int y) {
  return image[platform::PixelOffset(x, y)];
}

void RenderMirrorOf(RenderWorld& world) {
  world.State.RoadTextureOption = 0;
  RenderMirror(world.State, world.Cars, world.Track, world.Images());
}

TEST(RenderMirror, FlatRoadCoversOneRowPerStepUnderABlueSky) {
  auto world = MakeWorld();
  world->BackBuffer.fill(200);  // rows no step lands on keep what was there
  RenderMirrorOf(*world);
  const platform::Image& screen = world->Screen;
  for (int y = 1; y <= 22; ++y) {
    EXPECT_EQ(At(screen, 1, y), 127) << y;
    EXPECT_EQ(At(screen, 158, y), 127) << y;
  }
  // Row 48 from depth 23: road from -50 to 210, kerbs off the window.
  EXPECT_EQ(At(screen, 1, 48), kRoadGrey);
  EXPECT_EQ(At(screen, 158, 48), kRoadGrey);
  // Row 28 from depth 100: left edge 50, the verge before it in the green of that depth.
  EXPECT_EQ(At(screen, 49, 28), kLeftVergeBase + 5);
  // Offset 2020 - 154 = 1866 has bit 3 set: red kerbs at both edges (50 and 110).
  EXPECT_EQ(At(screen, 50, 28), kKerbRed);
  EXPECT_EQ(At(screen, 110, 28), kKerbRed);
  EXPECT_EQ(At(screen, 111, 28), kMirrorRightVergeBase + 5);
  // Row 23 from depth 595: a road ten pixels wide around the axis.
  EXPECT_EQ(At(screen, 74, 23), kLeftVergeBase + 29);
  EXPECT_EQ(At(screen, 75, 23), kRoadGrey);
  EXPECT_EQ(At(screen, 80, 23), kRoadGrey);
  EXPECT_EQ(world->State.RoadWalk.CoveredTop, 23);
  // Every row 23..48 was drawn, so none kept the old pixels; outside the window nothing copied.
  for (int y = 23; y <= 48; ++y) {
    EXPECT_NE(At(screen, 80, y), 200) << y;
  }
  EXPECT_EQ(At(screen, 0, 30), 0);
  EXPECT_EQ(At(screen, 159, 30), 0);
  EXPECT_EQ(At(screen, 80, 0), 0);
  EXPECT_EQ(At(screen, 80, 49), 0);
}

TEST(RenderMirror, CarThirtyTwoBytesBehindShowsFrontThenBody) {
  auto world = MakeWorld();
  world->Cars[6].TrackPos = static_cast<std::uint16_t>(world->Cars[0].TrackPos - 32);
  RenderMirrorOf(*world);
  ASSERT_EQ(world->State.SpriteCount, 2);
  const state::MirrorSprite& front = world->State.MirrorSprites[0];
  const state::MirrorSprite& body = world->State.MirrorSprites[1];
  EXPECT_EQ(front.MirrorDepth, 23);
  EXPECT_EQ(body.MirrorDepth, 26);
  // The front at half size: width 2000/23/2 + 1, height 4000/23/2/4.
  EXPECT_EQ(front.MirrorWidth, 44);
  EXPECT_EQ(front.MirrorHeight, 21);
  EXPECT_EQ(front.MirrorTop, 48 - 21 + 1);
  EXPECT_EQ(front.MirrorClip, 49);
  EXPECT_EQ(body.MirrorWidth, 2000 / 26 + 1);
  EXPECT_EQ(body.MirrorHeight, 4000 / 26 / 4);
  EXPECT_EQ(body.MirrorClip, 46);
  // The front block is drawn over the body, in the red of depth 23 (ramp step 1).
  EXPECT_EQ(At(world->Screen, 80, 40), 32 + 1);
}

TEST(RenderMirror, CarTwentyBytesBehindIsNotMet) {
  auto world = MakeWorld();
  world->Cars[6].TrackPos = static_cast<std::uint16_t>(world->Cars[0].TrackPos - 20);
  RenderMirrorOf(*world);
  EXPECT_EQ(world->State.SpriteCount, 0);
}

TEST(ProjectMirrorCar, BodyLeftOfTheWindowIsCutAtColumnZero) {
  struct Case {
    std::int16_t Lateral;
    bool Stored;
    int Width;
  };
  // The body met at depth 23 (26 bytes behind): centre -50 + 260 x -Lateral / 1000.
  for (const Case c : {Case{-100, true, 20}, Case{0, false, 0}, Case{-500, true, 87}}) {
    auto world = MakeWorld();
    world->Cars[6].TrackPos = static_cast<std::uint16_t>(world->Cars[0].TrackPos - 26);
    world->Cars[6].Lateral = c.Lateral;
    RenderMirrorOf(*world);
    ASSERT_EQ(world->State.SpriteCount, c.Stored ? 1 : 0) << c.Lateral;
    if (c.Stored) {
      EXPECT_EQ(world->State.MirrorSprites[0].MirrorWidth, c.Width) << c.Lateral;
      EXPECT_GE(world->State.MirrorSprites[0].MirrorX, 0);
    }
  }
}

TEST(DrawMirrorCar, BodyAndBothWheelsWholeCutAtTheCoveredRowAndAtColumnZero) {
  struct Pixel {
    int X;
    int Y;
    std::uint8_t Colour;  // 255: left as it was
  };
  struct Case {
    const char* Name;
    state::MirrorSprite Car;
    std::vector<Pixel> Pixels;
  };
  // Depth 40: body red 32 + 2, wheels grey 2. A body 40 wide from column 40, rows 10..29: its
  // wheels are 10 wide, from row 20, at columns 35..44 and 75..84.
  constexpr std::uint8_t kBody = 32 + 2;
  constexpr std::uint8_t kWheel = 2;
  const Case cases[] = {
      {"whole",
       {40, 40, 10, 20, 40, 49},
       {{40, 10, kBody}, {79, 19, kBody}, {40, 9, 255}, {50, 30, 255},
        {34, 20, 255}, {35, 20, kWheel}, {44, 29, kWheel}, {45, 20, kBody}, {35, 19, 255},
        {74, 20, kBody}, {75, 20, kWheel}, {84, 29, kWheel}, {85, 20, 255}, {80, 30, 255}}},
      {"cut at row 25",
       {40, 40, 10, 20, 40, 25},
       {{50, 24, kBody}, {50, 25, 255}, {35, 24, kWheel}, {35, 25, 255}, {84, 24, kWheel},
        {84, 25, 255}}},
      {"cut above the wheels",
       {40, 40, 10, 20, 40, 18},
       {{50, 17, kBody}, {50, 18, 255}, {35, 20, 255}, {75, 20, 255}}},
      {"at column 0",
       {0, 40, 10, 20, 40, 49},
       {{0, 20, kWheel}, {4, 20, kWheel}, {5, 20, kBody}, {34, 20, kBody}, {35, 20, kWheel},
        {44, 20, kWheel}, {45, 20, 255}, {0, 19, kBody}}},
  };
  for (const Case& c : cases) {
    platform::Image image;
    image.fill(255);
    DrawMirrorCar(image, c.Car);
    for (const Pixel& pixel : c.Pixels) {
      EXPECT_EQ(At(image, pixel.X, pixel.Y), pixel.Colour)
          << c.Name << " at " << pixel.X << "," << pixel.Y;
    }
  }
}

TEST(NextCarSliceBehind, MeetsCarsInOrderBackAcrossTheLine) {
  auto world = MakeWorld();
  world->Cars[0].TrackPos = 10;
  world->ParkOtherCars(0);
  world->Cars[2].TrackPos = 16360;  // front 16364, body 16358
  world->Cars[3].TrackPos = 16300;  // front 16304, body 16298
  const std::uint16_t first = (10 - 28) & 0x3FFF;
  EXPECT_EQ(first, 16366);
  EXPECT_EQ(NextCarSliceBehind(world->Cars, 0, first), 16364);
  EXPECT_EQ(NextCarSliceBehind(world->Cars, 0, 16364), 16358);
  EXPECT_EQ(NextCarSliceBehind(world->Cars, 0, 16358), 16304);
  EXPECT_EQ(NextCarSliceBehind(world->Cars, 0, 16304), 16298);
  RenderMirrorOf(*world);
  EXPECT_EQ(world->State.SpriteCount, 4);
}

TEST(ClearMirrorWindow, BlanksOnlyTheWindow) {
  auto world = MakeWorld();
  world->Screen.fill(9);
  ClearMirrorWindow(world->Screen);
  EXPECT_EQ(At(world->Screen, 1, 1), 0);
  EXPECT_EQ(At(world->Screen, 158, 48), 0);
  EXPECT_EQ(At(world->Screen, 0, 1), 9);
  EXPECT_EQ(At(world->Screen, 159, 1), 9);
  EXPECT_EQ(At(world->Screen, 1, 0), 9);
  EXPECT_EQ(At(world->Screen, 1, 49), 9);
}

}  // namespace
}  // namespace render
