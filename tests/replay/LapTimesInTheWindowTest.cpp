// One recording, the same lap times: an autopilot's race recorded headless, its times written
// by the 'laps' action when replayed headless and when played back in the window on SDL's
// dummy drivers, and printed by --verify.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/MainRoutine.h"
#include "app/StateDump.h"
#include "app/laps/LapWatch.h"
#include "platform/headless/Script.h"
#include "platform/replay/WindowReplay.h"
#include "platform/sdl/SdlBackend.h"
#include "state/Game.h"
#include "tests/game/RunGame.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LapTimesInTheWindow, AreThoseOfTheHeadlessReplayAndOfVerify) {
  const std::string recording = gametest::TempPath("race.recording").string();
  const gametest::GameRun recorded = gametest::RunGame(
      gametest::At(0, "options 1 1 keyboard 1") + gametest::Press(500, "space") +
          gametest::At(5000, "mouse 280 100 left") + gametest::At(5200, "mouse 280 100 none") +
          gametest::Press(7000, "space") + gametest::At(9000, "autopilot on") +
          gametest::Press(292000, "esc") + gametest::At(295000, "close"),
      gametest::DataArgument() + " --record " + recording);
  ASSERT_EQ(recorded.ExitCode, 0) << recorded.Output;
  // The recording, its times written just before its close.
  const auto withLaps = [&](const std::string& path) {
    std::string text = ReadText(recording);
    const std::size_t close = text.rfind("at 295000.000000 close");
    EXPECT_NE(close, std::string::npos);
    return text.insert(close, "at 295000 laps " + path + "\n");
  };

  const std::string headlessLaps = gametest::TempPath("headless-laps.txt").string();
  const gametest::GameRun headless =
      gametest::RunGame(withLaps(headlessLaps), gametest::DataArgument());
  ASSERT_EQ(headless.ExitCode, 0) << headless.Output;

  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::sdl::SdlOptions options;
  options.Sound = false;
  options.ExactClock = true;
  options.RealTimePacing = false;
  options.PlayerInput = false;
  std::string error;
  const std::unique_ptr<platform::Backend> window = platform::sdl::CreateSdlBackend(options, error);
  ASSERT_NE(window, nullptr) << error;
  const std::string windowLaps = gametest::TempPath("window-laps.txt").string();
  std::istringstream in(withLaps(windowLaps));
  platform::replay::WindowReplay replay(*window, platform::headless::ParseScript(in, recording));
  {
    state::Game game(replay, RINGROAD_BUILT_DATA);
    const app::StateDump dump(game);
    game.Input.SetProbe(&dump);
    app::laps::LapWatch laps(game, nullptr);
    game.Input.SetRaceWatch(&laps);
    game.Input.KeepMenuMouseOff();
    app::RunMainRoutine(game, {1, 1, true, 1});
  }

  const gametest::GameRun verified =
      gametest::RunCommand(std::string(RINGROAD_GAME_BINARY) + " --verify " + recording + " " +
                           gametest::DataArgument());
  ASSERT_EQ(verified.ExitCode, 0) << verified.Output;
  const std::string times = ReadText(headlessLaps);
  EXPECT_NE(times.find("race 4:"), std::string::npos) << times;
  EXPECT_EQ(ReadText(windowLaps), times);
  EXPECT_EQ(verified.Output, times + "verified\n");
}

}  // namespace
