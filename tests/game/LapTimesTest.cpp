// Lap times and their proof through the real program: the times of a whole autopilot race
// against those its state dumps show, and `ringroad --verify` on its recording, whole, with one
// input changed, and from another build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/Dumps.h"
#include "tests/game/RunGame.h"

namespace {

using gametest::At;

constexpr int kRaceStartMs = 7000;  // the title scroll skipped: the start lights come on
constexpr int kEndMs = 600'000;     // past a full-speed race on circuit 1, the last car home

// The race: circuit 1, level 1, keyboard, full speed, the autopilot driving from the lights.
std::string AutopilotRace() {
  return At(0, "options 1 1 keyboard 1") + gametest::kSkipIntroduction + gametest::StartRace(5000) +
         At(9000, "autopilot on");
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lap lines ("lap N M:SS.CC") of a text as --verify and the 'laps' action write it.
std::vector<std::string> LapLines(const std::string& text) {
  std::vector<std::string> laps;
  for (const std::string& line : gametest::Lines(text)) {
    if (line.rfind("lap ", 0) == 0) {
      laps.push_back(line);
    }
  }
  return laps;
}

std::string Stopwatch(std::int64_t steps) {
  const std::int64_t hundredths = steps * 2500 / 1079;  // 43.16 steps a second
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", static_cast<long long>(hundredths / 6000),
                static_cast<long long>(hundredths / 100 % 60),
                static_cast<long long>(hundredths % 100));
  return text;
}

struct DumpSeen {
  int Ms = 0;
  std::int64_t StepCounter = 0;
  std::int64_t Lap = 0;
};

std::string DumpPath(int ms) {
  std::string name = std::to_string(ms);
  name += ".json";
  return gametest::OutputPath(name);
}

// Dumps of the race at `times`, read back in time order.
std::vector<DumpSeen> DumpsAt(const std::vector<int>& times) {
  std::string script = AutopilotRace();
  for (const int ms : times) {
    script += At(ms, "dump " + DumpPath(ms));
  }
  const gametest::GameRun run =
      gametest::RunGame(script + At(kEndMs, "close"), gametest::DataArgument());
  EXPECT_EQ(run.ExitCode, 0) << run.Output;
  std::vector<DumpSeen> seen;
  for (const int ms : times) {
    const gametest::Dump dump(DumpPath(ms));
    seen.push_back({ms, dump.Number("/stepCounter"), dump.Number("/cars/0/Lap")});
  }
  return seen;
}

TEST(LapTimes, AWholeAutopilotRaceTimesItsLapsAsItsStateDumpsShow) {
  // A dump each second finds the second in which each lap count is reached (a second holds
  // fewer than 256 steps, so the wrapping step counter counts on unbroken); a dump every 20 ms
  // in those seconds sees every step there, a step taking a FrameTick, 23 ms, at full speed.
  std::vector<int> coarse;
  for (int ms = kRaceStartMs; ms <= kEndMs; ms += 1000) {
    coarse.push_back(ms);
  }
  const std::vector<DumpSeen> seconds = DumpsAt(coarse);
  std::vector<int> times = coarse;
  for (std::size_t i = 1; i < seconds.size(); ++i) {
    if (seconds[i].Lap != seconds[i - 1].Lap) {
      for (int ms = seconds[i - 1].Ms + 20; ms < seconds[i].Ms; ms += 20) {
        times.push_back(ms);
      }
    }
  }
  std::sort(times.begin(), times.end());
  const std::vector<DumpSeen> seen = DumpsAt(times);
  ASSERT_EQ(seen.front().StepCounter, 0) << "the lights are on: no step yet";
  // The step at which each lap count 1..10 was first seen.
  std::vector<std::int64_t> reachedAt(11, -1);
  std::int64_t steps = 0;
  for (std::size_t i = 1; i < seen.size(); ++i) {
    steps += (seen[i].StepCounter - seen[i - 1].StepCounter + 256) % 256;
    for (std::int64_t lap = 1; lap <= std::min<std::int64_t>(seen[i].Lap, 10); ++lap) {
      if (reachedAt[lap] < 0) {
        reachedAt[lap] = steps;
      }
    }
  }
  ASSERT_GT(reachedAt[10], 0) << "the race was not finished";
  std::vector<std::string> expected;
  for (int lap = 1; lap <= 9; ++lap) {
    const std::int64_t began = lap == 1 ? 0 : reachedAt[lap];
    expected.push_back("lap " + std::to_string(lap) + " " + Stopwatch(reachedAt[lap + 1] - began));
  }

  const std::string lapsPath = gametest::OutputPath("laps.txt");
  const gametest::GameRun run =
      gametest::RunGame(AutopilotRace() + At(kEndMs, "laps " + lapsPath) + At(kEndMs, "close"),
                        gametest::DataArgument());
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  const std::string laps = ReadText(lapsPath);
  EXPECT_EQ(LapLines(laps), expected) << laps;
  EXPECT_NE(laps.find("race " + Stopwatch(reachedAt[10]) + "\n"), std::string::npos) << laps;
}

class Verify : public testing::Test {
 protected:
  // The autopilot's race recorded headless once for every test here.
  static void SetUpTestSuite() {
    recordingPath_ = gametest::TempPath("ringroad-verify-" + std::to_string(::getpid()) + ".txt");
    const gametest::GameRun run =
        gametest::RunGame(AutopilotRace() + At(kEndMs, "close"),
                          gametest::DataArgument() + " --record " + recordingPath_.string());
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    recording_ = ReadText(recordingPath_.string());
  }
  static void TearDownTestSuite() { std::filesystem::remove(recordingPath_); }

  static gametest::GameRun VerifyText(const std::string& recording) {
    const std::string path = gametest::OutputPath("claimed.txt");
    std::ofstream(path) << recording;
    return gametest::RunCommand(std::string(RINGROAD_GAME_BINARY) + " --verify " + path + " " +
                                gametest::DataArgument());
  }

  static std::string Replaced(const std::string& text, const std::string& from,
                              const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at == std::string::npos) {
      return text;
    }
    return text.substr(0, at) + to + text.substr(at + from.size());
  }

  static inline std::filesystem::path recordingPath_;
  static inline std::string recording_;
};

TEST_F(Verify, ARecordingPrintsItsRaceAndItsNineLapsThenVerified) {
  const gametest::GameRun run = VerifyText(recording_);
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  const std::vector<std::string> lines = gametest::Lines(run.Output);
  ASSERT_EQ(lines.size(), 17u) << run.Output;
  EXPECT_EQ(std::vector(lines.begin(), lines.begin() + 5),
            (std::vector<std::string>{"circuit 1", "level 1", "pacing 1", "control keyboard",
                                      "driver autopilot"}));
  EXPECT_EQ(lines[5].rfind("place ", 0), 0u);
  EXPECT_NE(lines[5], "place none");
  EXPECT_EQ(lines[6].rfind("race ", 0), 0u) << run.Output;
  EXPECT_EQ(LapLines(run.Output).size(), 9u);
  EXPECT_EQ(run.Output.find("-:--.--"), std::string::npos) << run.Output;
  EXPECT_EQ(lines.back(), "verified");
}

TEST_F(Verify, OneChangedInputExitsFourAtTheCheckThatParts) {
  // The first check after the autopilot came on is the one that parts (the check at the same
  // moment comes before it acts).
  const std::size_t autopilot = recording_.find("autopilot on");
  const std::size_t sameMoment = recording_.find(" check ", autopilot);
  const std::size_t check = recording_.find(" check ", sameMoment + 1);
  const std::size_t at = recording_.rfind("at ", check);
  ASSERT_NE(check, std::string::npos);
  const std::string checkTime = recording_.substr(at + 3, check - at - 3);
  const gametest::GameRun run = VerifyText(Replaced(recording_, "autopilot on", "autopilot off"));
  EXPECT_EQ(run.ExitCode, 4) << run.Output;
  EXPECT_EQ(gametest::Lines(run.Output).size(), 1u) << run.Output;
  EXPECT_EQ(run.Output.rfind(
                "ringroad: the replay parts from its recording at " + checkTime + " ms: ", 0),
            0u)
      << run.Output;
}

TEST_F(Verify, AnotherBuildIsRefusedUnlessItsBehaviourIsThisOnes) {
  const std::size_t build = recording_.find(" build ");
  ASSERT_NE(build, std::string::npos);
  const std::size_t end = recording_.find('\n', build);
  std::istringstream words(recording_.substr(build, end - build));
  std::string verb, version, stamp;
  words >> verb >> version >> stamp;
  const std::string line = " build " + version + " " + stamp;

  const gametest::GameRun otherBehaviour =
      VerifyText(Replaced(recording_, line, " build " + version + " " + std::string(16, '0')));
  EXPECT_EQ(otherBehaviour.ExitCode, 4) << otherBehaviour.Output;
  EXPECT_NE(otherBehaviour.Output.find("it may play differently; not verified"), std::string::npos)
      << otherBehaviour.Output;
  EXPECT_EQ(gametest::Lines(otherBehaviour.Output).size(), 1u) << otherBehaviour.Output;

  const gametest::GameRun otherVersion =
      VerifyText(Replaced(recording_, line, " build 0.0.1-old " + stamp));
  EXPECT_EQ(otherVersion.ExitCode, 0) << otherVersion.Output;
  EXPECT_NE(otherVersion.Output.find("recorded by ringroad 0.0.1-old"), std::string::npos);
  EXPECT_NE(otherVersion.Output.find("the same behaviour"), std::string::npos);

  const gametest::GameRun unnamed =
      VerifyText(Replaced(recording_, "at 0.000000" + line + "\n", ""));
  EXPECT_EQ(unnamed.ExitCode, 4) << unnamed.Output;
  EXPECT_NE(unnamed.Output.find("names no build"), std::string::npos) << unnamed.Output;

  // A replay on another build says so in one line and plays on.
  const gametest::GameRun replay = gametest::RunGame(
      Replaced(recording_, line, " build " + version + " " + std::string(16, '0')),
      gametest::DataArgument());
  EXPECT_EQ(replay.ExitCode, 0) << replay.Output;
  EXPECT_EQ(replay.Output.rfind("ringroad: ", 0), 0u) << replay.Output;
  EXPECT_NE(replay.Output.find("it may play differently\n"), std::string::npos);
}

// A recording checks the game every second; one that goes on unchecked would have --verify
// play that long (its close moved eleven days on; a minute's checks taken out), so it is refused
// before it plays with one line naming the line that stands past its checks.
TEST_F(Verify, ALineFarPastTheChecksBeforeItIsRefusedBeforeItPlays) {
  const std::vector<std::string> lines = gametest::Lines(recording_);
  const std::string close = "at " + std::to_string(kEndMs) + ".000000 close";
  ASSERT_NE(std::find(lines.begin(), lines.end(), close), lines.end());
  struct Case {
    const char* What;
    std::function<void(std::vector<std::string>&)> Change;
    std::string Says;
  };
  const auto checkWithin = [](const std::string& line, int fromMs, int toMs) {
    if (line.rfind("at ", 0) != 0 || line.find(" check ") == std::string::npos) {
      return false;
    }
    const double ms = std::stod(line.substr(3));
    return ms > fromMs && ms < toMs;
  };
  const Case cases[] = {
      {"the close eleven days on",
       [&](std::vector<std::string>& text) {
         *std::find(text.begin(), text.end(), close) = "at 999999999 close";
       },
       ": at 999999999.000000 ms, nothing checked since "},
      {"a minute without checks",
       [&](std::vector<std::string>& text) {
         std::erase_if(text,
                       [&](const std::string& line) { return checkWithin(line, 60'000, 120'000); });
       },
       " ms, nothing checked since 59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    std::vector<std::string> changed = lines;
    c.Change(changed);
    std::string text;
    for (const std::string& line : changed) {
      text += line + "\n";
    }
    const gametest::GameRun run = VerifyText(text);
    EXPECT_EQ(run.ExitCode, 4) << run.Output;
    EXPECT_EQ(gametest::Lines(run.Output).size(), 1u) << run.Output;
    EXPECT_NE(run.Output.find(c.Says), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find(", where a recording checks the game every second; not verified\n"),
              std::string::npos)
        << run.Output;
  }
}

TEST_F(Verify, AScriptThatIsNoRecordingIsABadArgument) {
  const gametest::GameRun run = VerifyText(AutopilotRace());
  EXPECT_EQ(run.ExitCode, 2) << run.Output;
  EXPECT_NE(run.Output.find("not a recording"), std::string::npos) << run.Output;
}

TEST(Records, TheCommandPrintsEachRecordWithItsRecordingOrOneLineOnADamagedFile) {
  const std::filesystem::path data = gametest::TempPath("share");
  std::filesystem::create_directories(data / "ringroad");
  const std::string command =
      "XDG_DATA_HOME=" + data.string() + " " + RINGROAD_GAME_BINARY + " --records";
  EXPECT_EQ(gametest::RunCommand(command).Output, "no personal records yet\n");
  std::ofstream(data / "ringroad" / "records.toml")
      << "[[record]]\ncircuit = 2\nlevel = 3\npacing = 1\nlap_steps = 1079\n"
         "lap_recording = \"circuit2-level3-pacing1-lap.txt\"\n";
  const gametest::GameRun table = gametest::RunCommand(command);
  EXPECT_EQ(table.ExitCode, 0);
  EXPECT_EQ(table.Output, "circuit 2 level 3 pacing 1: lap  0:25.00  " +
                              (data / "ringroad" / "circuit2-level3-pacing1-lap.txt").string() +
                              "\n");
  std::ofstream(data / "ringroad" / "records.toml") << "[[record]]\ncircuit = 9\n";
  const gametest::GameRun damaged = gametest::RunCommand(command);
  EXPECT_EQ(damaged.ExitCode, 2);
  EXPECT_EQ(gametest::Lines(damaged.Output).size(), 1u) << damaged.Output;
  EXPECT_NE(damaged.Output.find("records.toml:2: 'circuit' is a whole number 1..6"),
            std::string::npos)
      << damaged.Output;
}

}  // namespace
