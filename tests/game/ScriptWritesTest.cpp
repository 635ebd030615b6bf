// A script or recording may come from anyone: its shots and dumps go only into the folder the
// command line names with --out. A line that would write anywhere else, or any shot or dump
// when no folder was named, stops the run before the game starts with one line naming it, and
// exit code 2; nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/game/RunGame.h"

namespace {

namespace fs = std::filesystem;

// Runs `script` from the folder `cwd` with `arguments` after the script's name.
gametest::GameRun RunIn(const fs::path& cwd, const std::string& script,
                        const std::string& arguments) {
  std::ofstream(cwd / "script.txt") << script;
  return gametest::RunCommand("cd " + cwd.string() + " && " + RINGROAD_GAME_BINARY +
                              " --headless --script script.txt " + gametest::DataArgument() +
                              " --max-ms 200 " + arguments);
}

TEST(ScriptWrites, AShotOrDumpOutsideTheNamedFolderIsRefusedBeforeTheGameStarts) {
  const fs::path home = gametest::TempPath("home");
  const fs::path out = home / "out";
  fs::create_directories(out);
  const std::string outside = (home / "victim").string();
  struct Case {
    const char* What;
    std::string Line;
    std::string Arguments;
    std::string Says;
  };
  const Case cases[] = {
      {"no folder named", "dump state.json", "",
       "script.txt:2: 'dump state.json' writes a file, and no folder was named for it"},
      {"climbing out", "dump ../victim", "--out out",
       "script.txt:2: 'dump ../victim' climbs out of its folder with '..'"},
      {"climbing out further in", "shot pictures/../../victim", "--out out",
       "script.txt:2: 'shot pictures/../../victim' climbs out"},
      {"an absolute path elsewhere", "dump " + outside, "--out out",
       "script.txt:2: 'dump " + outside + "' is outside the folder named for it, " +
           fs::absolute(out).string()},
      {"an absolute path without a folder", "shot " + outside, "",
       "script.txt:2: 'shot " + outside + "' writes a file, and no folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const gametest::GameRun run = RunIn(home, "at 0 close\nat 100 " + c.Line + "\n", c.Arguments);
    EXPECT_EQ(run.ExitCode, 2) << run.Output;
    ASSERT_EQ(gametest::Lines(run.Output).size(), 1u) << run.Output;
    EXPECT_EQ(run.Output.rfind("ringroad: " + c.Says, 0), 0u) << run.Output;
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(home / "state.json"));
  }
}

TEST(ScriptWrites, ShotsAndDumpsGoIntoTheFolderNamed) {
  const fs::path home = gametest::TempPath("home");
  const fs::path out = home / "out";
  fs::create_directories(out / "pictures");
  const std::string inside = (out / "inside.json").string();
  const gametest::GameRun run =
      RunIn(home,
            "at 10 dump state.json\nat 10 shot pictures/first.png\nat 10 dump " + inside +
                "\nat 20 close\n",
            "--out out");
  EXPECT_EQ(run.ExitCode, 0) << run.Output;
  EXPECT_TRUE(fs::exists(out / "state.json"));
  EXPECT_TRUE(fs::exists(out / "pictures/first.png"));
  EXPECT_TRUE(fs::exists(inside));
  EXPECT_FALSE(fs::exists(home / "state.json"));

  const gametest::GameRun notAFolder = RunIn(home, "at 20 close\n", "--out script.txt");
  EXPECT_EQ(notAFolder.ExitCode, 2) << notAFolder.Output;
  EXPECT_EQ(gametest::Lines(notAFolder.Output).size(), 1u) << notAFolder.Output;
}

}  // namespace
