// The soak itself: a race that never ends is killed once its time in real seconds is up and
// counts as failed, with its script and command kept, so a hang never stalls the soak.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/game/RunGame.h"

namespace {

TEST(Soak, ARaceThatHangsIsKilledAndFails) {
  namespace fs = std::filesystem;
  const fs::path folder = gametest::TempPath("");
  const fs::path hanging = folder / "hanging-game";
  std::ofstream(hanging) << "#!/bin/sh\nexec sleep 60\n";
  fs::permissions(hanging, fs::perms::owner_all);
  const gametest::GameRun run = gametest::RunCommand(
      "timeout 30 python3 " + std::string(RINGROAD_SOURCE_DIR) +
      "/tests/soak/RandomRaces.py --game " + hanging.string() + " --data none --out " +
      (folder / "soak").string() + " --races 1 --timeout 1");
  EXPECT_EQ(run.ExitCode, 1) << run.Output;
  EXPECT_NE(run.Output.find("race 1 failed (still running after 1 s of real time (killed))"),
            std::string::npos)
      << run.Output;
  EXPECT_TRUE(fs::exists(folder / "soak" / "race-1.script.command"));
}

}  // namespace
