// The ringroad-data program itself: its exit codes and lines for build, check, unpack and pack,
// and bad usage.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/resources/ArchiveFiles.h"
#include "tests/tools/archive/SampleMembers.h"
#include "tools/data/archive/ArchiveWriter.h"
#include "tools/data/archive/FileBytes.h"

namespace {

// Runs the data tool through the shell as a user would and judges it by its exit code, its two
// output streams and the files it leaves. Each run sends stdout and stderr to scratch files and
// collects them here once the process has ended; an exit code of -1 means that it did not exit
// normally. The tests expect 0 for success, 1 for an archive with problems and 2 for bad usage.
struct ToolRun {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

// Returns the whole file, or an empty string if it cannot be opened, so a missing file looks the
// same as an empty one.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Names a temporary path after the running test, so different tests do not share files. The same
// suffix gives the same path again within a test, which lets callers ask for it twice instead of
// keeping it. It must be called from inside a test, as current_test_info is null elsewhere.
std::filesystem::path Scratch(const std::string& suffix) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::filesystem::path(::testing::TempDir()) /
         (std::string("DataTool.") + test->name() + suffix);
}

ToolRun RunTool(const std::string& arguments) {
  const std::filesystem::path out = Scratch(".stdout");
  const std::filesystem::path err = Scratch(".stderr");
  const std::string command = "timeout 20 " + std::string(RINGROAD_DATA_TOOL) + " " + arguments +
                              " >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  ToolRun run;
  run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = Slurp(out);
  run.Err = Slurp(err);
  return run;
}

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1.
std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(DataTool, BadUsageIsOneLineAndExitCode2) {
  for (const char* arguments : {"", "frobnicate", "check", "unpack onlyone", "build"}) {
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.ExitCode, 2) << arguments;
    EXPECT_EQ(Lines(run.Err), 1u) << arguments << ": " << run.Err;
  }
}

TEST(DataTool, BuildReportsWhatIsNotMadeYetAndCheckAgrees) {
  const std::filesystem::path archive = Scratch(".Data.Dat");
  const ToolRun build = RunTool("build " + archive.string() + " --sources " +
                                std::string(RINGROAD_SOURCE_DIR) + "/data");
  // Members that are not made yet do not fail a build: it still exits with 0 and writes the
  // archive, and names them on stderr.
  ASSERT_EQ(build.ExitCode, 0) << build.Err;
  ASSERT_TRUE(std::filesystem::exists(archive));
  std::istringstream missing(build.Err);
  for (std::string line; std::getline(missing, line);) {
    EXPECT_NE(line.find(": not made yet"), std::string::npos) << line;
  }

  const ToolRun check = RunTool("check " + archive.string());
  // The expectation follows what the build said, so the test holds both while members are missing
  // and once none are: silence from the build demands 0 from check, anything else demands 1 and as
  // many lines.
  EXPECT_EQ(check.ExitCode, build.Err.empty() ? 0 : 1) << check.Err;
  EXPECT_EQ(Lines(check.Err), Lines(build.Err)) << check.Err;
}

TEST(DataTool, BuildListsCircuitsAndMembersOnlyWhenVerbose) {
  const std::filesystem::path archive = Scratch(".Data.Dat");
  const std::string build =
      "build " + archive.string() + " --sources " + std::string(RINGROAD_SOURCE_DIR) + "/data";
  const ToolRun quiet = RunTool(build);
  EXPECT_EQ(quiet.ExitCode, 0) << quiet.Err;
  EXPECT_EQ(quiet.Out, "");
  const ToolRun verbose = RunTool(build + " --verbose");
  EXPECT_EQ(verbose.ExitCode, 0) << verbose.Err;
  // The leading line breaks tie the member names to the start of a line, so a name in the middle
  // of another line does not count.
  for (const char* line : {"circuit 1 \"", "\nKELTAC1.DAT ", "\nSPRITES6.PCX "}) {
    EXPECT_NE(verbose.Out.find(line), std::string::npos) << line << " in\n" << verbose.Out;
  }
  std::filesystem::remove(archive);
}

TEST(DataTool, PackOfAnUnpackOfTheBuiltArchiveIsTheSameFile) {
  const std::filesystem::path folder = Scratch(".unpacked");
  // Clears what an earlier run unpacked, so the folder that gets packed holds only files from this
  // archive.
  std::filesystem::remove_all(folder);
  const std::filesystem::path repacked = Scratch(".repacked.Data.Dat");
  ASSERT_EQ(RunTool("unpack " + std::string(RINGROAD_BUILT_DATA) + " " + folder.string()).ExitCode,
            0);
  ASSERT_EQ(RunTool("pack " + folder.string() + " " + repacked.string()).ExitCode, 0);
  // Whole files are compared, so the order of the members has to survive the trip through the
  // folder as well as their bytes.
  EXPECT_EQ(tools::data::archive::ReadFileBytes(repacked),
            tools::data::archive::ReadFileBytes(RINGROAD_BUILT_DATA));
}

// What the tool reads is a regular file within a cap that fits its kind: an archive, a member or
// a picture that is an endless device, a FIFO or a folder stops it at once with one line.
TEST(DataTool, ReadsOnlyRegularFilesWithinTheirCaps) {
  namespace fs = std::filesystem;
  const fs::path folder = Scratch(".unpacked");
  const fs::path fifo = Scratch(".fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path member = folder / "KELTAC1.DAT";
  const fs::path picture = folder / "OPTIONS.png";
  struct Case {
    const char* What;
    std::function<void()> Make;
    std::string Arguments;
    std::string Says;
  };
  const Case cases[] = {
      {"a member linked to /dev/zero",
       [&] {
         fs::remove(member);
         fs::create_symlink("/dev/zero", member);
       },
       "pack " + folder.string() + " " + Scratch(".out").string(),
       member.string() + ": not a regular file"},
      {"a member too large",
       [&] {
         fs::remove(member);
         std::ofstream(member).close();
         fs::resize_file(member, 2u << 20);
       },
       "pack " + folder.string() + " " + Scratch(".out").string(),
       member.string() + ": 2097152 bytes, more than an archive's member may hold"},
      {"a picture that is a FIFO",
       [&] {
         fs::remove(picture);
         fs::create_symlink(fifo, picture);
       },
       "pack " + folder.string() + " " + Scratch(".out").string(),
       picture.string() + ": not a regular file"},
      {"an archive that is a FIFO", [] {}, "check " + fifo.string(),
       fifo.string() + ": not a regular file"},
      {"an archive that is a folder", [] {},
       "unpack " + folder.string() + " " + Scratch(".again").string(),
       folder.string() + ": not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    fs::remove_all(folder);
    ASSERT_EQ(
        RunTool("unpack " + std::string(RINGROAD_BUILT_DATA) + " " + folder.string()).ExitCode, 0);
    c.Make();
    const ToolRun run = RunTool(c.Arguments);
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_EQ(Lines(run.Err), 1u) << run.Err;
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
  }
  EXPECT_FALSE(fs::exists(Scratch(".out")));
}

// Unpacking writes each member's own files: a second member of a name, or a member whose file
// another's picture would write (A.png beside the picture A.PCX), stops it before it writes.
TEST(DataTool, UnpackRefusesTwoMembersThatWouldShareAFile) {
  struct Case {
    const char* Extra;
    std::string Says;
  };
  const Case cases[] = {
      {"KELTAC1.DAT", "member KELTAC1.DAT: its file KELTAC1.DAT is member KELTAC1.DAT's already"},
      {"options.PNG", "member options.PNG: its file options.PNG is member OPTIONS.PCX's already"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Extra);
    tools::data::archive::MemberSet set = testdata::BuiltMemberSet();
    set.Members.push_back({c.Extra, {1, 2, 3}});
    const std::filesystem::path archive =
        testdata::WriteTestFile(tools::data::archive::WriteArchive(set.Members));
    const std::filesystem::path folder = Scratch(".unpacked");
    std::filesystem::remove_all(folder);
    const ToolRun run = RunTool("unpack " + archive.string() + " " + folder.string());
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "ringroad-data: " + archive.string() + ": " + c.Says + "\n");
    EXPECT_TRUE(!std::filesystem::exists(folder) || std::filesystem::is_empty(folder));
  }
}

// What build says names the file that is wrong and the reason, and shows no raw bytes of it.
TEST(DataTool, BuildNamesTheFileAndTheReasonInPrintableText) {
  const std::filesystem::path sources = Scratch(".sources");
  std::filesystem::create_directories(sources / "circuits");
  std::ofstream(sources / "circuits" / "1-raw.circuit")
      << std::string("\x1b[2J\x00\x07\xff circuit 1\n", 12);
  const ToolRun raw =
      RunTool("build " + Scratch(".Data.Dat").string() + " --sources " + sources.string());
  EXPECT_EQ(raw.ExitCode, 1);
  EXPECT_EQ(raw.Err.rfind("ringroad-data: " + (sources / "circuits" / "1-raw.circuit").string() +
                              ": unknown section '\\x1b[2J\\x00\\x07\\xff' at line 1\n",
                          0),
            0u)
      << raw.Err;

  const std::filesystem::path folder = Scratch(".folder");
  std::filesystem::create_directories(folder);
  const ToolRun intoFolder = RunTool("build " + folder.string() + " --sources " +
                                     std::string(RINGROAD_SOURCE_DIR) + "/data");
  EXPECT_EQ(intoFolder.ExitCode, 1);
  EXPECT_EQ(intoFolder.Err,
            "ringroad-data: " + folder.string() + ": cannot write: Is a directory\n");
}

TEST(DataTool, CheckListsEveryMemberWithItsSizeAndPassesAWholeArchive) {
  const std::filesystem::path archive = testdata::WriteTestFile(
      tools::data::archive::WriteArchive(testdata::BuiltMemberSet().Members));
  const ToolRun run = RunTool("check " + archive.string());
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  // The total includes the closing "fit to play" line checked below.
  EXPECT_EQ(Lines(run.Out), 42u);
  EXPECT_NE(run.Out.find("KELTAC6S.DAT 16384 bytes\n"), std::string::npos);
  EXPECT_NE(run.Out.find(archive.string() + ": fit to play\n"), std::string::npos);
}

TEST(DataTool, CheckFailsABrokenArchiveWithOneLinePerProblem) {
  tools::data::archive::MemberSet set = testdata::BuiltMemberSet();
  set.Members.erase(set.Members.begin() + 5);  // OPTIONS.PCX
  // The erase above moved the later members down by one, so this is index 13 of the full set.
  // Swapping the two steps would cut a different member short.
  set.Members[12].Bytes.resize(100);           // KELTAC1.DAT
  const std::filesystem::path archive =
      testdata::WriteTestFile(tools::data::archive::WriteArchive(set.Members));
  const ToolRun run = RunTool("check " + archive.string());
  EXPECT_EQ(run.ExitCode, 1);
  // The text is compared whole, which also fixes the order of the problems and rules out further
  // lines.
  EXPECT_EQ(run.Err, archive.string() + ": member OPTIONS.PCX: missing\n" + archive.string() +
                         ": member KELTAC1.DAT: 100 bytes, a track needs 16384\n");

  const ToolRun missing = RunTool("check " + Scratch(".absent").string());
  // An archive that cannot be opened counts as a failed check, not as bad usage, so the code is 1
  // and not 2.
  EXPECT_EQ(missing.ExitCode, 1);
  EXPECT_EQ(missing.Err,
            Scratch(".absent").string() + ": cannot open: No such file or directory\n");
}

}  // namespace
