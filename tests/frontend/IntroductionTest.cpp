// The introduction: its step count and pacing, Space, and the picture of one step.
#include "frontend/Introduction.h"

#include <gtest/gtest.h>

#include "frontend/SpaceKey.h"
#include "tests/frontend/FrontEndRig.h"

namespace frontend {
namespace {

using testing::FrameTickTime;
using testing::Rig;

// Delivers what is due at time 0 (a key held before the introduction) without moving time.
void SettleAtStart(Rig& rig) {
  rig.Pc().Idle();
}

TEST(Introduction, PlaysAllStepsWithoutAKey) {
  Rig rig;
  rig.Start();
  Introduction(*rig.Game, rig.Archive);
  // 800 steps, the 201 with D from 600 down to 400 lasting two FrameTicks.
  EXPECT_EQ(rig.FrameTicksSeen, 1001u);
  EXPECT_EQ(rig.State().Plane.Distance, 0);
  EXPECT_EQ(rig.Pc().Dac(), testing::DacOf(rig.Pictures["PRO3.PCX"]));
  EXPECT_EQ(rig.Game->Pages.PcxScratch, rig.Pictures["PRO3.PCX"].Pixels);
  EXPECT_EQ(rig.Game->Pages.SpritePage, rig.Pictures["PRESFOND.PCX"].Pixels);
  EXPECT_EQ(rig.Pc().Screen(), rig.Game->Pages.BackBuffer);
}

struct SpaceCase {
  double pressedAtTick;
  std::uint32_t endsAtTick;
  std::uint16_t distanceLeft;
};

class IntroductionSpace : public ::testing::TestWithParam<SpaceCase> {};

TEST_P(IntroductionSpace, EndsAfterTheStepItWasPressedIn) {
  const SpaceCase c = GetParam();
  Rig rig;
  rig.Machine.Key(FrameTickTime(c.pressedAtTick), kScanSpace, platform::KeyAction::Press);
  rig.Start();
  Introduction(*rig.Game, rig.Archive);
  EXPECT_EQ(rig.FrameTicksSeen, c.endsAtTick);
  EXPECT_EQ(rig.State().Plane.Distance, c.distanceLeft);
  // The step during which Space came is finished and shown.
  state::PicturePages& pages = rig.Game->Pages;
  state::PlaneWalk walk;
  walk.Distance = static_cast<std::uint16_t>(c.distanceLeft + 1);
  DrawIntroductionStep(pages, walk);
  EXPECT_EQ(rig.Pc().Screen(), pages.BackBuffer);
}

INSTANTIATE_TEST_SUITE_P(Steps, IntroductionSpace,
                         ::testing::Values(SpaceCase{0.5, 1, 799},    // the first step, D = 800
                                           SpaceCase{50.5, 51, 749},  // one-tick steps
                                           SpaceCase{300.5, 302,
                                                     549},  // two-tick steps while D is 400..600
                                           SpaceCase{700.5, 701, 300}));

TEST(Introduction, SpaceHeldFromBeforeCountsOnlyFromItsNextMakeCode) {
  struct Case {
    bool repeats;
    std::uint32_t endsAtTick;
  };
  for (const Case c : {Case{false, 1001}, Case{true, 101}}) {
    SCOPED_TRACE(c.repeats ? "key repeats" : "key held still");
    Rig rig;
    rig.Machine.Key(0, kScanSpace, platform::KeyAction::Press);
    if (c.repeats) {
      rig.Machine.Key(FrameTickTime(100.5), kScanSpace, platform::KeyAction::Repeat);
    }
    rig.Start();
    SettleAtStart(rig);
    ASSERT_EQ(rig.State().KeyTable[kScanSpace], 1);
    Introduction(*rig.Game, rig.Archive);
    EXPECT_EQ(rig.FrameTicksSeen, c.endsAtTick);
  }
}

// The pages of one step: a background and three strip pictures of single colours.
struct StepPages {
  state::PicturePages Pages{};
  StepPages(std::uint8_t background, std::uint8_t strip) {
    Pages.SpritePage.fill(background);
    Pages.TexturePage.fill(strip);
    Pages.IntroPage.fill(strip);
    Pages.PcxScratch.fill(strip);
  }
};

TEST(DrawIntroductionStep, ShowsOnlyTheBackgroundBeforeAndAfterTheStrip) {
  // At D = 800 the strip has not entered; at D = 1 only its last row is left, at depth 200,
  // whose sheet and shadow rows belong to nearer depths.
  for (const std::uint16_t distance : {std::uint16_t{800}, std::uint16_t{1}}) {
    StepPages step(7, 100);
    state::PlaneWalk walk;
    walk.Distance = distance;
    DrawIntroductionStep(step.Pages, walk);
    EXPECT_EQ(step.Pages.BackBuffer, step.Pages.SpritePage) << distance;
  }
}

TEST(DrawIntroductionStep, KeepsSheetAndShadowInTheirRows) {
  StepPages step(7, 100);
  state::PlaneWalk walk;
  walk.Distance = 400;  // the strip covers every depth
  DrawIntroductionStep(step.Pages, walk);
  int firstChanged = -1;
  int lastChanged = -1;
  for (int y = 0; y < platform::kImageHeight; ++y) {
    for (int x = 0; x < platform::kImageWidth; ++x) {
      const std::uint8_t pixel = step.Pages.BackBuffer[platform::PixelOffset(x, y)];
      if (pixel != 7) {
        if (firstChanged < 0) {
          firstChanged = y;
        }
        lastChanged = y;
        // A sheet pixel (100 darkened by depth / 8) or the shadow (7 - 4).
        EXPECT_TRUE((pixel <= 100 && pixel >= 100 - 25) || pixel == 3) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(firstChanged, 16);
  EXPECT_EQ(lastChanged, 198);
}

TEST(DrawIntroductionStep, DrawsEachSheetRowFromTheFirstDepthOnIt) {
  StepPages step(7, 0);
  for (int x = 0; x < platform::kImageWidth; ++x) {
    step.Pages.TexturePage[platform::PixelOffset(x, 5)] = 90;  // row 5 of the first picture
  }
  state::PlaneWalk walk;
  walk.Distance = 600;
  DrawIntroductionStep(step.Pages, walk);
  // Row 5 is shown at depth 195, the first depth on row 16 (depths 196..200 share it and draw
  // nothing): columns 128..191, darkened by 195 / 8; its shadow's row belongs to depth 187.
  platform::Image expected = step.Pages.SpritePage;
  for (int x = 128; x <= 191; ++x) {
    expected[platform::PixelOffset(x, 16)] = 90 - 24;
  }
  EXPECT_EQ(step.Pages.BackBuffer, expected);
}

}  // namespace
}  // namespace frontend
