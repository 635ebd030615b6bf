// The start sequence: its length in FrameTicks and the lights it leaves in the mirror window.
#include <gtest/gtest.h>

#include "app/StartSequence.h"
#include "platform/InterruptServices.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

TEST(StartSequence, LastsAtLeast98FrameTicksAndLeavesThreeSinglePixelLights) {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc{backend};
  state::GameState state;
  platform::InstallTimerService(pc, state);
  platform::Image backBuffer{};
  backBuffer.fill(5);
  const std::int64_t start = pc.Now();
  app::StartSequence(state, pc, backBuffer);
  const double ticks = static_cast<double>(pc.Now() - start) / 1e9 * 1193182.0 / (108 * 256);
  EXPECT_GE(ticks, 98.0);
  EXPECT_LT(ticks, 104.0);
  const platform::Image& screen = pc.Screen();
  for (const int x : {77, 80, 83}) {
    EXPECT_EQ(screen[platform::PixelOffset(x, 25)], 0x5F) << x;
  }
  // The rest of the mirror window is the back buffer's image again, zoomed back out.
  EXPECT_EQ(screen[platform::PixelOffset(79, 25)], 5);
  EXPECT_EQ(screen[platform::PixelOffset(1, 1)], 5);
  EXPECT_EQ(screen[platform::PixelOffset(158, 48)], 5);
  EXPECT_EQ(screen[platform::PixelOffset(0, 0)], 0);
  EXPECT_EQ(screen[platform::PixelOffset(159, 49)], 0);
}

}  // namespace
