// A damaged Data.Dat: the game names the file and each member that is wrong, one line each, and
// exits with code 1 before anything is drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "tests/game/RunGame.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Damages a copy of the built archive in one way per case, runs the game on it and checks what it
// prints and how it exits. The damages edit the directory or the length of the byte vector through
// EntryOf, OffsetOf and SetOffset. The directory is 512 entries of 16 bytes, with the name first
// and a little-endian start offset in the last four bytes. The test body writes the damaged bytes
// to a temporary file, which must be complete before the game starts.
Bytes BuiltArchive() {
  std::ifstream in(RINGROAD_BUILT_DATA, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Compares only as many characters as the name has, so a prefix of a member's name would match
// too. The first match wins, and -1 means none.
int EntryOf(const Bytes& archive, const std::string& name) {
  for (int entry = 0; entry < 512; ++entry) {
    if (std::memcmp(&archive[static_cast<std::size_t>(entry * 16)], name.data(), name.size()) ==
        0) {
      return entry;
    }
  }
  return -1;
}

std::uint32_t OffsetOf(const Bytes& archive, int entry) {
  const auto at = static_cast<std::size_t>(entry * 16 + 12);
  // The top byte is widened before its shift because a byte promotes to int, where a value of 128
  // or more shifted by 24 would not fit.
  return archive[at] | archive[at + 1] << 8 | archive[at + 2] << 16 |
         static_cast<std::uint32_t>(archive[at + 3]) << 24;
}

void SetOffset(Bytes& archive, int entry, std::uint32_t offset) {
  for (int i = 0; i < 4; ++i) {
    archive[static_cast<std::size_t>(entry * 16 + 12 + i)] =
        static_cast<std::uint8_t>(offset >> (8 * i));
  }
}

// Name becomes part of both the test name and the temporary file names, so it must be unique and
// hold only letters and digits.
struct Damage {
  const char* Name;
  void (*Apply)(Bytes& archive);
  const char* Expected;  // a line the game must print, after "<file>: "
};

const std::vector<Damage> kDamages = {
    {"TruncatedDirectory", [](Bytes& a) { a.resize(5000); },
     "directory: 5000 bytes, a directory needs 8192"},
    {"TruncatedLastMember", [](Bytes& a) { a.erase(a.end() - 9000, a.end()); },
     "member KELTADT6.PCX: "},
    {"MissingMember",
     [](Bytes& a) {
       // Changing the first letter hides the member from a lookup by name while its offset and
       // data stay in place.
       const int entry = EntryOf(a, "KELTAC4.DAT");
       a[static_cast<std::size_t>(entry * 16)] = 'X';
     },
     "member KELTAC4.DAT: missing"},
    {"OffsetPastTheEnd", [](Bytes& a) { SetOffset(a, EntryOf(a, "WIN.PCX"), 0x7FFFFFF0u); },
     "member WIN.PCX: starts at byte 2147483632, past the end of the file"},
    {"PictureDataStopsEarly",
     [](Bytes& a) {
       const int entry = EntryOf(a, "OPTIONS.PCX");
       // Its member now ends 2000 bytes in: the pixel data stops long before 64000 pixels.
       SetOffset(a, entry + 1, OffsetOf(a, entry) + 2000);
     },
     "member OPTIONS.PCX: 2000 bytes, its pixel data stops after "},
};

class BadData : public ::testing::TestWithParam<Damage> {};

TEST_P(BadData, IsReportedOneLineAPieceAndTheGameExitsWithCode1) {
  Bytes archive = BuiltArchive();
  // An unreadable archive yields an empty vector, and the damages index the directory without
  // bounds checks, so the test must stop here.
  ASSERT_GT(archive.size(), 100000u);
  GetParam().Apply(archive);
  const auto path = gametest::TempPath(std::string(GetParam().Name) + ".Data.Dat");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the game opens it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(archive.data()),
             static_cast<std::streamsize>(archive.size()));
  const auto shot = gametest::TempPath(std::string(GetParam().Name) + ".png");
  const gametest::GameRun run =
      gametest::RunGame("at 0 shot " + shot.string() + "\n", "--data " + path.string());
  EXPECT_EQ(run.ExitCode, 1) << run.Output;
  const std::string prefix = path.string() + ": ";
  bool found = false;
  for (const std::string& line : gametest::Lines(run.Output)) {
    EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
    // Only the start of the line is compared, so Expected may stop before details such as a pixel
    // count.
    found = found || line.rfind(prefix + GetParam().Expected, 0) == 0;
  }
  EXPECT_TRUE(found) << run.Output;
  EXPECT_FALSE(std::filesystem::exists(shot)) << "something reached the screen";
  std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Archives, BadData, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& param) {
                           return std::string(param.param.Name);
                         });

TEST(BadData, AMissingArchiveIsOneLineWithThePathAndTheReason) {
  const auto path = gametest::TempPath("absent.Data.Dat");
  const gametest::GameRun run = gametest::RunGame("", "--data " + path.string());
  EXPECT_EQ(run.ExitCode, 1);
  // Comparing the whole output also rules out any second line.
  EXPECT_EQ(run.Output, path.string() + ": cannot open: No such file or directory\n");
}

}  // namespace
