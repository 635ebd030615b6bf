// The road bands, their markings and texture, the start line, the ground and the panorama.
#include <gtest/gtest.h>

#include <vector>

#include "RenderWorld.h"
#include "platform/Scale.h"
#include "render/RoadDrawing.h"

namespace render {
namespace {

using testing::MakeWorld;

std::uint8_t At(const platform::Image& image, int x, int y) {
  return image[platform::PixelOffset(x, y)];
}

// A texture whose rows 0..127 hold their row number + 1 at every column, except that each
// pixel of row 22 tells its own column (column % 250 + 1).
void NumberTexture(platform::Image& texture) {
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      texture[platform::PixelOffset(x, y)] =
          static_cast<std::uint8_t>(y == 22 ? x % 250 + 1 : (y % 250) + 1);
    }
  }
}

TEST(DrawRoadBand, NearestBandOfAFlatRoadFillsItsRowsWithRoad) {
  auto world = MakeWorld();
  state::RoadWalkValues& walk = world->State.RoadWalk;
  BeginRoadWalk(walk, world->Cars[0]);
  WalkStep step;
  ASSERT_TRUE(StepRoadWalk(walk, world->Track, step));
  DrawRoadBand(world->BackBuffer, RoadSurface{world->TexturePage, false}, walk, step);
  for (int y = 184; y <= 199; ++y) {
    for (int x = 0; x < 320; ++x) {
      ASSERT_EQ(At(world->BackBuffer, x, y), kRoadGrey) << x << "," << y;
    }
  }
  EXPECT_EQ(At(world->BackBuffer, 160, 183), 0);
}

// A band cut short at the surface's last drawn row draws the rows above it as the whole band
// does and leaves the rows below alone, yet covers them all.
TEST(DrawRoadBand, DrawsNoRowBelowTheLastDrawnRow) {
  for (const int lastDrawn : {199, 190, 184, 183, 150}) {
    auto whole = MakeWorld();
    auto cut = MakeWorld();
    NumberTexture(whole->TexturePage);
    NumberTexture(cut->TexturePage);
    const RoadSurface wholeSurface{whole->TexturePage, true};
    const RoadSurface cutSurface{
        .TexturePage = cut->TexturePage, .Textured = true, .LastDrawnRow = lastDrawn};
    BeginRoadWalk(whole->State.RoadWalk, whole->Cars[0]);
    BeginRoadWalk(cut->State.RoadWalk, cut->Cars[0]);
    WalkStep step;
    while (whole->State.RoadWalk.CoveredTop >= 150) {
      ASSERT_TRUE(StepRoadWalk(whole->State.RoadWalk, whole->Track, step));
      DrawRoadBand(whole->BackBuffer, wholeSurface, whole->State.RoadWalk, step);
      ASSERT_TRUE(StepRoadWalk(cut->State.RoadWalk, cut->Track, step));
      DrawRoadBand(cut->BackBuffer, cutSurface, cut->State.RoadWalk, step);
    }
    const state::RoadWalkValues& a = whole->State.RoadWalk;
    const state::RoadWalkValues& b = cut->State.RoadWalk;
    EXPECT_EQ(a.CoveredTop, b.CoveredTop) << lastDrawn;
    EXPECT_EQ(a.PrevLeft, b.PrevLeft) << lastDrawn;
    EXPECT_EQ(a.PrevRight, b.PrevRight) << lastDrawn;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        ASSERT_EQ(At(cut->BackBuffer, x, y), y <= lastDrawn ? At(whole->BackBuffer, x, y) : 0)
            << x << "," << y << " drawn to " << lastDrawn;
      }
    }
  }
}

TEST(DrawRoadBand, FurtherRowsJoinTheEdgesTruncatingTowardZero) {
  auto world = MakeWorld();
  NumberTexture(world->TexturePage);
  world->Cars[0].TrackPos = 44 - 2;  // the depth-8 step lies at offset 44: texture row 22
  state::RoadWalkValues& walk = world->State.RoadWalk;
  BeginRoadWalk(walk, world->Cars[0]);
  const RoadSurface surface{world->TexturePage, true};
  WalkStep step;
  ASSERT_TRUE(StepRoadWalk(walk, world->Track, step));
  DrawRoadBand(world->BackBuffer, surface, walk, step);
  ASSERT_TRUE(StepRoadWalk(walk, world->Track, step));
  ASSERT_EQ(step.Offset, 44);
  DrawRoadBand(world->BackBuffer, surface, walk, step);
  // Row 174 spans -215..535 and row 175 -220..540 (-220.3 truncated, not floored to -221):
  // the clipped texture starts at source column 91 and 92 there, and both end at 227.
  EXPECT_EQ(At(world->BackBuffer, 0, 174), 91 + 1);
  EXPECT_EQ(At(world->BackBuffer, 319, 174), 227 + 1);
  EXPECT_EQ(At(world->BackBuffer, 0, 175), 92 + 1);
  EXPECT_EQ(At(world->BackBuffer, 319, 175), 227 + 1);
  EXPECT_EQ(walk.CoveredTop, 174);
  EXPECT_EQ(walk.PrevLeft, -215);
  EXPECT_EQ(walk.PrevRight, 535);
}

TEST(DrawRoadRow, TextureRowIsHalfTheOffsetModulo128) {
  for (const std::uint16_t offset : {std::uint16_t{300}, std::uint16_t{44}, std::uint16_t{256}}) {
    auto world = MakeWorld();
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 320; ++x) {
        world->TexturePage[platform::PixelOffset(x, y)] = static_cast<std::uint8_t>(y + 1);
      }
    }
    DrawRoadRow(world->BackBuffer, RoadSurface{world->TexturePage, true}, 120, 40, 200, 30, offset,
                kViewWidth, kViewRightVergeBase);
    EXPECT_EQ(At(world->BackBuffer, 100, 120), (offset / 2) % 128 + 1) << offset;
  }
}

// Textured rows are drawn a run of one colour at a time from runs kept between frames, where
// the runs are found at all; each texture in turn (the same row repainted between draws, as a
// new circuit's texture would be) must come out as the plain scaled copy of the row as it is
// now, with runs found and without.
TEST(DrawRoadRow, TexturedRowShowsTheTextureAsItIsNow) {
  using Paint = std::uint8_t (*)(int x);
  const std::vector<Paint> paints = {
      [](int) { return std::uint8_t{5}; },
      [](int x) { return static_cast<std::uint8_t>(x < 160 ? 6 : 7); },
      [](int x) { return static_cast<std::uint8_t>(x / 10 + 1); },
      // Its change at a column where the runs before it have none: runs kept from before
      // cannot stand in for it.
      [](int x) { return static_cast<std::uint8_t>(x < 155 ? 8 : 9); },
      [](int x) { return static_cast<std::uint8_t>(x < 160 ? 7 : 6); },
      [](int x) { return static_cast<std::uint8_t>(x / 10 + 2); },
  };
  auto world = MakeWorld();
  auto expected = MakeWorld();
  for (const Paint paint : paints) {
    for (int x = 0; x < 320; ++x) {
      world->TexturePage[platform::PixelOffset(x, 15)] = paint(x);
    }
    for (const bool findsRuns : {true, false}) {
      for (const int right : {100, 319, 700}) {
        DrawRoadRow(
            world->BackBuffer,
            RoadSurface{
                .TexturePage = world->TexturePage, .Textured = true, .FindsRuns = findsRuns},
            120, 20, right, 30, 30, kViewWidth, kViewRightVergeBase);
        platform::ScaleSpan(world->TexturePage, 15, 0, 319, expected->BackBuffer, 120, 20,
                            static_cast<std::int16_t>(right));
        for (int x = 20; x <= std::min(right, 319); ++x) {
          ASSERT_EQ(At(world->BackBuffer, x, 120), At(expected->BackBuffer, x, 120))
              << "column " << x << " of a row onto 20.." << right << ", colour at 0 "
              << int{paint(0)} << (findsRuns ? ", runs found" : ", no runs");
        }
      }
    }
  }
}

// Two walks' surfaces alive at once over two different textures (the runs are kept per thread,
// not per page): rows drawn by turns from each must each show their own texture.
TEST(DrawRoadRow, InterleavedSurfacesEachShowTheirOwnTexture) {
  auto first = MakeWorld();
  auto second = MakeWorld();
  auto expected = MakeWorld();
  for (int x = 0; x < 320; ++x) {
    first->TexturePage[platform::PixelOffset(x, 15)] = static_cast<std::uint8_t>(x / 40 + 1);
    second->TexturePage[platform::PixelOffset(x, 15)] = static_cast<std::uint8_t>(x / 16 + 100);
  }
  const RoadSurface firstSurface{first->TexturePage, true};
  const RoadSurface secondSurface{second->TexturePage, true};
  for (int turn = 0; turn < 4; ++turn) {
    for (auto* world : {first.get(), second.get()}) {
      const RoadSurface& surface = world == first.get() ? firstSurface : secondSurface;
      DrawRoadRow(world->BackBuffer, surface, 120 + turn, 0, 319, 30, 30, kViewWidth,
                  kViewRightVergeBase);
      platform::ScaleSpan(world->TexturePage, 15, 0, 319, expected->BackBuffer, 120, 0, 319);
      for (int x = 0; x < 320; ++x) {
        ASSERT_EQ(At(world->BackBuffer, x, 120 + turn), At(expected->BackBuffer, x, 120))
            << "column " << x << ", turn " << turn << (world == first.get() ? " first" : " second");
      }
    }
  }
}

struct MarkingCase {
  std::uint16_t Offset;
  bool Dash;
  std::uint8_t Kerb;
};

TEST(DrawRoadRow, FlatRoadDashesAndKerbsFollowTheOffsetBits) {
  const std::vector<MarkingCase> cases = {
      {0, false, kWhite},   {62, false, kKerbRed},  {64, true, kWhite},   {126, true, kKerbRed},
      {128, false, kWhite}, {190, false, kKerbRed}, {8, false, kKerbRed}, {14, false, kKerbRed},
      {16, false, kWhite},  {22, false, kWhite},
  };
  for (const MarkingCase& c : cases) {
    auto world = MakeWorld();
    // Road 100..259: kerbs four pixels wide past each edge, the middle at 179.
    DrawRoadRow(world->BackBuffer, RoadSurface{world->TexturePage, false}, 120, 100, 259, 47,
                c.Offset, kViewWidth, kViewRightVergeBase);
    const platform::Image& image = world->BackBuffer;
    EXPECT_EQ(At(image, 100, 120), c.Kerb) << c.Offset;
    EXPECT_EQ(At(image, 104, 120), c.Kerb) << c.Offset;
    EXPECT_EQ(At(image, 105, 120), kRoadGrey) << c.Offset;
    EXPECT_EQ(At(image, 255, 120), c.Kerb) << c.Offset;
    EXPECT_EQ(At(image, 254, 120), kRoadGrey) << c.Offset;
    EXPECT_EQ(At(image, 179, 120), c.Dash ? kWhite : kRoadGrey) << c.Offset;
    EXPECT_EQ(At(image, 175, 120), c.Dash ? kWhite : kRoadGrey) << c.Offset;
    EXPECT_EQ(At(image, 174, 120), kRoadGrey) << c.Offset;
    EXPECT_EQ(At(image, 183, 120), c.Dash ? kWhite : kRoadGrey) << c.Offset;
    EXPECT_EQ(At(image, 184, 120), kRoadGrey) << c.Offset;
    // Verges in the ramps of depth 47.
    EXPECT_EQ(At(image, 0, 120), kLeftVergeBase + 2) << c.Offset;
    EXPECT_EQ(At(image, 99, 120), kLeftVergeBase + 2) << c.Offset;
    EXPECT_EQ(At(image, 260, 120), kViewRightVergeBase + 2) << c.Offset;
    EXPECT_EQ(At(image, 319, 120), kViewRightVergeBase + 2) << c.Offset;
  }
}

TEST(DrawRoadRow, RoadBeyondTheRightEdgeLeavesOnlyTheVerge) {
  auto world = MakeWorld();
  DrawRoadRow(world->BackBuffer, RoadSurface{world->TexturePage, false}, 120, 400, 450, 100, 0,
              kViewWidth, kViewRightVergeBase);
  for (int x = 0; x < 320; ++x) {
    EXPECT_EQ(At(world->BackBuffer, x, 120), kLeftVergeBase + 5) << x;
  }
}

TEST(DrawRoadRow, MirrorVergesStayInItsHalf) {
  auto world = MakeWorld();
  DrawRoadRow(world->BackBuffer, RoadSurface{world->TexturePage, false}, 30, 50, 60, 100, 0,
              kMirrorWidth, kMirrorRightVergeBase);
  EXPECT_EQ(At(world->BackBuffer, 49, 30), kLeftVergeBase + 5);
  EXPECT_EQ(At(world->BackBuffer, 61, 30), kMirrorRightVergeBase + 5);
  EXPECT_EQ(At(world->BackBuffer, 159, 30), kMirrorRightVergeBase + 5);
  EXPECT_EQ(At(world->BackBuffer, 160, 30), 0);
}

TEST(PaintStartLine, FillsDownToTheCoveredRowsAndKeepsTheEdges) {
  auto world = MakeWorld();
  state::RoadWalkValues& walk = world->State.RoadWalk;
  walk.CoveredTop = 150;
  walk.PrevLeft = 3;
  walk.PrevRight = 4;
  PaintStartLine(world->BackBuffer, walk, 140);
  EXPECT_EQ(walk.CoveredTop, 140);
  EXPECT_EQ(walk.PrevLeft, 3);
  EXPECT_EQ(walk.PrevRight, 4);
  for (int y = 140; y < 150; ++y) {
    EXPECT_EQ(At(world->BackBuffer, 0, y), kWhite);
    EXPECT_EQ(At(world->BackBuffer, 319, y), kWhite);
  }
  EXPECT_EQ(At(world->BackBuffer, 0, 150), 0);
  // A row on the covered top is still painted; one below it is not.
  PaintStartLine(world->BackBuffer, walk, 140);
  PaintStartLine(world->BackBuffer, walk, 141);
  EXPECT_EQ(walk.CoveredTop, 140);
  PaintStartLine(world->BackBuffer, walk, -3);
  EXPECT_EQ(walk.CoveredTop, 140);
}

TEST(FillGroundAndSky, GroundBelowTheHorizonAndThePanoramaAbove) {
  struct Case {
    int CoveredTop;
    int PanoramaEnd;
    int GroundEnd;
  };
  for (const Case c :
       {Case{120, 100, 120}, Case{80, 80, 80}, Case{50, 50, 50}, Case{200, 100, 200}}) {
    auto world = MakeWorld();
    for (int y = 150; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        world->TexturePage[platform::PixelOffset(x, y)] = static_cast<std::uint8_t>(y - 149);
      }
    }
    FillGroundAndSky(world->BackBuffer, world->TexturePage,
                     static_cast<std::uint16_t>(c.CoveredTop), 0);
    for (int y = 0; y < 200; ++y) {
      std::uint8_t expected = 0;
      if (y >= 50 && y < c.PanoramaEnd) {
        expected = static_cast<std::uint8_t>(y + 100 - 149);
      } else if (y >= 100 && y < c.GroundEnd) {
        expected = kGround;
      }
      ASSERT_EQ(At(world->BackBuffer, 17, y), expected) << c.CoveredTop << " row " << y;
    }
  }
}

// Every panorama row turned by scrolls that leave a short or a long part on either side, and
// by a whole turn and a half (the scroll counts round the 320 columns).
TEST(FillGroundAndSky, PanoramaTurnsRightByTheHorizonScroll) {
  auto world = MakeWorld();
  const auto pictureAt = [](int x, int y) {
    return static_cast<std::uint8_t>((x + 7 * y) % 250 + 1);
  };
  for (int y = 150; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      world->TexturePage[platform::PixelOffset(x, y)] = pictureAt(x, y);
    }
  }
  for (const int scroll : {0, 5, 100, 310, 319, 480}) {
    FillGroundAndSky(world->BackBuffer, world->TexturePage, 100,
                     static_cast<std::uint16_t>(scroll));
    for (int y = 50; y < 100; ++y) {
      for (int x = 0; x < 320; ++x) {
        ASSERT_EQ(At(world->BackBuffer, x, y), pictureAt((x - scroll % 320 + 320) % 320, y + 100))
            << "scroll " << scroll << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace render
