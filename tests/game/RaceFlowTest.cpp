// One race from the options screen to the result screen, driven by scripts: the end by Esc and
// by the last finisher, the race keys, the viewed car, the options kept from race to race, the
// pacing, and the per-circuit members.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/game/Dumps.h"

namespace {

using gametest::At;
using gametest::Dump;
using gametest::OutputPath;
using gametest::Press;

// Each test builds one timed script, runs the whole game headless on it, and only afterwards reads
// the dumps and screenshots that the script asked for. The scripts share a timetable: the
// introduction is skipped, the start box is clicked at 5000 ms, and race keys follow from kRacing
// on. Tests that need a second race leave the first with Esc, leave the result with Space and
// click start again at 20000 ms. This helper closes the game at 200000 ms, so a script that needs
// longer must call RunGame itself.
gametest::GameRun RunScript(const std::string& script) {
  return gametest::RunGame(script + At(200000, "close"), gametest::DataArgument());
}

// The race starts at 7050 ms and its start sequence is over by 9500 ms.
constexpr int kRacing = 12000;

TEST(RaceFlow, EscLeavesTheRaceForTheResultWithTheSpeakerOff) {
  const std::string dump = OutputPath("esc.json");
  const auto run = RunScript(std::string(gametest::kSkipIntroduction) + gametest::StartRace(5000) +
                             Press(kRacing, "esc") + At(kRacing + 1000, "dump " + dump));
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  const Dump state(dump);
  EXPECT_EQ(state.Text("/stage"), "result");
  // Finishing cars get ranks from 101 up, so a rank below 100 shows that the player left before
  // finishing.
  EXPECT_LT(state.Number("/cars/0/Rank"), 100);
  EXPECT_FALSE(state.Flag("/speaker/on"));
}

TEST(RaceFlow, TheMirrorKeyHeldSwitchesTheMirrorOffOnceAndAPressBringsItBack) {
  const std::string held = OutputPath("mirror-held.json");
  const std::string heldShot = OutputPath("mirror-held.png");
  const std::string again = OutputPath("mirror-again.json");
  const std::string againShot = OutputPath("mirror-again.png");
  // The first dump and shot come 2900 ms into a 3000 ms hold, so the key is still down and has had
  // time to repeat. The second press comes 1000 ms after the release.
  const auto run =
      RunScript(std::string(gametest::kSkipIntroduction) + gametest::StartRace(5000) +
                Press(kRacing, "r", 3000) + At(kRacing + 2900, "dump " + held) +
                At(kRacing + 2900, "shot " + heldShot) + Press(kRacing + 4000, "r") +
                At(kRacing + 4050, "dump " + again) + At(kRacing + 4050, "shot " + againShot));
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  EXPECT_EQ(Dump(held).Number("/settings/MirrorOption"), 0);
  // The option and the screen are checked separately: this rectangle lies in the mirror's area,
  // which must be black while the mirror is off.
  EXPECT_TRUE(gametest::ReadShot(heldShot).Black(1, 1, 158, 48));
  EXPECT_EQ(Dump(again).Number("/settings/MirrorOption"), 1);
  EXPECT_FALSE(gametest::ReadShot(againShot).Black(1, 1, 158, 48));
}

TEST(RaceFlow, FunctionKeysChooseTheViewedCarAndTheNextRaceViewsThePlayer) {
  const std::string f2Space = OutputPath("f2-space.json");
  const std::string f9F4 = OutputPath("f9-f4.json");
  const std::string nextRace = OutputPath("next-race.json");
  // The keys of each pair go down at the same millisecond and are still held when the dump is
  // taken. The race is left at 14000 ms and the result at 16000 ms, and the next race begins at
  // 22050 ms, well before the last dump.
  const auto run =
      RunScript(std::string(gametest::kSkipIntroduction) + gametest::StartRace(5000) +
                At(kRacing, "key f2 down") + At(kRacing, "key space down") +
                At(kRacing + 500, "dump " + f2Space) + At(kRacing + 600, "key f2 up") +
                At(kRacing + 600, "key space up") + At(kRacing + 1000, "key f9 down") +
                At(kRacing + 1000, "key f4 down") + At(kRacing + 1500, "dump " + f9F4) +
                At(kRacing + 1600, "key f9 up") + At(kRacing + 1600, "key f4 up") +
                Press(kRacing + 2000, "esc") + Press(kRacing + 4000, "space") +
                gametest::StartRace(20000) + At(27000, "dump " + nextRace));
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  // F2 prevails over Space, which would otherwise keep the player's car in view. With F9 and F4
  // held together, car 4 is shown.
  EXPECT_EQ(Dump(f2Space).Number("/cameraCar"), 2);
  EXPECT_EQ(Dump(f9F4).Number("/cameraCar"), 4);
  const Dump next(nextRace);
  EXPECT_EQ(next.Text("/stage"), "race");
  // Car 0 is the player's, so the choice of car 4 has not carried over.
  EXPECT_EQ(next.Number("/cameraCar"), 0);
}

TEST(RaceFlow, RaceOptionsKeepTheirValuesIntoTheNextRace) {
  const std::string nextRace = OutputPath("options-next-race.json");
  // R and W are each pressed once in the first race and not again, so values of 0 in the second
  // race must have survived the result and options screens.
  const auto run = RunScript(std::string(gametest::kSkipIntroduction) + gametest::StartRace(5000) +
                             Press(kRacing, "r") + Press(kRacing + 500, "w") +
                             Press(kRacing + 1000, "esc") + Press(kRacing + 3000, "space") +
                             gametest::StartRace(20000) + At(27000, "dump " + nextRace));
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  const Dump next(nextRace);
  EXPECT_EQ(next.Number("/settings/MirrorOption"), 0);
  EXPECT_EQ(next.Number("/settings/CarSlicesOption"), 0);
  // These two options were not touched and must still be 1, which shows that the keys changed
  // nothing else here.
  EXPECT_EQ(next.Number("/settings/RoadTextureOption"), 1);
  EXPECT_EQ(next.Number("/settings/SoundOption"), 1);
}

TEST(RaceFlow, CircuitSixRacesOnItsOwnMembers) {
  const std::string racing = OutputPath("circuit-6.json");
  // Mouse (600, 50) puts the hit point at (255, 59), in circuit 6's box.
  const std::string chooseSix = At(3000, "mouse 600 50 left") + At(3200, "mouse 600 50 none");
  const auto run = RunScript(std::string(gametest::kSkipIntroduction) +
                             gametest::StartRace(5000, chooseSix) + At(kRacing, "dump " + racing));
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  const Dump state(racing);
  EXPECT_EQ(state.Number("/settings/CircuitNumber"), 6);
  EXPECT_EQ(state.Text("/stage"), "race");
  // The counter is still 0 while the cars wait on the grid, so a positive value shows that the
  // race is under way on this circuit.
  EXPECT_GT(state.Number("/stepCounter"), 0);
}

TEST(RaceFlow, TheStartSequenceHoldsTheCarsAndPacingSetsTheFrameRate) {
  // Pacing 0: at most 21.6 frames a second; pacing 1 (mouse (480, 199): hit point (210, 190),
  // in the pacing box): at most 43.2. The virtual clock makes rendering take no time.
  struct Case {
    std::string Clicks;
    int MinFrames;
    int MaxFrames;
  };
  // The first case clicks nothing and keeps pacing 0. The bounds leave room for where the dumps
  // fall between frames: 21.6 frames a second gives 21 or 22, and 43.2 gives 43 or 44.
  const std::vector<Case> cases = {
      {"", 20, 22}, {At(3000, "mouse 480 199 left") + At(3050, "mouse 480 199 none"), 42, 44}};
  for (const Case& c : cases) {
    const std::string grid = OutputPath("grid.json");
    const std::string first = OutputPath("pacing-1.json");
    const std::string second = OutputPath("pacing-2.json");
    // The grid dump at 9200 ms falls after the race begins at 7050 ms but before the start
    // sequence ends. The other two are exactly one second apart, so their difference is a frame
    // rate.
    const auto run = RunScript(std::string(gametest::kSkipIntroduction) +
                               gametest::StartRace(5000, c.Clicks) + At(9200, "dump " + grid) +
                               At(kRacing, "dump " + first) + At(kRacing + 1000, "dump " + second));
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const Dump onGrid(grid);
    EXPECT_EQ(onGrid.Text("/stage"), "race");
    EXPECT_EQ(onGrid.Number("/stepCounter"), 0);
    // The cars stand 150 apart on the grid, from 14734 for car 0 to 16234 for car 10.
    for (int car = 0; car < 11; ++car) {
      EXPECT_EQ(onGrid.Number("/cars/" + std::to_string(car) + "/TrackPos"), 14734 + 150 * car);
    }
    // The counter wraps at 256, so the difference is taken modulo 256: from 250 to 15 gives (15 -
    // 250 + 256) % 256 = 21. This holds only while fewer than 256 frames fit between the dumps.
    const std::int64_t frames =
        (Dump(second).Number("/stepCounter") - Dump(first).Number("/stepCounter") + 256) % 256;
    EXPECT_GE(frames, c.MinFrames);
    EXPECT_LE(frames, c.MaxFrames);
  }
}

TEST(RaceFlow, TheLaptopsGearKeysShiftUpAndDownOnQwertyAndAzerty) {
  // E and D have the same place and legend on both layouts: set-1 12h and 20h, "e" and "d" in a
  // script, which names keys by their place.
  struct Layout {
    const char* Name;
    const char* Up;
    const char* Down;
  };
  for (const Layout& layout : {Layout{"QWERTY", "e", "d"}, Layout{"AZERTY", "0x12", "0x20"}}) {
    SCOPED_TRACE(layout.Name);
    std::vector<std::string> dumps;
    std::string script = std::string(gametest::kSkipIntroduction) + gametest::StartRace(5000) +
                         At(kRacing, "key up down");
    const char* presses[] = {layout.Up, layout.Up, layout.Down};
    for (int k = 0; k <= 3; ++k) {
      const int ms = kRacing + 1000 + 1000 * k;
      dumps.push_back(OutputPath(std::string("gear-") + layout.Name + std::to_string(k) + ".json"));
      script += At(ms, "dump " + dumps.back());
      if (k < 3) {
        script += Press(ms + 100, presses[k]);
      }
    }
    const auto run = RunScript(script);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::int64_t first = Dump(dumps[0]).Number("/cars/0/Gear");
    EXPECT_EQ(Dump(dumps[1]).Number("/cars/0/Gear"), first + 1);
    EXPECT_EQ(Dump(dumps[2]).Number("/cars/0/Gear"), first + 2);
    EXPECT_EQ(Dump(dumps[3]).Number("/cars/0/Gear"), first + 1);
  }
}

TEST(RaceFlow, AWholeRaceEndsByItselfWhenTheLastCarFinishes) {
  std::string script = std::string(gametest::kSkipIntroduction) + gametest::StartRace(5000) +
                       At(9000, "autopilot on");
  std::vector<std::string> dumps;
  // The finishing time is not known beforehand, so the stage is sampled every 20 seconds. After
  // the start the script presses no Space, so the result screen stays up for a later sample to
  // find.
  for (int ms = 60000; ms <= 900000; ms += 20000) {
    dumps.push_back(OutputPath("whole-race-" + std::to_string(ms) + ".json"));
    script += At(ms, "dump " + dumps.back());
  }
  // The race may outlast the 200000 ms close in RunScript, so this test sets its own close and a
  // time limit just beyond it.
  const auto run = gametest::RunGame(script + At(905000, "close"),
                                     gametest::DataArgument() + " --max-ms 910000");
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  bool sawResult = false;
  for (const std::string& path : dumps) {
    const Dump state(path);
    if (state.Text("/stage") != "result")
      continue;
    sawResult = true;
    std::vector<std::int64_t> ranks;
    for (std::size_t car = 0; car < state.Count("/cars"); ++car)
      ranks.push_back(state.Number("/cars/" + std::to_string(car) + "/Rank"));
    // The finishing order does not matter here. Sorted ranks of exactly 101 to 111 show that every
    // car finished and no place was given twice.
    std::sort(ranks.begin(), ranks.end());
    for (int place = 0; place < 11; ++place) {
      EXPECT_EQ(ranks[place], 101 + place);
    }
    // The first sample on the result screen is enough, and the later ones are not opened.
    break;
  }
  EXPECT_TRUE(sawResult) << "the race did not end by itself within 15 minutes";
}

}  // namespace
