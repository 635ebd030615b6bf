// Every session driven in the window is recorded on the rolling file in the state folder, the
// sessions before moving up one, each a recording that verifies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/game/RunGame.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game in the window on SDL's dummy drivers for a second and a half, then closed (SDL
// turns the TERM signal into the window's close request).
gametest::GameRun SessionInTheWindow(const std::filesystem::path& folder) {
  const std::string environment =
      "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=" + folder.string() +
      " XDG_STATE_HOME=" + folder.string() + " XDG_DATA_HOME=" + folder.string();
  return gametest::RunCommand("sh -c '" + environment + " " + RINGROAD_GAME_BINARY + " " +
                              gametest::DataArgument() +
                              " & game=$!; sleep 1.5; kill -TERM $game; wait $game'");
}

TEST(RollingRecording, EachSessionInTheWindowIsRecordedAndTheOnesBeforeMoveUp) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::filesystem::path latest = folder / "ringroad" / "races.txt";
  const gametest::GameRun first = SessionInTheWindow(folder);
  EXPECT_EQ(first.ExitCode, 0) << first.Output;
  const std::string recorded = ReadText(latest);
  EXPECT_NE(recorded.find("at 0.000000 recorded\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find(" build "), std::string::npos) << recorded;
  EXPECT_NE(recorded.find(" check "), std::string::npos) << recorded;
  EXPECT_NE(recorded.find(" close\n"), std::string::npos) << recorded;

  const gametest::GameRun second = SessionInTheWindow(folder);
  EXPECT_EQ(second.ExitCode, 0) << second.Output;
  EXPECT_EQ(ReadText(folder / "ringroad" / "races.1.txt"), recorded);
  EXPECT_TRUE(std::filesystem::exists(latest));

  const gametest::GameRun verified =
      gametest::RunCommand(std::string(RINGROAD_GAME_BINARY) + " --verify " + latest.string() +
                           " " + gametest::DataArgument());
  EXPECT_EQ(verified.ExitCode, 0) << verified.Output;
  EXPECT_EQ(verified.Output, "verified\n");
}

}  // namespace
