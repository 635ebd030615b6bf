// The 43 FPS box clicked as players click, headless: every ordinary click toggles it once, and a
// button held on it still keeps toggling it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/Dumps.h"

namespace {

using gametest::At;
using gametest::Dump;
using gametest::OutputPath;

// The mouse at (480, 199): hit point (210, 190), in the pacing box.
constexpr const char* kOnPacing = "mouse 480 199 ";

TEST(PacingClicks, ClicksOfThirtyToThreeHundredMsToggleOnceAndATwoSecondHoldRepeats) {
  const std::vector<int> holds = {30, 50, 100, 150, 200, 300};
  std::string script = gametest::kSkipIntroduction;
  std::vector<std::string> afterClick;
  int ms = 3000;
  for (const int hold : holds) {
    script +=
        At(ms, std::string(kOnPacing) + "left") + At(ms + hold, std::string(kOnPacing) + "none");
    afterClick.push_back(OutputPath("pacing-" + std::to_string(hold) + ".json"));
    script += At(ms + 900, "dump " + afterClick.back());
    ms += 1000;
  }
  script +=
      At(ms, std::string(kOnPacing) + "left") + At(ms + 2000, std::string(kOnPacing) + "none");
  std::vector<std::string> duringHold;
  for (int t = 0; t < 2000; t += 40) {
    duringHold.push_back(OutputPath("pacing-held-" + std::to_string(t) + ".json"));
    script += At(ms + t, "dump " + duringHold.back());
  }
  const auto run = gametest::RunGame(script + At(ms + 3000, "close"), gametest::DataArgument());
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  for (std::size_t k = 0; k < holds.size(); ++k) {
    EXPECT_EQ(Dump(afterClick[k]).Number("/settings/PacingOption"), (k + 1) % 2)
        << holds[k] << " ms click";
  }
  int toggles = 0;
  std::int64_t option = 0;
  for (const std::string& path : duringHold) {
    const std::int64_t now = Dump(path).Number("/settings/PacingOption");
    toggles += now != option ? 1 : 0;
    option = now;
  }
  EXPECT_GE(toggles, 8) << "a held button keeps toggling the box";
}

}  // namespace
