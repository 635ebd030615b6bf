// A record set by the player's own driving, end to end: a session in the window on SDL's dummy
// drivers, the throttle held and the gears shifted by keys pushed into SDL's queue, recorded on
// the rolling file as the game records every session; the race, given up after its first lap,
// sets the lap record, which records.toml names with its recording kept beside it; --verify
// proves that recording; a slower race leaves both as they were; a changed input is caught at
// its check. And a recording that could not be written whole proves no record.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/MainRoutine.h"
#include "app/StateDump.h"
#include "app/config/GameFiles.h"
#include "app/config/RecordKeeper.h"
#include "app/laps/LapTimes.h"
#include "app/laps/LapWatch.h"
#include "platform/headless/Checks.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"
#include "platform/replay/Recorder.h"
#include "platform/system/System.h"
#include "state/Game.h"
#include "tests/game/RunGame.h"
#include "tests/replay/PushedPlayer.h"

namespace {

namespace fs = std::filesystem;
using replaytest::KeyAt;
using replaytest::kNsPerMs;
using replaytest::PushedPlayer;

constexpr frontend::OptionsChoices kCircuitOne = {1, 1, true, 1};
constexpr const char* kOptionsLine = "options 1 1 keyboard 1";

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game's own build line, as its recordings carry it: --verify takes no recording without.
std::string BuildLineOfTheGame() {
  const fs::path path = gametest::TempPath("build-line.recording");
  gametest::RunGame(gametest::At(100, "close"),
                    gametest::DataArgument() + " --record " + path.string());
  for (const std::string& line : gametest::Lines(ReadText(path))) {
    if (const std::size_t build = line.find(" build "); build != std::string::npos) {
      return line.substr(build + 1);
    }
  }
  ADD_FAILURE() << "no build line in " << ReadText(path);
  return {};
}

// Plays the game on `recorder` as a window session does: the records in the data folder kept
// from the recorder's whole recording, told of each race by the lap watch. What the keeper said.
std::string PlayKeepingRecords(platform::replay::Recorder& recorder) {
  std::ostringstream messages;
  const fs::path file = app::config::RecordsFile();
  std::optional<app::laps::RecordsTable> table =
      app::config::LoadRecordsKeepingDamaged(file, messages);
  EXPECT_TRUE(table.has_value()) << messages.str();
  app::config::RecordKeeper keeper(
      file, std::move(*table),
      [&recorder] {
        const std::optional<std::string> whole = recorder.WrittenWhole();
        return whole ? fs::path(*whole) : fs::path();
      },
      messages);
  state::Game game(recorder, RINGROAD_BUILT_DATA);
  const app::StateDump dump(game);
  game.Input.SetProbe(&dump);
  app::laps::LapWatch laps(game, &keeper);
  game.Input.SetRaceWatch(&laps);
  game.Input.SetTap(&recorder);
  app::RunMainRoutine(game, kCircuitOne);
  return messages.str();
}

// The player's session in the window, recorded on the rolling file: introduction and title
// skipped, start clicked; from `throttleMs` the throttle held and three gears up; Esc after the
// first lap, the window closed on the result screen. What the keeper said.
std::string PlayerSession(std::int64_t throttleMs, const std::string& buildLine) {
  const std::unique_ptr<platform::Backend> window = replaytest::DummyWindow(true);
  if (window == nullptr) {
    return "no window";
  }
  std::vector<PushedPlayer::Push> pushes = {
      KeyAt(500, SDL_SCANCODE_SPACE, true),
      KeyAt(600, SDL_SCANCODE_SPACE, false),
      // Window (280, 240) at scale 2 is on the options screen's start box.
      {5000,
       [](platform::MachineInputs&, std::int64_t) { replaytest::PushButton(true, 280, 240); }},
      {5200,
       [](platform::MachineInputs&, std::int64_t) { replaytest::PushButton(false, 280, 240); }},
      KeyAt(7000, SDL_SCANCODE_SPACE, true),
      KeyAt(7100, SDL_SCANCODE_SPACE, false),
      KeyAt(throttleMs, SDL_SCANCODE_UP, true),
  };
  for (const std::int64_t shift : {3000, 5000, 8000}) {
    pushes.push_back(KeyAt(throttleMs + shift, SDL_SCANCODE_E, true));
    pushes.push_back(KeyAt(throttleMs + shift + 100, SDL_SCANCODE_E, false));
  }
  pushes.push_back(KeyAt(101000, SDL_SCANCODE_ESCAPE, true));
  pushes.push_back(KeyAt(101100, SDL_SCANCODE_ESCAPE, false));
  pushes.push_back({104000, [](platform::MachineInputs&, std::int64_t) {
                      SDL_Event quit{};
                      quit.type = SDL_QUIT;
                      SDL_PushEvent(&quit);
                    }});
  PushedPlayer player(*window, std::move(pushes));
  const std::string path = platform::system::Utf8(app::config::RollingRecordingFile());
  fs::create_directories(fs::path(path).parent_path());
  platform::replay::Recorder recorder(
      player, platform::replay::CreateRecordingFile(path, true), path, kOptionsLine,
      platform::headless::DataLine(platform::headless::StampOfData(RINGROAD_BUILT_DATA)),
      buildLine);
  return PlayKeepingRecords(recorder);
}

gametest::GameRun Verify(const fs::path& recording) {
  return gametest::RunCommand(std::string(RINGROAD_GAME_BINARY) + " --verify " +
                              recording.string() + " " + gametest::DataArgument());
}

// The line `lap 1 M:SS.CC` of --verify's output.
std::string FirstLap(const std::string& verified) {
  const std::size_t line = verified.find("lap 1 ");
  return line == std::string::npos ? "" : verified.substr(line, verified.find('\n', line) - line);
}

TEST(RecordsSetInTheWindow, ALapRecordIsKeptProvenLeftAloneByASlowerRaceAndAChangeIsCaught) {
  const fs::path folder = fs::temp_directory_path();
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  setenv("XDG_STATE_HOME", folder.c_str(), 1);
  const std::string buildLine = BuildLineOfTheGame();
  const fs::path records = folder / "ringroad" / "records.toml";
  const fs::path kept = folder / "ringroad" / "circuit1-level1-pacing1-lap.txt";
  const fs::path rolling = folder / "ringroad" / "races.txt";

  const std::string first = PlayerSession(9000, buildLine);
  ASSERT_NE(first.find("ringroad: new record, circuit 1, level 1, pacing 1: lap "),
            std::string::npos)
      << first;
  EXPECT_NE(first.find(kept.string()), std::string::npos) << first;
  EXPECT_EQ(first.find("race "), std::string::npos) << "a given-up race sets no race time";
  const std::string recordsText = ReadText(records);
  const std::string keptText = ReadText(kept);
  EXPECT_NE(recordsText.find("circuit1-level1-pacing1-lap.txt"), std::string::npos) << recordsText;
  // The kept recording is the session's own up to the race's end.
  ASSERT_GT(keptText.size(), 1000u);
  EXPECT_EQ(ReadText(rolling).substr(0, keptText.size()), keptText);
  EXPECT_EQ(keptText.find(" close\n"), std::string::npos);

  const gametest::GameRun proof = Verify(kept);
  EXPECT_EQ(proof.ExitCode, 0) << proof.Output;
  EXPECT_NE(proof.Output.find("driver player\n"), std::string::npos) << proof.Output;
  const std::string recordLap = FirstLap(proof.Output);
  ASSERT_FALSE(recordLap.empty()) << proof.Output;
  // The time records.toml holds is the one the recording proves.
  EXPECT_NE(first.find(": lap " + recordLap.substr(6) + ", "), std::string::npos) << first;
  EXPECT_EQ(proof.Output.substr(proof.Output.size() - 9), "verified\n") << proof.Output;

  // Ten seconds later on the throttle: a lap, slower, and nothing kept.
  const std::string second = PlayerSession(19000, buildLine);
  EXPECT_EQ(second.find("new record"), std::string::npos) << second;
  EXPECT_EQ(ReadText(records), recordsText);
  EXPECT_EQ(ReadText(kept), keptText);
  const gametest::GameRun slower = Verify(rolling);
  EXPECT_EQ(slower.ExitCode, 0) << slower.Output;
  EXPECT_GT(FirstLap(slower.Output), recordLap) << slower.Output;

  // The throttle pressed as the brake instead: the first check after it parts.
  std::vector<std::string> lines = gametest::Lines(keptText);
  std::size_t throttle = 0;
  while (throttle < lines.size() && lines[throttle].find(" scan e0 48") == std::string::npos) {
    ++throttle;
  }
  ASSERT_LT(throttle, lines.size());
  lines[throttle].replace(lines[throttle].find("e0 48"), 5, "e0 50");
  std::size_t check = throttle;
  while (check < lines.size() && lines[check].find(" check ") == std::string::npos) {
    ++check;
  }
  ASSERT_LT(check, lines.size());
  const std::string checkTime = lines[check].substr(3, lines[check].find(' ', 3) - 3);
  const fs::path changed = folder / "changed.txt";
  std::ofstream out(changed, std::ios::binary);
  for (const std::string& line : lines) {
    out << line << '\n';
  }
  out.close();
  const gametest::GameRun caught = Verify(changed);
  EXPECT_EQ(caught.ExitCode, 4) << caught.Output;
  EXPECT_EQ(caught.Output.rfind(
                "ringroad: the replay parts from its recording at " + checkTime + " ms: ", 0),
            0u)
      << caught.Output;
  EXPECT_EQ(gametest::Lines(caught.Output).size(), 1u) << caught.Output;
}

// The same lap driven headless, recorded into a file that takes no more bytes: a full disk
// (/dev/full), and a recording begun in a regular file whose writes fail (a handle that only
// reads), which a copy would take whole. The recorder says so once, naming the file and the
// reason, and the keeper keeps no record and names no recording.
TEST(RecordsSetInTheWindow, ARecordingThatCouldNotBeWrittenWholeProvesNoRecord) {
  const fs::path folder = fs::temp_directory_path();
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  const fs::path begun = folder / "begun.txt";
  std::ofstream(begun) << "# A Ringroad recording\nat 0.000000 recorded\n";
  struct Case {
    std::string Path;
    const char* Reason;
  };
  const Case cases[] = {
      {"/dev/full", "No space left on device"},
      {begun.string(), "Bad file descriptor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    std::istringstream script(
        gametest::Press(500, "space") + gametest::At(5000, "mouse 280 100 left") +
        gametest::At(5200, "mouse 280 100 none") + gametest::Press(7000, "space") +
        gametest::At(9000, "key up down") + gametest::Press(12000, "e") +
        gametest::Press(14000, "e") + gametest::Press(17000, "e") + gametest::Press(101000, "esc") +
        gametest::At(104000, "close"));
    platform::headless::HeadlessBackend headless(platform::headless::ParseScript(script, "script"));
    std::FILE* file = std::fopen(c.Path.c_str(), c.Path == "/dev/full" ? "w" : "r");
    ASSERT_NE(file, nullptr);
    testing::internal::CaptureStderr();
    std::string messages;
    {
      platform::replay::Recorder recorder(headless, platform::replay::RecordingFile(file), c.Path,
                                          kOptionsLine, "data 1 0000000000000001");
      messages = PlayKeepingRecords(recorder);
      EXPECT_FALSE(recorder.WrittenWhole());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ringroad: cannot write the recording " +
                                                          c.Path + ": " + c.Reason +
                                                          "; it is not written whole\n");
    EXPECT_EQ(messages,
              "ringroad: a new record, circuit 1, level 1, pacing 1, is not kept: the race's "
              "recording was not written whole\n");
    EXPECT_FALSE(fs::exists(folder / "ringroad" / "records.toml"));
    EXPECT_FALSE(fs::exists(folder / "ringroad" / "circuit1-level1-pacing1-lap.txt"));
  }
}

// The file `--record` names stops taking bytes (a limit on the file's size, its signal
// ignored): the game says so in one line and exits 1, not 0, since the file is not its run.
TEST(RecordingWriteFailure, TheCommandLinesRecordingCutShortIsSaidAndExitsOne) {
  const fs::path script = gametest::TempPath("race.script");
  std::ofstream(script) << gametest::Press(500, "space") +
                               gametest::At(5000, "mouse 280 100 left") +
                               gametest::At(5200, "mouse 280 100 none") +
                               gametest::Press(7000, "space") + gametest::At(20000, "close");
  const fs::path recording = gametest::TempPath("race.recording");
  const gametest::GameRun run = gametest::RunCommand(
      "sh -c \"trap '' XFSZ; ulimit -f 2; " + std::string(RINGROAD_GAME_BINARY) +
      " --headless --script " + script.string() + " " + gametest::DataArgument() + " --record " +
      recording.string() + "\"");
  EXPECT_EQ(run.ExitCode, 1) << run.Output;
  EXPECT_NE(run.Output.find("ringroad: cannot write the recording " + recording.string() +
                            ": File too large; it is not written whole\n"),
            std::string::npos)
      << run.Output;
  EXPECT_EQ(fs::file_size(recording), 1024u);
}

}  // namespace
