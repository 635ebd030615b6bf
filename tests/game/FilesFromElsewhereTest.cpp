// Every file the game reads is a regular file within a cap that fits its kind: a settings file,
// a script, Data.Dat that is a folder, a FIFO, an endless device or too large stops the game
// with one line naming it and a non-zero exit code, at once: nothing blocks, nothing grows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/game/RunGame.h"

namespace {

namespace fs = std::filesystem;

TEST(FilesFromElsewhere, OnlyARegularFileWithinItsCapIsRead) {
  const fs::path folder = gametest::TempPath("");
  const fs::path fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path huge = folder / "huge";
  std::ofstream(huge).close();
  fs::resize_file(huge, 200u << 20);  // sparse: 200 MiB of nothing on the disk
  // The default settings file, ringroad/config.toml, made a folder.
  fs::create_directories(folder / "home/ringroad/config.toml");
  std::ofstream(folder / "script.txt") << "at 100 close\n";
  const std::string game =
      "XDG_CONFIG_HOME=" + folder.string() + "/home timeout 20 " + RINGROAD_GAME_BINARY;
  const std::string headless = game + " --headless " + gametest::DataArgument() + " --script ";
  const std::string settings = game + " --print-config --config ";
  struct Case {
    std::string Command;
    int ExitCode;
    std::string Says;
  };
  const Case cases[] = {
      {settings + "/dev/zero", 2, "/dev/zero: not a regular file (the settings file)"},
      {settings + fifo.string(), 2, fifo.string() + ": not a regular file"},
      {settings + folder.string(), 2, folder.string() + ": not a regular file"},
      {settings + huge.string(), 2,
       huge.string() + ": 209715200 bytes, more than a settings file may hold (1048576 bytes)"},
      {game + " --print-config", 2, folder.string() + "/home/ringroad/config.toml: not a regular"},
      {headless + "/dev/zero", 2, "cannot read script /dev/zero: not a regular file"},
      {headless + fifo.string(), 2, "cannot read script " + fifo.string() + ": not a regular"},
      {headless + folder.string(), 2, "cannot read script " + folder.string() + ": not a regular"},
      {headless + huge.string(), 2,
       "cannot read script " + huge.string() +
           ": 209715200 bytes, more than a script or recording may hold"},
      {headless.substr(0, headless.find(" --data")) + " --data " + fifo.string() +
           " --script script.txt",
       1, fifo.string() + ": not a regular file"},
      {headless.substr(0, headless.find(" --data")) + " --data /dev/zero --script script.txt", 1,
       "/dev/zero: not a regular file"},
      {headless.substr(0, headless.find(" --data")) + " --data " + huge.string() +
           " --script script.txt",
       1, huge.string() + ": 209715200 bytes, more than an archive may hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Command);
    const gametest::GameRun run =
        gametest::RunCommand("cd " + folder.string() + " && " + c.Command);
    EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Output;
    ASSERT_EQ(gametest::Lines(run.Output).size(), 1u) << run.Output;
    EXPECT_NE(run.Output.find(c.Says), std::string::npos) << run.Output;
  }
}

}  // namespace
