// A whole game from start to exit code 0: introduction skipped, circuit 3 and level 2 chosen,
// the title, a race driven to its end by the autopilot, the result, the options again, quit.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/Dumps.h"

namespace {

using gametest::At;

TEST(PlayThrough, FromTheIntroductionToTheClosingNotice) {
  const std::string racing = gametest::OutputPath("play-racing.json");
  // Mouse (600, 20): hit point (255, 32), circuit 3. Mouse (480, 120): (210, 120), level 2.
  std::string script =
      std::string(gametest::kSkipIntroduction) +
      gametest::StartRace(5000, At(2000, "mouse 600 20 left") + At(2100, "mouse 600 20 none") +
                                    At(2500, "mouse 480 120 left") +
                                    At(2600, "mouse 480 120 none")) +
      At(9000, "autopilot on") + At(20000, "dump " + racing);
  // Once the race may have ended: Space leaves the result screen, then a click on quit (which
  // leaves the result screen too, had it come since). While the race still runs, Space only
  // keeps the player's car in view and the mouse is not read. A dump just before each click
  // catches a result screen the click would leave.
  std::vector<std::string> dumps;
  for (int ms = 300000; ms < 1200000; ms += 10000) {
    for (const int at : {ms, ms + 2999}) {
      dumps.push_back(gametest::OutputPath("play-" + std::to_string(at) + ".json"));
      script += At(at, "dump " + dumps.back());
    }
    script += At(ms + 1, "key space down") + At(ms + 100, "key space up") +
              At(ms + 3000, "mouse 100 100 left") + At(ms + 3200, "mouse 100 100 none");
  }
  const auto run = gametest::RunGame(script, gametest::DataArgument() + " --max-ms 1300000");
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  const auto lines = gametest::Lines(run.Output);
  ASSERT_EQ(lines.size(), 7u) << run.Output;
  EXPECT_NE(lines.back().find("See you on the grid."), std::string::npos);

  const gametest::Dump duringRace(racing);
  EXPECT_EQ(duringRace.Text("/stage"), "race");
  EXPECT_EQ(duringRace.Number("/settings/CircuitNumber"), 3);
  EXPECT_EQ(duringRace.Number("/settings/OpponentLevel"), 2);
  // The result screen came, after every car finished.
  std::string result;
  for (const std::string& path : dumps) {
    if (std::filesystem::exists(path) && gametest::Dump(path).Text("/stage") == "result") {
      result = path;
    }
  }
  ASSERT_FALSE(result.empty()) << "no dump saw the result screen";
  const gametest::Dump atResult(result);
  for (std::size_t car = 0; car < atResult.Count("/cars"); ++car) {
    EXPECT_GE(atResult.Number("/cars/" + std::to_string(car) + "/Rank"), 101);
  }
}

}  // namespace
