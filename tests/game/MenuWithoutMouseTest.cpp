// The options screen worked without a mouse, headless: Enter or the pad's button 1 on start
// begins a race, and coming back from it the screen waits for a new click however long the
// button was held; a keyboard-only player chooses a circuit and quits. Clicks on the information
// box change the page once, a held button keeps turning it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/game/Dumps.h"

namespace {

using gametest::At;
using gametest::Dump;
using gametest::OutputPath;
using gametest::Press;

std::string Presses(int ms, const std::string& key, int count) {
  std::string script;
  for (int k = 0; k < count; ++k) {
    script += Press(ms + 40 * k, key, 20);
  }
  return script;
}

// Dumps taken every `stepMs` from `fromMs` to `toMs`, read back after the run.
struct Samples {
  Samples(std::string name, int fromMs, int toMs, int stepMs) {
    for (int ms = fromMs; ms <= toMs; ms += stepMs) {
      Paths.push_back(OutputPath(name + "-" + std::to_string(ms) + ".json"));
      Script += At(ms, "dump " + Paths.back());
    }
  }
  std::vector<Dump> Read() const { return {Paths.begin(), Paths.end()}; }
  std::vector<std::string> Paths;
  std::string Script;
};

// With the pointer where the mouse driver starts it, (320, 100), the hit point is on start.
// The race begins at 5050 ms and is left with Esc at 11000; Space leaves the result at 13000.
// The options screen is back by 14000.
std::string RaceAndBack(const std::string& startClick) {
  return std::string(gametest::kSkipIntroduction) + startClick + Press(5000, "space") +
         Press(11000, "esc") + Press(13000, "space");
}

TEST(MenuWithoutMouse, AfterARaceStartedByKeysOrPadTheOptionsScreenWaitsForANewClick) {
  struct Case {
    const char* Name;
    std::string StartClick;  // at 3000 ms, on start; held at least until the race is left
    std::string Release;
  };
  const Case cases[] = {
      {"Enter", At(3000, "key enter down"), At(3150, "key enter up")},
      {"Enter held across the race", At(3000, "key enter down"), At(15000, "key enter up")},
      {"pad button 1 held across the race", At(3000, "joy 0 0 b1"), At(15000, "joy 0 0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string racing = OutputPath("menu-racing.json");
    const Samples back("menu-back", 14000, 20000, 500);
    const auto run =
        gametest::RunGame(RaceAndBack(c.StartClick) + c.Release + At(8000, "dump " + racing) +
                              back.Script + At(20100, "close"),
                          gametest::DataArgument());
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(Dump(racing).Text("/stage"), "race");
    std::vector<std::string> stages;
    for (const Dump& dump : back.Read()) {
      stages.push_back(dump.Text("/stage"));
    }
    EXPECT_EQ(stages, std::vector<std::string>(back.Paths.size(), "options"))
        << "from 14000 ms, every 500 ms";
  }
}

TEST(MenuWithoutMouse, AKeyboardOnlyPlayerRacesChoosesAnotherCircuitAndQuits) {
  // From (320, 100): 30 steps right and 18 up put the mouse at (560, 28), hit point (240, 40)
  // in circuit 3; then 57 left and 16 down (104, 92), hit point (69, 95) on quit.
  const std::string chosen = OutputPath("menu-keys-chosen.json");
  const std::string script = RaceAndBack(Press(3000, "enter")) + Presses(15000, "right", 30) +
                             Presses(17000, "up", 18) + Press(18000, "enter") +
                             At(18500, "dump " + chosen) + Presses(19000, "left", 57) +
                             Presses(22000, "down", 16) + Press(23000, "enter");
  const auto run = gametest::RunGame(script, gametest::DataArgument() + " --max-ms 30000");
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  EXPECT_NE(run.Output.find("See you on the grid."), std::string::npos) << run.Output;
  const Dump state(chosen);
  EXPECT_EQ(state.Text("/stage"), "options");
  EXPECT_EQ(state.Number("/settings/CircuitNumber"), 3);
}

// How often InfoPageShown changed over the dumps.
int PageChanges(const std::vector<Dump>& dumps, std::int64_t& shown) {
  int changes = 0;
  for (const Dump& dump : dumps) {
    const std::int64_t now = dump.Number("/settings/InfoPageShown");
    changes += now != shown ? 1 : 0;
    shown = now;
  }
  return changes;
}

TEST(MenuWithoutMouse, AClickOnTheInformationBoxChangesThePageOnceAndAHeldOneKeepsTurningIt) {
  // The mouse at (0, 0): hit point (30, 15), in the first information box; Enter clicks there
  // too once the mouse was put there.
  struct Click {
    const char* By;
    int HoldMs;
    int MinChanges;
    int MaxChanges;
  };
  const Click clicks[] = {{"mouse", 50, 1, 1},   {"mouse", 150, 1, 1}, {"mouse", 300, 1, 1},
                          {"mouse", 2000, 4, 7}, {"Enter", 150, 1, 1}, {"Enter", 2000, 4, 7}};
  std::string script = gametest::kSkipIntroduction;
  std::vector<Samples> samples;
  int ms = 3000;
  for (const Click& click : clicks) {
    const bool mouse = std::string(click.By) == "mouse";
    script += mouse ? At(ms, "mouse 0 0 left") + At(ms + click.HoldMs, "mouse 0 0 none")
                    : Press(ms, "enter", click.HoldMs);
    samples.emplace_back("menu-info-" + std::string(click.By) + std::to_string(click.HoldMs),
                         ms - 10, ms + click.HoldMs + 900, 10);
    script += samples.back().Script;
    ms += click.HoldMs + 1500;
  }
  const auto run = gametest::RunGame(script + At(ms, "close"), gametest::DataArgument());
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  std::int64_t shown = 0;
  for (std::size_t k = 0; k < std::size(clicks); ++k) {
    const int changes = PageChanges(samples[k].Read(), shown);
    EXPECT_GE(changes, clicks[k].MinChanges)
        << clicks[k].By << " held " << clicks[k].HoldMs << " ms";
    EXPECT_LE(changes, clicks[k].MaxChanges)
        << clicks[k].By << " held " << clicks[k].HoldMs << " ms";
  }
}

}  // namespace
