// The game as `cmake --install` lays it out: every file in its place, the game playing from any
// folder with the data it finds itself, and the desktop's files passing their validators.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/game/RunGame.h"

namespace {

namespace fs = std::filesystem;

constexpr char kAppId[] = "io.github.ringroad.Ringroad";

// Space skips the introduction; the game's state is written down on the options screen, then
// the click at (100, 100) lands on its quit.
const std::string kQuitFromTheOptions =
    gametest::Press(500, "space") + gametest::At(4900, "dump state.json") +
    gametest::At(5000, "mouse 100 100 left") + gametest::At(5200, "mouse 100 100 none");

// A fresh installation under a temporary DESTDIR with the prefix /usr, removed afterwards.
class InstalledGame : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(root_);
    const gametest::GameRun install =
        gametest::RunCommand("DESTDIR=" + root_.string() + " " + RINGROAD_CMAKE + " --install " +
                             RINGROAD_BINARY_DIR + " --prefix /usr");
    ASSERT_EQ(install.ExitCode, 0) << install.Output;
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Installed(const std::string& path) const { return root_ / "usr" / path; }
  fs::path Elsewhere() const { return root_ / "elsewhere"; }

  // Runs the installed game headless from an empty folder of its own, with no --data.
  gametest::GameRun PlayFromElsewhere(const std::string& script) const {
    fs::create_directories(Elsewhere());
    std::ofstream(Elsewhere() / "script.txt") << script;
    return gametest::RunCommand("cd " + Elsewhere().string() + " && " +
                                Installed("bin/ringroad").string() +
                                " --headless --script script.txt --out .");
  }

 private:
  fs::path root_ = gametest::TempPath("destdir");
};

TEST_F(InstalledGame, PutsEveryFileInItsPlace) {
  std::vector<std::string> files = {
      "bin/ringroad",
      "bin/ringroad-data",
      "share/ringroad/Data.Dat",
      std::string("share/applications/") + kAppId + ".desktop",
      std::string("share/metainfo/") + kAppId + ".metainfo.xml",
      "share/man/man6/ringroad.6.gz",
      "share/man/man1/ringroad-data.1.gz",
      "share/doc/ringroad/copyright",
  };
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const std::string side = std::to_string(size);
    files.push_back("share/icons/hicolor/" + side + "x" + side + "/apps/" + kAppId + ".png");
  }
  for (const std::string& file : files) {
    EXPECT_TRUE(fs::is_regular_file(Installed(file))) << file;
  }
}

TEST_F(InstalledGame, PlaysFromAnotherFolderWithTheDataItFinds) {
  const gametest::GameRun run = PlayFromElsewhere(kQuitFromTheOptions);
  EXPECT_EQ(run.ExitCode, 0) << run.Output;
  const std::vector<std::string> lines = gametest::Lines(run.Output);
  ASSERT_EQ(lines.size(), 7u) << run.Output;
  EXPECT_NE(lines.front().find("Thank you for racing on Ringroad."), std::string::npos);
  std::ifstream dump(Elsewhere() / "state.json");
  const std::string state{std::istreambuf_iterator<char>(dump), {}};
  EXPECT_NE(state.find("\"stage\": \"options\""), std::string::npos) << state;
}

// A Data.Dat in the current folder comes before the one beside the game, and that before the
// installed one: with a file that is no archive at each place, the one the game complains of is
// the one it took; removing it shows the next.
TEST_F(InstalledGame, TakesTheFirstDataFileFoundHereThenBesideTheGameThenInstalled) {
  const std::vector<fs::path> places = {Elsewhere() / "Data.Dat", Installed("bin/Data.Dat")};
  for (const fs::path& place : places) {
    fs::create_directories(place.parent_path());
    std::ofstream(place) << "not an archive";
  }
  for (const fs::path& place : places) {
    const gametest::GameRun run = PlayFromElsewhere(kQuitFromTheOptions);
    EXPECT_EQ(run.ExitCode, 1) << place;
    EXPECT_NE(run.Output.find(place.string()), std::string::npos) << run.Output;
    fs::remove(place);
  }
}

TEST_F(InstalledGame, WithoutItsDataNamesEveryPlaceItLookedOnOneLine) {
  fs::remove(Installed("share/ringroad/Data.Dat"));
  const gametest::GameRun run = PlayFromElsewhere(kQuitFromTheOptions);
  EXPECT_EQ(run.ExitCode, 1);
  ASSERT_EQ(gametest::Lines(run.Output).size(), 1u) << run.Output;
  for (const fs::path& place : {fs::path("elsewhere/Data.Dat"), fs::path("usr/bin/Data.Dat"),
                                fs::path("usr/share/ringroad/Data.Dat")}) {
    EXPECT_NE(run.Output.find(place.string()), std::string::npos) << run.Output;
  }
}

TEST_F(InstalledGame, DesktopFilesAndManualPagesPassTheirChecks) {
  const std::vector<std::string> checks = {
      "desktop-file-validate " +
          Installed(std::string("share/applications/") + kAppId + ".desktop").string(),
      "appstreamcli validate --no-net " +
          Installed(std::string("share/metainfo/") + kAppId + ".metainfo.xml").string(),
  };
  for (const std::string& check : checks) {
    const gametest::GameRun run = gametest::RunCommand(check);
    EXPECT_EQ(run.ExitCode, 0) << check << "\n" << run.Output;
  }
  for (const std::string page : {"man6/ringroad.6.gz", "man1/ringroad-data.1.gz"}) {
    // man reports groff's complaints on standard error and still exits 0: none is allowed.
    const gametest::GameRun run =
        gametest::RunCommand("{ LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l " +
                             Installed("share/man/" + page).string() + " 2>&1 >/dev/null; }");
    EXPECT_EQ(run.ExitCode, 0) << page;
    EXPECT_EQ(run.Output, "") << page;
  }
}

}  // namespace
