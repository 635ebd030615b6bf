// The title scroll: the wide screen of three panels, the passes counted in retraces, and Space
// read from the keyboard port with the interrupts off.
#include "frontend/TitleScroll.h"

#include <vector>

#include <gtest/gtest.h>

#include "frontend/SpaceKey.h"
#include "tests/frontend/FrontEndRig.h"

namespace frontend {
namespace {

using testing::Rig;

constexpr std::int64_t kRetraceMilliHz = 70086;

std::int64_t RetraceTime(double retrace) {
  return static_cast<std::int64_t>(retrace * 1e12 / kRetraceMilliHz);
}

// The display start of every retrace of a whole scroll: ten pauses at 0, each followed by a
// sweep of 20, 40 or 80 steps of 8, 4 or 2 bytes.
std::vector<int> StartsOfAWholeScroll() {
  std::vector<int> starts;
  for (int k = 10; k >= 1; --k) {
    starts.insert(starts.end(), static_cast<std::size_t>(1 << ((10 - k) / 2 + 1)), 0);
    const int shift = k / 4 + 1;
    for (int j = 0; j < (160 >> shift); ++j) {
      starts.push_back(j << shift);
    }
  }
  return starts;
}

// Row 0 of the sky numbers its 4-pixel columns 1..80 and that of the car 101..180, so the first
// pixel shown tells the display start.
struct TitleRig : Rig {
  TitleRig() {
    for (int x = 0; x < platform::kImageWidth; ++x) {
      Pictures["PRESCIEL.PCX"].Pixels[platform::PixelOffset(x, 0)] =
          static_cast<std::uint8_t>(1 + x / 4);
      Pictures["PRESCAR.PCX"].Pixels[platform::PixelOffset(x, 0)] =
          static_cast<std::uint8_t>(101 + x / 4);
    }
    Machine.OnRefresh = [this](const platform::MachineInputs& machine) {
      if (Machine.Now() == 0) {
        return;  // before the first retrace wait
      }
      machine.ComposeFrame(frame);
      const int first = frame.Pixels[0];
      const int start = first <= 80 ? first - 1 : first - 21;
      Starts.push_back(start);
      if (!CheckPicture(start)) {
        ++WrongFrames;
      }
    };
  }

  // The frame shows columns 4 x start .. 4 x start + 319 of sky, car, sky.
  bool CheckPicture(int start) const {
    const platform::Image* panels[] = {&Pictures.at("PRESCIEL.PCX").Pixels,
                                       &Pictures.at("PRESCAR.PCX").Pixels,
                                       &Pictures.at("PRESCIEL.PCX").Pixels};
    for (int y = 0; y < platform::kImageHeight; ++y) {
      for (int x = 0; x < platform::kImageWidth; ++x) {
        const int column = 4 * start + x;
        const platform::Image& panel = *panels[column / platform::kImageWidth];
        if (frame.Pixels[platform::PixelOffset(x, y)] !=
            panel[platform::PixelOffset(column % platform::kImageWidth, y)]) {
          return false;
        }
      }
    }
    return true;
  }

  std::vector<int> Starts;
  int WrongFrames = 0;
  platform::Frame frame;
};

TEST(TitleScroll, RunsTenPassesOfPausesAndSweepsWithoutSpace) {
  TitleRig rig;
  // A key other than Space leaves its make code in the port all along.
  rig.Machine.Key(RetraceTime(30.5), 0x1E, platform::KeyAction::Press);
  rig.Start();
  TitleScroll(*rig.Game, rig.Archive);
  const std::vector<int> expected = StartsOfAWholeScroll();
  EXPECT_EQ(expected.size(), 124u + 460u);
  EXPECT_EQ(rig.Starts, expected);
  EXPECT_EQ(rig.WrongFrames, 0);
  EXPECT_TRUE(rig.Pc().InterruptsEnabled());
  // With the interrupts off the timer ticks were lost and the key never reached the KeyTable.
  EXPECT_EQ(rig.FrameTicksSeen, 0u);
  EXPECT_EQ(rig.State().KeyTable[0x1E], 0);
  // The display stays unchained at its 960-pixel width.
  rig.Pc().Out(0x3D4, 0x13);
  EXPECT_EQ(rig.Pc().In(0x3D5), 0x78);
}

class TitleScrollSpace : public ::testing::TestWithParam<int> {};

// Space pressed in the middle of retrace period `pressedAfter` (counted from 0): the scroll
// ends at the first sweep step whose retrace comes after it.
TEST_P(TitleScrollSpace, EndsAtTheNextSweepStep) {
  const int pressedAfter = GetParam();
  const std::vector<int> whole = StartsOfAWholeScroll();
  // Retrace r (1-based) ends a sweep step unless it is one of a pass's pauses.
  std::vector<bool> sweepStep;
  for (int k = 10; k >= 1; --k) {
    sweepStep.insert(sweepStep.end(), static_cast<std::size_t>(1 << ((10 - k) / 2 + 1)), false);
    sweepStep.insert(sweepStep.end(), static_cast<std::size_t>(160 >> (k / 4 + 1)), true);
  }
  std::size_t last = static_cast<std::size_t>(pressedAfter);
  while (!sweepStep[last]) {
    ++last;
  }

  TitleRig rig;
  rig.Machine.Key(RetraceTime(pressedAfter + 0.5), kScanSpace, platform::KeyAction::Press);
  rig.Start();
  TitleScroll(*rig.Game, rig.Archive);
  EXPECT_EQ(rig.Starts, std::vector<int>(whole.begin(), whole.begin() + last + 1));
  EXPECT_TRUE(rig.Pc().InterruptsEnabled());
  EXPECT_EQ(rig.State().KeyTable[kScanSpace], 0);
}

// In the first pause, in the first sweep, in the fifth pass's pause, in the last sweep.
INSTANTIATE_TEST_SUITE_P(Passes, TitleScrollSpace, ::testing::Values(0, 10, 114, 560));

}  // namespace
}  // namespace frontend
