// The whole program, headless: start-up, the stages, and the closing notice at shutdown.
#include <gtest/gtest.h>

#include "tests/game/RunGame.h"

namespace {

// Space skips the introduction; mouse (100, 100) puts the hit point at (68, 102), on quit.
constexpr const char* kQuitAtOnce =
    "at 500 key space down\n"
    "at 600 key space up\n"
    "at 5000 mouse 100 100 left\n"
    "at 5200 mouse 100 100 none\n";

TEST(Shutdown, QuitPrintsTheClosingNoticeAndExitsZero) {
  const gametest::GameRun run = gametest::RunGame(kQuitAtOnce, gametest::DataArgument());
  EXPECT_EQ(run.ExitCode, 0) << run.Output;
  const auto lines = gametest::Lines(run.Output);
  // A wrong count stops the test here, so front() below is never called on an empty list.
  ASSERT_EQ(lines.size(), 7u) << run.Output;
  // The notice has 33 characters and is centred on 80 columns: 33 / 2 is 16 in whole numbers, so
  // 40 - 16 leaves 24 spaces before it.
  EXPECT_EQ(lines.front(), std::string(40 - 33 / 2, ' ') + "Thank you for racing on Ringroad.");
}

TEST(CommandLine, RefusesBadUsageWithOneLineAndExitCode2) {
  const std::vector<std::string> cases = {"--no-such-option",       "--max-ms 0",
                                          "--max-ms 1000000001",    "--max-ms 9300000000000",
                                          "--verify recording.txt", "--replay recording.txt"};
  for (const std::string& arguments : cases) {
    const gametest::GameRun run = gametest::RunGame("", arguments);
    EXPECT_EQ(run.ExitCode, 2) << arguments;
    EXPECT_EQ(gametest::Lines(run.Output).size(), 1u) << run.Output;
  }
  const gametest::GameRun tooLong = gametest::RunGame("", "--max-ms 9300000000000");
  EXPECT_NE(tooLong.Output.find("--max-ms"), std::string::npos) << tooLong.Output;
}

TEST(CommandLine, TheLatestTimeLimitRunsToTheEnd) {
  // The script clicks on quit at 5000 ms, so the run ends by that click, long before the limit.
  const gametest::GameRun run =
      gametest::RunGame(kQuitAtOnce, gametest::DataArgument() + " --max-ms 1000000000");
  EXPECT_EQ(run.ExitCode, 0) << run.Output;
}

TEST(CommandLine, AScriptErrorNamesItsLine) {
  // The second script's first line is good, so its error shows that lines are counted from 1 and
  // reported where they fail.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"at 0 key nosuchkey down\n", ".txt:1: unknown key 'nosuchkey'"},
      {"at 0 key esc down\nat 9300000000000 close\n", ".txt:2: time 9300000000000 ms is past"}};
  for (const auto& [script, message] : cases) {
    const gametest::GameRun run = gametest::RunGame(script, gametest::DataArgument());
    EXPECT_EQ(run.ExitCode, 2) << script;
    EXPECT_EQ(gametest::Lines(run.Output).size(), 1u) << run.Output;
    EXPECT_NE(run.Output.find(message), std::string::npos) << run.Output;
  }
}

}  // namespace
