// The result screen: which picture, the tilting plane's steps, and Space.
#include "frontend/ResultScreen.h"

#include <gtest/gtest.h>

#include "frontend/SpaceKey.h"
#include "tests/frontend/FrontEndRig.h"

namespace frontend {
namespace {

using testing::FrameTickTime;
using testing::Rig;

// Runs the result screen and its tilt animation on a simulated machine, then draws single tilt
// steps directly to test their geometry. Key events are queued before Start, and game state is set
// after it, before the screen is called. The screen call returns because of the queued Space,
// after which the tests read the tick count, the plane and the pages. The direct tests need no
// machine: they fill a PicturePages and a PlaneWalk themselves.
TEST(ResultScreen, ShowsTheWinPictureOnlyForAFirstPlaceFinish) {
  struct Case {
    std::uint8_t rank;
    const char* picture;
  };
  for (const Case c : {Case{101, "WIN.PCX"}, Case{102, "GAMEOVER.PCX"}, Case{111, "GAMEOVER.PCX"},
                       Case{1, "GAMEOVER.PCX"}, Case{0, "GAMEOVER.PCX"}}) {
    SCOPED_TRACE(static_cast<int>(c.rank));
    Rig rig;
    // Tick 300.5 falls after the 250 tilt steps, so Space ends the hold on the finished picture.
    rig.Machine.Key(FrameTickTime(300.5), kScanSpace, platform::KeyAction::Press);
    rig.Start();
    rig.Game->Cars[0].Rank = c.rank;
    ResultScreen(*rig.Game, rig.Archive);
    EXPECT_EQ(rig.Game->Pages.TexturePage, rig.Pictures[c.picture].Pixels);
    // The palette is checked as well as the pixels, since both must come from the same picture.
    EXPECT_EQ(rig.Pc().Dac(), testing::DacOf(rig.Pictures[c.picture]));
  }
}

TEST(TiltPicture, PlaysAllStepsThenHoldsTheLastUntilSpace) {
  Rig rig;
  rig.Machine.Key(FrameTickTime(400.5), kScanSpace, platform::KeyAction::Press);
  rig.Start();
  TiltPicture(*rig.Game, rig.Archive, "WIN.PCX");
  // Ticks go on counting through the hold, but Height and Distance stop at the values of step 249:
  // 50 + 249 = 299 and 41 + 249 = 290.
  EXPECT_EQ(rig.FrameTicksSeen, 400u);
  EXPECT_EQ(rig.State().Plane.Height, 299);
  EXPECT_EQ(rig.State().Plane.Distance, 290);
  EXPECT_EQ(rig.Pc().Screen(), rig.Game->Pages.BackBuffer);
}

struct SpaceCase {
  bool heldBefore;        // Space is down when the screen starts
  double makeCodeAtTick;  // a press, or the held key's repeat
  std::uint32_t endsAtTick;
};

// Covers a fresh press and the repeat of a key that was already down, as a held Space alone must
// not end the screen.
class TiltPictureSpace : public ::testing::TestWithParam<SpaceCase> {};

TEST_P(TiltPictureSpace, EndsAfterTheStepOfTheNextMakeCode) {
  const SpaceCase c = GetParam();
  Rig rig;
  if (c.heldBefore) {
    rig.Machine.Key(0, kScanSpace, platform::KeyAction::Press);
  }
  rig.Machine.Key(FrameTickTime(c.makeCodeAtTick), kScanSpace,
                  c.heldBefore ? platform::KeyAction::Repeat : platform::KeyAction::Press);
  rig.Start();
  if (c.heldBefore) {
    rig.Pc().Idle();  // the key reaches the KeyTable before the screen starts
    ASSERT_EQ(rig.State().KeyTable[kScanSpace], 1);
  }
  TiltPicture(*rig.Game, rig.Archive, "GAMEOVER.PCX");
  // Tick 1 belongs to step 0, so a make code at 20.5 ends the screen at tick 21 with Height 50 +
  // 20 = 70.
  EXPECT_EQ(rig.FrameTicksSeen, c.endsAtTick);
  // The step under way was finished and shown.
  EXPECT_EQ(rig.State().Plane.Height, 50 + c.endsAtTick - 1);
  EXPECT_EQ(rig.Pc().Screen(), rig.Game->Pages.BackBuffer);
}

INSTANTIATE_TEST_SUITE_P(Steps, TiltPictureSpace,
                         ::testing::Values(SpaceCase{false, 0.5, 1}, SpaceCase{false, 20.5, 21},
                                           SpaceCase{true, 100.5, 101},
                                           SpaceCase{true, 249.5, 250}));

// The rows of the BackBuffer that hold any picture pixel after step k.
std::pair<int, int> VisibleRowsAfterStep(int k) {
  state::PicturePages pages{};
  // Any nonzero byte in the zeroed BackBuffer counts as picture, so the fill must stay nonzero
  // after darkening.
  pages.TexturePage.fill(200);
  state::PlaneWalk walk;
  walk.Height = static_cast<std::uint16_t>(50 + k);
  walk.Distance = static_cast<std::uint16_t>(41 + k);
  DrawTiltStep(pages, walk);
  int first = -1;
  int last = -1;
  for (int y = 0; y < platform::kImageHeight; ++y) {
    for (int x = 0; x < platform::kImageWidth; ++x) {
      if (pages.BackBuffer[platform::PixelOffset(x, y)] != 0) {
        // The first hit fixes the top row and later hits move only the bottom one. If nothing was
        // drawn, both stay -1.
        first = first < 0 ? y : first;
        last = y;
        break;
      }
    }
  }
  return {first, last};
}

TEST(DrawTiltStep, GrowsFromOneRowToTheWholeScreenButTheLastRow) {
  struct Case {
    int k, first, last;
  };
  for (const Case c : {Case{0, 160, 160}, Case{10, 152, 154}, Case{50, 120, 130},
                       Case{100, 80, 117}, Case{200, 9, 198}, Case{249, 0, 198}}) {
    EXPECT_EQ(VisibleRowsAfterStep(c.k), std::make_pair(c.first, c.last)) << "step " << c.k;
  }
}

TEST(DrawTiltStep, ShowsTheUpperPictureRowsAtTheLastStep) {
  state::PicturePages pages{};
  for (int y = 0; y < platform::kImageHeight; ++y) {
    for (int x = 0; x < platform::kImageWidth; ++x) {
      // The pixel value encodes its row as 30 to 229, which fits a byte and avoids the transparent
      // 0.
      pages.TexturePage[platform::PixelOffset(x, y)] = static_cast<std::uint8_t>(y + 30);
    }
  }
  state::PlaneWalk walk;
  walk.Height = 299;
  walk.Distance = 290;
  DrawTiltStep(pages, walk);
  // Depth 1 (shade 0) on row 194 shows picture row 109, the last one still on the plane.
  EXPECT_EQ(pages.BackBuffer[platform::PixelOffset(160, 194)], 109 + 30);
  int largestRow = 0;
  for (const std::uint8_t p : pages.BackBuffer) {
    // Undrawn pixels give -30 here and cannot raise the maximum.
    largestRow = std::max(largestRow, p - 30);
  }
  EXPECT_EQ(largestRow, 109);
}

}  // namespace
}  // namespace frontend
