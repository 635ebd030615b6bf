// Finding and loading members: the prefix lookup, the member's length from the next entry, the
// 64000-byte limit, targets that keep what a load does not reach, and the circuit's digit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "resources/Archive.h"
#include "resources/ArchiveFields.h"
#include "tests/resources/ArchiveFiles.h"

namespace {

using testdata::Entry;

// Lays small archives out in memory, writes them to disk, opens them and compares what the
// resources calls return with the laid-out bytes. Offsets count from the start of the file, so the
// first possible member byte lies right after the directory. The table-driven cases cover a single
// load into a plain buffer. The tests after them cover lookup, opening and closing, and the name
// table, where the circuit digit has to be set before names are used to load.
constexpr std::uint32_t kFirst = resources::kDirectoryBytes;
// Fills the target before a load, so that a byte the load did not write can be told from a
// delivered one.
constexpr std::uint8_t kUntouched = 0xAA;

struct LoadCase {
  const char* Behaviour;
  // An entry with an empty name serves as an end mark: its offset closes the member before it.
  std::vector<Entry> Entries;
  // Size of the whole file, directory included. It may be smaller than the offsets claim, which is
  // how the truncated layouts are made.
  std::size_t FileBytes;
  const char* Name;
  std::size_t TargetBytes;
  // Must not exceed TargetBytes, because the test indexes the target up to this count and starts
  // an iterator there.
  std::size_t Delivered;       // bytes the load delivers
  // Has no effect when Delivered is 0, as no byte is then compared.
  std::uint32_t FromOffset;    // the file offset they start at
  std::size_t FirstEntry = 0;  // where the entries start in the directory
};

class LoadMemberCase : public ::testing::TestWithParam<LoadCase> {};

// The expected bytes come from the same vector that was written to disk, so the comparison needs
// no second copy of the fill pattern.
TEST_P(LoadMemberCase, DeliversTheMembersBytesAndLeavesTheRest) {
  const LoadCase& c = GetParam();
  const std::vector<std::uint8_t> file =
      testdata::LayOutArchive(c.Entries, c.FileBytes, c.FirstEntry);
  resources::Archive archive = testdata::OpenTestArchive(file);
  std::vector<std::uint8_t> target(c.TargetBytes, kUntouched);

  EXPECT_EQ(resources::LoadMember(archive, c.Name, target), c.Delivered);
  for (std::size_t i = 0; i < c.Delivered; ++i) {
    ASSERT_EQ(target[i], file[c.FromOffset + i]) << "byte " << i;
  }
  // Covers the tail from Delivered to the end of the target; with Delivered 0 that is the whole
  // buffer.
  EXPECT_TRUE(std::all_of(target.begin() + static_cast<std::ptrdiff_t>(c.Delivered), target.end(),
                          [](std::uint8_t b) { return b == kUntouched; }));
}

// A length is the next entry's offset minus the member's own: KELTADT4.PCX runs from 100 to 250,
// so 150 bytes arrive. The lookup takes the first entry that begins with the wanted name, so
// PRO1.PCX gets the 40 bytes of PRO1.PCXZ. Slot 511 is the directory's last and has no next entry,
// so the file end closes that member. The smallest of member length, target size, 64000 and bytes
// left in the file decides the count: 17008 claimed with 9000 present gives 9000.
INSTANTIATE_TEST_SUITE_P(
    Archive, LoadMemberCase,
    ::testing::Values(
        LoadCase{"TwelveCharacterNameFillsItsField",
                 {{"SPRITES1.PCX", kFirst}, {"KELTADT4.PCX", kFirst + 100}, {"", kFirst + 250}},
                 kFirst + 250,
                 "KELTADT4.PCX",
                 64000,
                 150,
                 kFirst + 100},
        LoadCase{"ShorterNameMatchesAnEarlierLongerEntry",
                 {{"PRO1.PCXZ", kFirst}, {"PRO1.PCX", kFirst + 40}, {"", kFirst + 90}},
                 kFirst + 90,
                 "PRO1.PCX",
                 64000,
                 40,
                 kFirst},
        LoadCase{"LastMemberWhoseNextEntryHoldsZeroEndsAtTheFileEnd",
                 {{"A.DAT", kFirst}, {"B.DAT", kFirst + 10}, {"", 0}},
                 kFirst + 5010,
                 "B.DAT",
                 64000,
                 5000,
                 kFirst + 10},
        LoadCase{"MemberOfMoreThan64000BytesIsCutTo64000",
                 {{"BIG.PCX", kFirst}, {"", kFirst + 70000}},
                 kFirst + 70000,
                 "BIG.PCX",
                 65536,
                 64000,
                 kFirst},
        LoadCase{"MemberOfExactly64000BytesIsWhole",
                 {{"BIG.PCX", kFirst}, {"", kFirst + 64000}},
                 kFirst + 64000,
                 "BIG.PCX",
                 65536,
                 64000,
                 kFirst},
        LoadCase{"ZeroLengthMemberLeavesTheTargetUntouched",
                 {{"EMPTY.DAT", kFirst}, {"NEXT.DAT", kFirst}, {"", kFirst + 30}},
                 kFirst + 30,
                 "EMPTY.DAT",
                 100,
                 0,
                 kFirst},
        LoadCase{"NameNotInTheDirectoryDeliversNothing",
                 {{"A.DAT", kFirst}, {"", kFirst + 30}},
                 kFirst + 30,
                 "WIN.PCX",
                 100,
                 0,
                 kFirst},
        LoadCase{"MemberLongerThanItsBufferIsCutToTheBuffer",
                 {{"KELTAC1.DAT", kFirst}, {"", kFirst + 20000}},
                 kFirst + 20000,
                 "KELTAC1.DAT",
                 resources::kTrackProfileBytes,
                 resources::kTrackProfileBytes,
                 kFirst},
        LoadCase{"MemberCutShortByTheFileEndDeliversWhatTheFileHolds",
                 {{"KELTAC1.DAT", kFirst}, {"", kFirst + 17008}},
                 kFirst + 9000,
                 "KELTAC1.DAT",
                 resources::kTrackProfileBytes,
                 9000,
                 kFirst},
        LoadCase{"MemberStartingPastTheFileEndDeliversNothing",
                 {{"WIN.PCX", kFirst + 90000}, {"", kFirst + 95000}},
                 kFirst + 100,
                 "WIN.PCX",
                 64000,
                 0,
                 kFirst},
        LoadCase{"EntryOfTheLastDirectorySlotReadsToTheFileEnd",
                 {{"LAST.DAT", kFirst}},
                 kFirst + 300,
                 "LAST.DAT",
                 64000,
                 300,
                 kFirst,
                 511}),
    [](const ::testing::TestParamInfo<LoadCase>& testCase) { return testCase.param.Behaviour; });

// The thirteen-character name agrees with the entry in all twelve characters the field can hold,
// so a lookup that cut the name to the field's width would wrongly find it.
TEST(Archive, NameLongerThanTheFieldMatchesNothing) {
  resources::Archive archive = testdata::OpenTestArchive(
      testdata::LayOutArchive({{"SPRITES1.PCX", kFirst}, {"", kFirst + 10}}, kFirst + 10));
  EXPECT_FALSE(resources::FindMember(archive, "SPRITES1.PCXX"));
  EXPECT_TRUE(resources::FindMember(archive, "SPRITES1.PCX"));
}

TEST(Archive, OpenFailureIsOneLineWithThePathAndTheReason) {
  resources::Archive archive;
  const std::filesystem::path missing =
      std::filesystem::path(::testing::TempDir()) / "no-such-folder" / "Data.Dat";
  EXPECT_EQ(resources::OpenArchive(archive, missing),
            missing.string() + ": cannot open: No such file or directory");
  EXPECT_FALSE(archive.ArchiveHandle);

  const std::string folder = resources::OpenArchive(archive, ::testing::TempDir());
  EXPECT_EQ(folder.rfind(::testing::TempDir(), 0), 0u) << folder;
  EXPECT_NE(folder.find(": not a regular file"), std::string::npos) << folder;
  EXPECT_EQ(folder.find('\n'), std::string::npos);
}

TEST(Archive, CloseArchiveLetsGoOfTheFile) {
  resources::Archive archive = testdata::OpenTestArchive(
      testdata::LayOutArchive({{"A.DAT", kFirst}, {"", kFirst + 10}}, kFirst + 10));
  resources::CloseArchive(archive);
  EXPECT_FALSE(archive.ArchiveHandle);
  // As large as the member, so a load that still reached the file would return 10 instead of 0.
  std::array<std::uint8_t, 10> target{};
  EXPECT_EQ(resources::LoadMember(archive, "A.DAT", target), 0u);
}

TEST(MemberNameTable, CircuitDigitIsWrittenIntoTheFivePerCircuitNames) {
  resources::ArchiveFields fields;
  EXPECT_EQ(resources::MemberNameOf(fields, resources::MemberId::Sprites), "SPRITES?.PCX");

  resources::SetCircuitDigit(fields, 3);
  EXPECT_EQ(resources::MemberNameOf(fields, resources::MemberId::Sprites), "SPRITES3.PCX");
  // By now the name holds 3 and no question mark, so the digit must be replaced by its place in
  // the name, not by looking for the mark.
  resources::SetCircuitDigit(fields, 1);
  EXPECT_EQ(resources::MemberNameOf(fields, resources::MemberId::Sprites), "SPRITES1.PCX");

  // The digit's place differs between names: KELTAC4S.DAT has a letter after it. The 1 in
  // POLICE1.POL is part of a fixed name and must survive.
  resources::SetCircuitDigit(fields, 4);
  using resources::MemberId;
  EXPECT_EQ(resources::MemberNameOf(fields, MemberId::Mapping), "MAPPING4.PCX");
  EXPECT_EQ(resources::MemberNameOf(fields, MemberId::Track), "KELTAC4.DAT");
  EXPECT_EQ(resources::MemberNameOf(fields, MemberId::Map), "KELTAC4S.DAT");
  EXPECT_EQ(resources::MemberNameOf(fields, MemberId::Dashboard), "KELTADT4.PCX");
  EXPECT_EQ(resources::MemberNameOf(fields, MemberId::Font), "POLICE1.POL");
  EXPECT_EQ(resources::MemberNameOf(fields, MemberId::PresFond), "PRESFOND.PCX");
}

// Members are 100 bytes apart, and those of circuit 1 come first, so a load that ignored the digit
// would deliver bytes from the wrong offset.
TEST(MemberNameTable, RawLoadsFollowTheCircuitDigit) {
  const std::vector<std::uint8_t> file = testdata::LayOutArchive({{"KELTAC1.DAT", kFirst},
                                                                  {"KELTAC1S.DAT", kFirst + 100},
                                                                  {"KELTAC3.DAT", kFirst + 200},
                                                                  {"KELTAC3S.DAT", kFirst + 300},
                                                                  {"POLICE1.POL", kFirst + 400},
                                                                  {"", kFirst + 500}},
                                                                 kFirst + 500);
  resources::Archive archive = testdata::OpenTestArchive(file);
  resources::ArchiveFields fields;
  resources::SetCircuitDigit(fields, 3);
  resources::TrackProfile track{};
  resources::MinimapPath map{};
  resources::FontBuffer font{};

  EXPECT_EQ(resources::LoadTrackProfile(archive, fields, track), 100u);
  EXPECT_EQ(track[0], file[kFirst + 200]);
  EXPECT_EQ(resources::LoadMinimapPath(archive, fields, map), 100u);
  EXPECT_EQ(map[0], file[kFirst + 300]);
  EXPECT_EQ(resources::LoadFont(archive, fields, font), 100u);
  // The last byte of the font member, at 400 + 99, shows that the load reached its end.
  EXPECT_EQ(font[99], file[kFirst + 499]);
}

}  // namespace
