// Recordings: a whole race played through the SDL back end on its dummy drivers, the player's
// input pushed into SDL's queue, is recorded as it goes; the recording replays headless and in
// the window with every check matching and the same final state; altered by one input byte or
// one time, it stops at its next check with exit 4.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/MainRoutine.h"
#include "app/StateDump.h"
#include "platform/Pc.h"
#include "platform/headless/Checks.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"
#include "platform/host/ShortTaps.h"
#include "platform/input/InputAdapter.h"
#include "platform/replay/PassThroughBackend.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/WindowReplay.h"
#include "platform/sdl/SdlBackend.h"
#include "state/Game.h"
#include "tests/game/RunGame.h"
#include "tests/replay/PushedPlayer.h"

namespace {

using platform::Backend;
using platform::MachineInputs;
using replaytest::DummyWindow;
using replaytest::kNsPerMs;
using replaytest::PushButton;
using replaytest::PushedPlayer;
using replaytest::PushKey;

constexpr std::int64_t kCloseMs = 700'000;  // the result screen shows: every car is home

// The push at `ms` that keeps the game's state dump in `dump` and closes the window.
PushedPlayer::Push DumpAndClose(std::int64_t ms, std::string& dump) {
  return {ms, [&dump](MachineInputs& machine, std::int64_t ns) {
            std::ostringstream out;
            machine.DumpState(out, ns / kNsPerMs);
            dump = out.str();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
          }};
}

// Plays the whole game in `window` with the player's `pushes`, recorded into `path`.
void RecordGame(Backend& window, std::vector<PushedPlayer::Push> pushes, const std::string& path) {
  PushedPlayer player(window, std::move(pushes));
  platform::replay::Recorder recorder(
      player, path, "options 1 1 keyboard 0",
      platform::headless::DataLine(platform::headless::StampOfData(RINGROAD_BUILT_DATA)));
  state::Game game(recorder, RINGROAD_BUILT_DATA);
  const app::StateDump dump(game);
  game.Input.SetProbe(&dump);
  game.Input.SetTap(&recorder);
  app::RunMainRoutine(game);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Plays the whole game with the player's `pushes` in a dummy window of its own, recorded into
// `path`; the recording.
std::string RecordInWindow(std::vector<PushedPlayer::Push> pushes, const std::string& path) {
  const std::unique_ptr<Backend> window = DummyWindow(true);
  if (window == nullptr) {
    return {};
  }
  RecordGame(*window, std::move(pushes), path);
  return ReadText(path);
}

struct Line {
  std::int64_t Ns;
  std::string Action;
};

// The recording's lines after the head comment: time and action.
std::vector<Line> Lines(const std::string& recording) {
  std::vector<Line> lines;
  for (const std::string& text : gametest::Lines(recording)) {
    std::istringstream words(text);
    std::string at, time;
    if (!(words >> at >> time) || at != "at") {
      continue;
    }
    const std::size_t point = time.find('.');
    const std::int64_t ns = std::stoll(time.substr(0, point)) * kNsPerMs +
                            (point == std::string::npos ? 0 : std::stoll(time.substr(point + 1)));
    std::string action;
    std::getline(words >> std::ws, action);
    lines.push_back({ns, action});
  }
  return lines;
}

std::string Text(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) {
    text += "at " + platform::headless::ScriptTime(line.Ns) + " " + line.Action + "\n";
  }
  return text;
}

class RecordReplay : public testing::Test {
 protected:
  // One whole race, recorded once for every test here: the introduction skipped, the options
  // screen's start box clicked, the title scroll skipped by a quick tap, the autopilot driving;
  // closed on the result screen, the state dumped just before.
  static void SetUpTestSuite() {
    // Before any test's own folder: a name of this process's own.
    recordingPath_ =
        gametest::TempPath("ringroad-race-" + std::to_string(::getpid()) + ".recording").string();
    const std::vector<PushedPlayer::Push> pushes = {
        {500, [](MachineInputs&, std::int64_t) { PushKey(SDL_SCANCODE_SPACE, true); }},
        {600, [](MachineInputs&, std::int64_t) { PushKey(SDL_SCANCODE_SPACE, false); }},
        // Window (280, 240) at scale 2 is the picture's (140, 100), on the start box: the hit
        // point lies there at the driver's (292, 97), which the recording holds.
        {5000, [](MachineInputs&, std::int64_t) { PushButton(true, 280, 240); }},
        {5200, [](MachineInputs&, std::int64_t) { PushButton(false, 280, 240); }},
        // A tap quicker than a frame: its release reaches the machine, and the recording, once
        // the shortest hold has passed.
        {7000,
         [](MachineInputs&, std::int64_t) {
           PushKey(SDL_SCANCODE_SPACE, true);
           PushKey(SDL_SCANCODE_SPACE, false);
         }},
        {9000, [](MachineInputs& machine, std::int64_t) { machine.AutopilotChanged(true); }},
        DumpAndClose(kCloseMs, finalDump_),
    };
    recording_ = RecordInWindow(pushes, recordingPath_);
  }

  static void TearDownTestSuite() { std::filesystem::remove(recordingPath_); }

  // The first check after `ns`.
  static std::int64_t NextCheck(const std::vector<Line>& lines, std::int64_t ns) {
    for (const Line& line : lines) {
      if (line.Ns > ns && line.Action.rfind("check ", 0) == 0) {
        return line.Ns;
      }
    }
    return -1;
  }

  // The recording as a script, with a dump to `path` just before the close.
  static std::string WithFinalDump(std::vector<Line> lines, const std::string& path) {
    lines.insert(lines.end() - 1, {lines.back().Ns, "dump " + path});
    return Text(lines);
  }

  static inline std::string recordingPath_;
  static inline std::string recording_;
  static inline std::string finalDump_;
};

TEST_F(RecordReplay, AWholeRaceRecordedInTheWindowReplaysHeadlessCheckForCheck) {
  std::vector<Line> lines = Lines(recording_);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].Action, "recorded");
  EXPECT_EQ(lines[1].Action, "options 1 1 keyboard 0");
  EXPECT_EQ(lines[2].Action,
            platform::headless::DataLine(platform::headless::StampOfData(RINGROAD_BUILT_DATA)));
  const auto tap = std::find_if(lines.begin(), lines.end(), [](const Line& line) {
    return line.Action == "scan 39" && line.Ns >= 7000 * kNsPerMs;
  });
  ASSERT_NE(tap, lines.end());
  ASSERT_NE(tap + 1, lines.end());
  EXPECT_EQ((tap + 1)->Action, "scan b9");
  EXPECT_EQ((tap + 1)->Ns - tap->Ns, platform::host::ShortTaps::kShortestTapNs);
  int checks = 0;
  for (const Line& line : lines) {
    checks += line.Action.rfind("check ", 0) == 0 ? 1 : 0;
  }
  EXPECT_GE(checks, kCloseMs / 1000 - 1);  // one each emulated second
  ASSERT_EQ(lines.back().Action, "close");
  ASSERT_FALSE(finalDump_.empty());
  EXPECT_NE(finalDump_.find("\"stage\": \"result\""), std::string::npos) << finalDump_;

  const std::string dumpPath = gametest::TempPath("replayed.json").string();
  const gametest::GameRun run =
      gametest::RunGame(WithFinalDump(lines, dumpPath),
                        gametest::DataArgument() + " --max-ms " + std::to_string(kCloseMs + 1000));
  EXPECT_EQ(run.ExitCode, 0) << run.Output;
  EXPECT_EQ(ReadText(dumpPath), finalDump_);
  std::filesystem::remove(dumpPath);
}

TEST_F(RecordReplay, OneAlteredInputByteOrTimeFailsTheNextCheckWithExitFour) {
  const std::vector<Line> recorded = Lines(recording_);
  // The index of the first line with `action` at or after `from` ms.
  const auto find = [&recorded](const std::string& action, std::int64_t fromMs) {
    for (std::size_t i = 0; i < recorded.size(); ++i) {
      if (recorded[i].Action == action && recorded[i].Ns >= fromMs * kNsPerMs) {
        return i;
      }
    }
    ADD_FAILURE() << "no '" << action << "' in the recording";
    return recorded.size();
  };
  const std::size_t click = find("buttons left", 0);
  ASSERT_GT(click, 0u);
  ASSERT_EQ(recorded[click - 1].Action, "mouse 292 97 none");  // where the click lands
  struct Alteration {
    const char* What;
    std::size_t Index;
    std::function<void(Line& line)> Alter;
  };
  const std::vector<Alteration> alterations = {
      {"the click's pointer a digit lower, off the start box", click - 1,
       [](Line& line) { line.Action = "mouse 280 190 none"; }},
      {"the start box clicked 100 ms later", click, [](Line& line) { line.Ns += 100 * kNsPerMs; }},
      {"the title scroll's space one code off", find("scan 39", 6000),
       [](Line& line) { line.Action = "scan 38"; }},
  };
  for (const Alteration& alteration : alterations) {
    SCOPED_TRACE(alteration.What);
    ASSERT_LT(alteration.Index, recorded.size());
    std::vector<Line> lines = recorded;
    alteration.Alter(lines[alteration.Index]);
    const std::string expectedAt =
        platform::headless::ScriptTime(NextCheck(recorded, recorded[alteration.Index].Ns));
    const gametest::GameRun run = gametest::RunGame(
        Text(lines), gametest::DataArgument() + " --max-ms " + std::to_string(kCloseMs + 1000));
    EXPECT_EQ(run.ExitCode, 4) << run.Output;
    EXPECT_EQ(run.Output.rfind(
                  "ringroad: the replay parts from its recording at " + expectedAt + " ms: ", 0),
              0u)
        << run.Output;
    EXPECT_EQ(gametest::Lines(run.Output).size(), 1u) << run.Output;
  }
}

// Plays `script` back in the window, as fast as it goes: what the first mismatched check said,
// or nothing when every check matched.
std::string PlayBackInWindow(const std::string& script) {
  const std::unique_ptr<Backend> window = DummyWindow(false);
  if (window == nullptr) {
    return "no window";
  }
  std::istringstream in(script);
  platform::replay::WindowReplay replay(*window, platform::headless::ParseScript(in, "recording"));
  state::Game game(replay, RINGROAD_BUILT_DATA);
  const app::StateDump dump(game);
  game.Input.SetProbe(&dump);
  game.Input.KeepMenuMouseOff();
  try {
    app::RunMainRoutine(game);
  } catch (const platform::headless::CheckFailed& failure) {
    return failure.what();
  }
  return {};
}

TEST_F(RecordReplay, TheRecordingPlaysBackInTheWindowCheckForCheck) {
  const std::string dumpPath = gametest::TempPath("replayed-in-window.json").string();
  const std::vector<Line> lines = Lines(recording_);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(PlayBackInWindow(WithFinalDump(lines, dumpPath)), "");
  EXPECT_EQ(ReadText(dumpPath), finalDump_);
  std::filesystem::remove(dumpPath);
}

// The keyboard-only route: Enter clicks start, where the pointer starts; Space skips the title,
// Esc leaves the race and Space the result; back on the options screen 27 steps left and 2 up
// put the pointer at (104, 92), on quit, and Enter quits. The options screen ends at the poll
// that saw Enter's click, before time moves on: the click's release, which the screen's end
// makes, belongs to the next poll.
TEST_F(RecordReplay, AGameStartedAndQuitWithEnterReplaysHeadlessAndInTheWindow) {
  const auto key = replaytest::KeyAt;
  std::vector<PushedPlayer::Push> pushes = {
      key(500, SDL_SCANCODE_SPACE, true),    key(600, SDL_SCANCODE_SPACE, false),
      key(5000, SDL_SCANCODE_RETURN, true),  key(5280, SDL_SCANCODE_RETURN, false),
      key(7000, SDL_SCANCODE_SPACE, true),   key(7100, SDL_SCANCODE_SPACE, false),
      key(15000, SDL_SCANCODE_ESCAPE, true), key(15100, SDL_SCANCODE_ESCAPE, false),
      key(20000, SDL_SCANCODE_SPACE, true),  key(20100, SDL_SCANCODE_SPACE, false),
  };
  std::int64_t ms = 22000;
  for (const auto& [scancode, count] : {std::pair{SDL_SCANCODE_LEFT, 27}, {SDL_SCANCODE_UP, 2}}) {
    for (int k = 0; k < count; ++k, ms += 40) {
      pushes.push_back(key(ms, scancode, true));
      pushes.push_back(key(ms + 20, scancode, false));
    }
  }
  pushes.push_back(key(ms + 500, SDL_SCANCODE_RETURN, true));
  pushes.push_back(key(ms + 750, SDL_SCANCODE_RETURN, false));
  const std::string path = gametest::TempPath("enter.recording").string();
  const std::string recording = RecordInWindow(pushes, path);
  const std::vector<Line> lines = Lines(recording);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().Action, "close") << "the quit box ends the game, not the window";
  EXPECT_GT(NextCheck(lines, 0), 0);
  EXPECT_GT(lines.back().Ns, ms * kNsPerMs) << recording;

  const gametest::GameRun headless =
      gametest::RunGame(recording, gametest::DataArgument() + " --max-ms 60000");
  EXPECT_EQ(headless.ExitCode, 0) << headless.Output;
  EXPECT_NE(headless.Output.find("Thank you for racing"), std::string::npos) << headless.Output;
  EXPECT_EQ(PlayBackInWindow(recording), "");
}

// Today's controls recorded in the window: a click skips the introduction, the options are
// clicked where they are drawn, the 43 FPS box by a 150 ms click, a click skips the title, E and
// D shift, a click leaves the result. The recording holds what the machine received and
// replays headless check for check.
TEST(RecordReplayOfTodaysControls, ClicksTapsAndTheGearLettersReplayCheckForCheck) {
  const std::string path = gametest::TempPath("todays-controls.recording").string();
  std::string finalDump;
  {
    const std::unique_ptr<Backend> window = DummyWindow(true);
    ASSERT_NE(window, nullptr);
    const auto button = [](std::int64_t ms, bool down, int x, int y) {
      return PushedPlayer::Push{
          ms, [down, x, y](MachineInputs&, std::int64_t) { PushButton(down, x, y); }};
    };
    const auto key = replaytest::KeyAt;
    // At scale 2 the picture's (x, y) is the window's (2x + 1, 2.4y + 1).
    const std::vector<PushedPlayer::Push> pushes = {
        button(500, true, 100, 100),
        button(600, false, 100, 100),  // skips the introduction
        button(2000, true, 549, 51),
        button(2100, false, 549, 51),  // circuit 3
        button(2500, true, 429, 464),
        button(2650, false, 429, 464),  // 43 FPS
        button(3000, true, 283, 241),
        button(3100, false, 283, 241),  // start
        button(3600, true, 100, 100),
        button(3700, false, 100, 100),  // skips the title
        key(9000, SDL_SCANCODE_UP, true),
        key(10000, SDL_SCANCODE_E, true),
        key(10100, SDL_SCANCODE_E, false),
        key(11000, SDL_SCANCODE_E, true),
        key(11100, SDL_SCANCODE_E, false),
        key(12000, SDL_SCANCODE_D, true),
        key(12100, SDL_SCANCODE_D, false),
        key(13000, SDL_SCANCODE_ESCAPE, true),
        key(13100, SDL_SCANCODE_ESCAPE, false),
        button(16000, true, 100, 100),
        button(16100, false, 100, 100),  // leaves the result
        DumpAndClose(18000, finalDump),
    };
    RecordGame(*window, pushes, path);
  }
  const std::vector<Line> lines = Lines(ReadText(path));
  std::filesystem::remove(path);
  const auto count = [&lines](const std::string& action) {
    return std::count_if(lines.begin(), lines.end(),
                         [&action](const Line& line) { return line.Action == action; });
  };
  EXPECT_EQ(count("scan 4e"), 2) << "E, as keypad +";
  EXPECT_EQ(count("scan 4a"), 1) << "D, as keypad -";
  EXPECT_GE(count("scan 39"), 3) << "the clicks' Space";
  // Back on the options screen after the result.
  EXPECT_NE(finalDump.find("\"stage\": \"options\""), std::string::npos) << finalDump;

  const std::string dumpPath = gametest::TempPath("todays-controls.json").string();
  std::vector<Line> withDump = lines;
  withDump.insert(withDump.end() - 1, {withDump.back().Ns, "dump " + dumpPath});
  const gametest::GameRun run =
      gametest::RunGame(Text(withDump), gametest::DataArgument() + " --max-ms 20000");
  EXPECT_EQ(run.ExitCode, 0) << run.Output;
  // The same game, dumped at the close a moment later than the player's own dump.
  const auto withoutTime = [](std::string dump) {
    const std::size_t line = dump.find("\"ms\"");
    return line == std::string::npos ? dump : dump.erase(line, dump.find('\n', line) - line);
  };
  EXPECT_EQ(withoutTime(ReadText(dumpPath)), withoutTime(finalDump));
}

// Enter held on the pacing box clicks it again and again; quick clicks of the mouse meanwhile,
// where the pointer is, give the machine nothing (Enter holds the button already), nor do their
// releases, kept for the shortest hold, when they fall due. No wait ends for them: the replay,
// which never stops there, matches every check, whichever moment of a second they come at.
TEST(RecordReplayOfNothingGiven, ClicksWhileEnterHoldsTheButtonEndNoWait) {
  const auto key = replaytest::KeyAt;
  const auto button = [](std::int64_t ms, bool down) {
    return PushedPlayer::Push{ms, [down](MachineInputs&, std::int64_t) {
                                // The 43 FPS box at scale 2.
                                PushButton(down, 429, 464);
                              }};
  };
  std::vector<PushedPlayer::Push> pushes = {
      {500, [](MachineInputs&, std::int64_t) { PushButton(true, 100, 100); }},
      {600, [](MachineInputs&, std::int64_t) { PushButton(false, 100, 100); }},
      {2000, [](MachineInputs&, std::int64_t) { testsupport::PushMotion(429, 464); }},
      key(2500, SDL_SCANCODE_RETURN, true),
  };
  // Each quick click's release falls due just after a second's check is due, a few ms later
  // into the second each time.
  for (std::int64_t second = 4; second <= 9; ++second) {
    const std::int64_t ms =
        second * 1000 - platform::host::ShortTaps::kShortestTapNs / kNsPerMs + (second - 4) * 3;
    pushes.push_back(button(ms, true));
    pushes.push_back(button(ms, false));
  }
  pushes.push_back(key(9500, SDL_SCANCODE_RETURN, false));
  pushes.push_back({10000, [](MachineInputs&, std::int64_t) {
                      SDL_Event quit{};
                      quit.type = SDL_QUIT;
                      SDL_PushEvent(&quit);
                    }});
  const std::string path = gametest::TempPath("nothing-given.recording").string();
  const std::string recording = RecordInWindow(pushes, path);
  const std::vector<Line> lines = Lines(recording);
  ASSERT_FALSE(lines.empty());
  ASSERT_EQ(lines.back().Action, "close");
  for (const Line& line : lines) {
    if (line.Ns > 3000 * kNsPerMs && line.Ns < 9500 * kNsPerMs) {
      EXPECT_EQ(line.Action.rfind("check ", 0), 0u) << "the machine got nothing: " << line.Action;
    }
  }
  const gametest::GameRun run =
      gametest::RunGame(recording, gametest::DataArgument() + " --max-ms 12000");
  EXPECT_EQ(run.ExitCode, 0) << run.Output;
}

// `ringroad --replay FILE` on SDL's dummy drivers, in real time: its output and exit code.
gametest::GameRun ReplayInWindow(const std::string& recording,
                                 const std::string& dataArgument = gametest::DataArgument()) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::filesystem::path path = folder / "window.recording";
  std::ofstream(path) << recording;
  return gametest::RunCommand(
      "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=" + folder.string() +
      " XDG_STATE_HOME=" + folder.string() + " " + RINGROAD_GAME_BINARY + " --replay " +
      path.string() + " " + dataArgument);
}

// The recording's first two seconds, closed then.
std::vector<Line> FirstTwoSeconds(const std::string& recording) {
  std::vector<Line> lines;
  for (const Line& line : Lines(recording)) {
    if (line.Ns < 2'100 * kNsPerMs) {
      lines.push_back(line);
    }
  }
  lines.push_back({2'100 * kNsPerMs, "close"});
  return lines;
}

// A Data.Dat that plays but is not the one recorded with: the built one and one byte more.
TEST_F(RecordReplay, ARecordingMadeWithAnotherDataDatIsRefusedBeforeTheGameStarts) {
  const std::filesystem::path other = gametest::TempPath("other-Data.Dat");
  std::filesystem::copy_file(RINGROAD_BUILT_DATA, other,
                             std::filesystem::copy_options::overwrite_existing);
  std::ofstream(other, std::ios::app | std::ios::binary) << 'x';
  const std::string otherData = "--data " + other.string();
  const std::vector<Line> lines = FirstTwoSeconds(recording_);
  ASSERT_GE(lines.size(), 3u);
  ASSERT_EQ(lines[2].Action.rfind("data ", 0), 0u);
  const platform::headless::DataStamp built = platform::headless::StampOfData(RINGROAD_BUILT_DATA);
  const std::string expected = ":3: recorded with another Data.Dat (" + std::to_string(built.Size) +
                               " bytes, " + platform::headless::HashText(built.Hash) +
                               "; this one " + std::to_string(built.Size + 1) + " bytes, ";
  struct Replay {
    const char* Where;
    gametest::GameRun Run;
  };
  const Replay replays[] = {
      {"headless", gametest::RunGame(Text(lines), otherData + " --max-ms 3000")},
      {"in the window", ReplayInWindow(Text(lines), otherData)},
  };
  for (const Replay& replay : replays) {
    SCOPED_TRACE(replay.Where);
    EXPECT_EQ(replay.Run.ExitCode, 4) << replay.Run.Output;
    ASSERT_EQ(gametest::Lines(replay.Run.Output).size(), 1u) << replay.Run.Output;
    EXPECT_EQ(replay.Run.Output.rfind("ringroad: ", 0), 0u) << replay.Run.Output;
    EXPECT_NE(replay.Run.Output.find(expected), std::string::npos) << replay.Run.Output;
  }

  // Without its data line, as recordings were once made, it plays with any Data.Dat.
  std::vector<Line> old = lines;
  old.erase(old.begin() + 2);
  const gametest::GameRun oldRun = gametest::RunGame(Text(old), otherData + " --max-ms 3000");
  EXPECT_EQ(oldRun.ExitCode, 0) << oldRun.Output;
  std::filesystem::remove(other);
}

TEST_F(RecordReplay, ReplayInTheWindowStopsAtAMismatchedCheckWithExitFour) {
  // The recording's first two seconds: in real time on the dummy drivers.
  std::vector<Line> lines = FirstTwoSeconds(recording_);
  const gametest::GameRun matching = ReplayInWindow(Text(lines));
  EXPECT_EQ(matching.ExitCode, 0) << matching.Output;

  const auto check = std::find_if(lines.begin(), lines.end(), [](const Line& line) {
    return line.Action.rfind("check ", 0) == 0;
  });
  ASSERT_NE(check, lines.end());
  check->Action[6] = check->Action[6] == '0' ? '1' : '0';  // one digit of the state's hash
  const gametest::GameRun altered = ReplayInWindow(Text(lines));
  EXPECT_EQ(altered.ExitCode, 4) << altered.Output;
  EXPECT_EQ(altered.Output.rfind("ringroad: the replay parts from its recording at " +
                                     platform::headless::ScriptTime(check->Ns) +
                                     " ms: the game's state (",
                                 0),
            0u)
      << altered.Output;
}

// A recording cut short as it was written (a full disk, a crash) replays as far as it goes: a
// torn last line is left out with one line saying so, and where the recording ends the replay
// stops with one line and exit code 0, headless and in the window.
TEST_F(RecordReplay, ARecordingCutShortReplaysAsFarAsItGoesAndEndsThere) {
  std::string whole;  // the recording's first two seconds and a half, whole lines
  std::vector<Line> lines = Lines(recording_);
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [](const Line& line) { return line.Ns > 2'500 * kNsPerMs; }),
              lines.end());
  ASSERT_GT(lines.size(), 4u);
  whole = Text(lines);
  const std::string lastTime = platform::headless::ScriptTime(lines.back().Ns);
  const std::string torn = whole + "at 2612.3";
  const std::string ends = "ringroad: the recording ends at " + lastTime +
                           " ms, cut short without its close: the replay stops there";
  struct Cut {
    const char* What;
    std::string Recording;
    std::size_t Lines;
  };
  const Cut cuts[] = {{"ending with a whole line", whole, 1}, {"with a torn last line", torn, 2}};
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.What);
    const gametest::GameRun runs[] = {
        gametest::RunGame(cut.Recording, gametest::DataArgument() + " --max-ms 60000"),
        ReplayInWindow(cut.Recording)};
    for (const gametest::GameRun& run : runs) {
      EXPECT_EQ(run.ExitCode, 0) << run.Output;
      const std::vector<std::string> said = gametest::Lines(run.Output);
      ASSERT_EQ(said.size(), cut.Lines) << run.Output;
      EXPECT_EQ(said.back(), ends);
      if (cut.Lines == 2) {
        EXPECT_NE(said[0].find(":" + std::to_string(lines.size() + 1) +
                               ": the recording's last line is cut short; it is left out"),
                  std::string::npos)
            << said[0];
      }
    }
  }
}

// A recording from elsewhere may not write files: `--replay` refuses one that holds a shot or
// a dump before the window opens, and writes nothing.
TEST_F(RecordReplay, AReplayHoldingAShotOrDumpIsRefusedBeforeTheWindowOpens) {
  const std::string victim = gametest::TempPath("victim").string();
  for (const char* verb : {"dump", "shot"}) {
    SCOPED_TRACE(verb);
    std::vector<Line> lines = FirstTwoSeconds(recording_);
    lines.insert(lines.begin() + 5, {300 * kNsPerMs, std::string(verb) + " " + victim});
    const gametest::GameRun run = ReplayInWindow(Text(lines));
    EXPECT_EQ(run.ExitCode, 2) << run.Output;
    ASSERT_EQ(gametest::Lines(run.Output).size(), 1u) << run.Output;
    EXPECT_NE(
        run.Output.find(":6: '" + std::string(verb) + " " + victim + "': a replay writes no files"),
        std::string::npos)
        << run.Output;
    EXPECT_FALSE(std::filesystem::exists(victim));
  }
}

// `--record` makes a new file: never the data, the settings or the window's remembered shape
// (the same file by device and inode, under any name), never an existing file unless
// --overwrite, and then only a regular one. Each is refused before the window opens, with one
// line and exit code 2, and the file is left as it was.
TEST(RecordCommand, ARecordingNeverReplacesTheDataTheSettingsOrAnExistingFile) {
  namespace fs = std::filesystem;
  const fs::path folder = gametest::TempPath("");
  const fs::path data = folder / "Data.Dat";
  fs::copy_file(RINGROAD_BUILT_DATA, data);
  fs::create_hard_link(data, folder / "same-data");
  std::ofstream(folder / "config.toml") << "[sound]\nvolume = 30\n";
  std::ofstream(folder / "earlier.recording") << "at 0 close\n";
  fs::create_directories(folder / "ringroad");
  std::ofstream(folder / "ringroad/window.toml") << "scale = 2\nfullscreen = false\n";
  struct Case {
    std::string Record;
    std::string Extra;
    std::string Says;
  };
  const Case cases[] = {
      {"Data.Dat", "", "it is the data file"},
      {"same-data", "", "it is the data file"},
      {"config.toml", "--config config.toml", "it is the settings file"},
      {"ringroad/window.toml", "", "it is the window's remembered shape"},
      {"earlier.recording", "", "it exists already (--overwrite replaces it)"},
      {"same-data", "--overwrite", "it is the data file"},
      {"/dev/null", "--overwrite", "not a regular file"},
      {".", "--overwrite", "not a regular file"},
  };
  const auto before = [&] {
    return ReadText(data.string()) + ReadText((folder / "earlier.recording").string());
  };
  const std::string kept = before();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Record + " " + c.Extra);
    const gametest::GameRun run = gametest::RunCommand(
        "cd " + folder.string() +
        " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=" + folder.string() +
        " XDG_STATE_HOME=" + folder.string() + " timeout 20 " + std::string(RINGROAD_GAME_BINARY) +
        " --data Data.Dat --record " + c.Record + " " + c.Extra);
    EXPECT_EQ(run.ExitCode, 2) << run.Output;
    ASSERT_EQ(gametest::Lines(run.Output).size(), 1u) << run.Output;
    EXPECT_EQ(
        run.Output.rfind("ringroad: cannot write the recording " + c.Record + ": " + c.Says, 0), 0u)
        << run.Output;
  }
  EXPECT_EQ(before(), kept);
  EXPECT_EQ(ReadText((folder / "config.toml").string()), "[sound]\nvolume = 30\n");
  EXPECT_EQ(ReadText((folder / "ringroad/window.toml").string()),
            "scale = 2\nfullscreen = false\n");
}

// A hang-up (the terminal closed) or SIGQUIT closes the window as SIGTERM and a click on its
// close box do: the recording ends with its close, the window's shape is kept, exit code 0.
TEST(RecordCommand, AHangUpOrAQuitSignalClosesTheGameAsTheWindowsCloseDoes) {
  namespace fs = std::filesystem;
  const fs::path folder = gametest::TempPath("");
  for (const char* signal : {"HUP", "QUIT"}) {
    SCOPED_TRACE(signal);
    fs::remove_all(folder / "ringroad");
    fs::remove(folder / "race.recording");
    const gametest::GameRun run = gametest::RunCommand(
        "cd " + folder.string() + " && (SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
        "XDG_CONFIG_HOME=" + folder.string() + " XDG_STATE_HOME=" + folder.string() + " " +
        RINGROAD_GAME_BINARY + " " + gametest::DataArgument() +
        " --record race.recording >/dev/null & game=$!; sleep 1.5; kill -" + signal +
        " $game; wait $game; echo exit $?)");
    EXPECT_NE(run.Output.find("exit 0"), std::string::npos) << run.Output;
    const std::vector<Line> lines = Lines(ReadText((folder / "race.recording").string()));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().Action, "close");
    EXPECT_TRUE(fs::exists(folder / "ringroad" / "window.toml"));
  }
}

// The recorder in front of the headless back end, the input adapter and a machine.
struct RecordedMachine {
  RecordedMachine(Backend& backend, const std::string& path)
      : recorder(backend, path, "options 1 1 keyboard 0", "data 4 0123456789abcdef") {
    input.SetTap(&recorder);
  }
  platform::replay::Recorder recorder;
  platform::input::InputAdapter input{recorder, pc};
  platform::Pc pc{input};
};

// What a recording's file holds: each line's time and its action, without the hashes, the
// choices and the data's stamp.
std::vector<std::string> Actions(const std::string& path) {
  std::vector<std::string> actions;
  for (const Line& line : Lines(ReadText(path))) {
    std::string action = line.Action;
    for (const char* shortened : {"check", "options", "data"}) {
      if (action.rfind(shortened, 0) == 0) {
        action = shortened;
      }
    }
    actions.push_back(platform::headless::ScriptTime(line.Ns) + " " + action);
  }
  return actions;
}

// A crash loses at most the last second: what the file holds while the game still runs.
TEST(Recorder, TheFileHoldsEverythingUpToTheLastCheckWhileTheGameRuns) {
  std::istringstream script("at 500 key space down\nat 1600 key space up\n");
  platform::headless::HeadlessBackend backend(platform::headless::ParseScript(script, "script"));
  const std::string path = gametest::TempPath("race.recording").string();
  RecordedMachine machine(backend, path);
  using Texts = std::vector<std::string>;
  const Texts head = {"0.000000 recorded", "0.000000 options", "0.000000 data"};
  EXPECT_EQ(Actions(path), head);
  machine.input.WaitUntil(1'200'000'000, machine.pc);  // the key at 500 ms, kept until a check
  EXPECT_EQ(Actions(path), head);
  machine.input.WaitUntil(1'200'000'000, machine.pc);
  Texts expected = head;
  expected.insert(expected.end(), {"500.000000 scan 39", "1200.000000 check"});
  EXPECT_EQ(Actions(path), expected);
  machine.input.WaitUntil(1'900'000'000, machine.pc);  // the release at 1600 ms
  machine.input.WaitUntil(1'900'000'000, machine.pc);
  EXPECT_EQ(Actions(path), expected);
  machine.input.WaitUntil(2'000'000'000, machine.pc);
  expected.insert(expected.end(), {"1600.000000 scan b9", "2000.000000 check"});
  EXPECT_EQ(Actions(path), expected);
}

TEST(Recorder, AFileThatCannotBeMadeIsNamedBeforeTheGameStarts) {
  platform::headless::HeadlessBackend backend;
  const std::string path = gametest::TempPath("no-such-folder/race.recording").string();
  try {
    platform::replay::Recorder recorder(backend, path, "options 1 1 keyboard 0",
                                        "data 4 0123456789abcdef");
    ADD_FAILURE() << "recording into " << path;
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "cannot write the recording " + path + ": No such file or directory");
  }
}

}  // namespace
