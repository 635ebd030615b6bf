// Unpacking an archive to PNGs and raw files and packing it again gives the same bytes; the
// validator passes what the build makes and names what is wrong with a broken archive.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "resources/Archive.h"
#include "tests/resources/ArchiveFiles.h"
#include "tests/tools/archive/SampleMembers.h"
#include "tests/tools/pictures/TestPng.h"
#include "tools/data/archive/ArchiveWriter.h"
#include "tools/data/archive/FileBytes.h"
#include "tools/data/archive/Unpack.h"
#include "tools/data/archive/Validate.h"
#include "tools/data/pictures/Png.h"

namespace {

namespace data = tools::data;

// The UnpackPack tests write an archive to a file, unpack it into a folder, change that folder in
// some cases, and pack it again to compare bytes or the error text. The Validate tests pass whole
// archive files to ValidateArchive and read its lists of problems and members. TestFolder gives
// each test a path named after it with nothing there yet; it asks for the running test, so it can
// be called only while one runs.
std::filesystem::path TestFolder(const std::string& suffix) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) /
      (std::string(test->test_suite_name()) + "." + test->name() + suffix);
  std::filesystem::remove_all(folder);
  return folder;
}

std::vector<std::uint8_t> SampleArchive() {
  return data::archive::WriteArchive(testdata::SampleMemberSet().Members);
}

TEST(UnpackPack, PackOfAnUnpackGivesTheSameArchiveByteForByte) {
  const std::vector<std::uint8_t> packed = SampleArchive();
  const std::filesystem::path file = testdata::WriteTestFile(packed);
  const std::filesystem::path folder = TestFolder(".unpacked");
  // The suffix is joined to the folder's name as text, so the new archive lies beside the folder
  // and not among the files being packed.
  const std::filesystem::path repacked = folder.string() + ".Data.Dat";

  data::archive::UnpackArchive(file, folder);
  data::archive::PackArchive(folder, repacked);

  EXPECT_EQ(data::archive::ReadFileBytes(repacked), packed);
}

TEST(UnpackPack, PicturesBecomePngsAndTheRacePicturesAlsoInTheRacePalette) {
  const std::filesystem::path folder = TestFolder(".unpacked");
  data::archive::UnpackArchive(testdata::WriteTestFile(SampleArchive()), folder);

  for (const char* name :
       {"PRESFOND.png", "WIN.png", "SPRITES1.png", "SPRITES1.game.png", "MAPPING6.game.png",
        "KELTADT3.game.png", "KELTAC2.DAT", "KELTAC2S.DAT", "POLICE1.POL", "members.txt"}) {
    EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  }
  // OPTIONS.PCX is not shown in the race, so it gets no second PNG in the race palette.
  EXPECT_FALSE(std::filesystem::exists(folder / "OPTIONS.game.png"));
  const data::pictures::Picture own =
      data::pictures::ReadPng(folder / "SPRITES2.png", "SPRITES2.PCX");
  const data::pictures::Picture race =
      data::pictures::ReadPng(folder / "SPRITES2.game.png", "SPRITES2.PCX");
  // Both PNGs hold the same palette indices; only the colours attached to them differ.
  EXPECT_EQ(own.Pixels, race.Pixels);
  // SPRITES2.PCX is the fourteenth picture in the game's order, drawn with seed 14.
  EXPECT_EQ(own.Colours, testdata::SamplePicture("SPRITES2.PCX", 14).Art.Colours);
  EXPECT_EQ(race.Colours[255], (std::array<std::uint8_t, 3>{63, 31, 0}));
}

TEST(UnpackPack, PackRefusesAPictureWithAColourOutsideItsPalette) {
  const std::filesystem::path folder = TestFolder(".unpacked");
  data::archive::UnpackArchive(testdata::WriteTestFile(SampleArchive()), folder);
  std::vector<std::uint8_t> rgb(64000 * 3, 0);
  // The byte index is 3 x (4 x 320 + 3) = 3849, the red value of that pixel. The palette written
  // with the image holds only black, so this red has no entry.
  rgb[3 * (4 * 320 + 3)] = 200;  // (3, 4)
  testdata::WriteTestPng(folder / "PRO2.png", 320, 200, 3, rgb, {{0, 0, 0}});
  try {
    data::archive::PackArchive(folder, folder.string() + ".Data.Dat");
    // FAIL records the failure and returns from the test, so the handler below sees only what
    // PackArchive throws.
    FAIL() << "packed a picture with a colour outside its palette";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "PRO2.PCX: pixel (3, 4) has a colour outside the picture's palette");
  }
}

TEST(UnpackPack, PackRefusesAMissingMemberFile) {
  const std::filesystem::path folder = TestFolder(".unpacked");
  data::archive::UnpackArchive(testdata::WriteTestFile(SampleArchive()), folder);
  // members.txt still lists this member, which makes its absence an error.
  std::filesystem::remove(folder / "KELTAC3S.DAT");
  try {
    data::archive::PackArchive(folder, folder.string() + ".Data.Dat");
    FAIL() << "packed without KELTAC3S.DAT";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "KELTAC3S.DAT: KELTAC3S.DAT is not in " + folder.string());
  }
}

TEST(UnpackPack, WithoutAMemberListTheGamesMembersFoundArePackedInTheGamesOrder) {
  const std::vector<std::uint8_t> packed = SampleArchive();
  const std::filesystem::path folder = TestFolder(".unpacked");
  data::archive::UnpackArchive(testdata::WriteTestFile(packed), folder);
  // Without the list, the order has to come from the game's own member order. The sample set was
  // gathered in that order, so the bytes still match.
  std::filesystem::remove(folder / "members.txt");
  data::archive::PackArchive(folder, folder.string() + ".Data.Dat");
  EXPECT_EQ(data::archive::ReadFileBytes(folder.string() + ".Data.Dat"), packed);
}

TEST(UnpackPack, UnpackRefusesAMemberNameThatLeavesTheFolder) {
  const std::filesystem::path folder = TestFolder(".unpacked");
  // The bad name comes second on purpose: WIN.DAT must not be written either, so the names have to
  // be checked before the first file is made.
  const std::filesystem::path file =
      testdata::WriteTestFile(data::archive::WriteArchive({{"WIN.DAT", {1}}, {"../ESCAPE", {2}}}));
  EXPECT_THROW(data::archive::UnpackArchive(file, folder), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(folder / "WIN.DAT"));
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "ESCAPE"));
}

TEST(Validate, BuiltArchiveIsFitToPlayAndEveryMemberIsListedWithItsSize) {
  const data::archive::Validation validation = data::archive::ValidateArchive(
      testdata::WriteTestFile(data::archive::WriteArchive(testdata::BuiltMemberSet().Members)));
  // The message is evaluated only when the check fails, and then the list has a first element.
  EXPECT_TRUE(validation.Problems.empty()) << validation.Problems.front();
  ASSERT_EQ(validation.Members.size(), 41u);
  // The 96 codes take 64 bytes each, 6144 in all.
  EXPECT_EQ(validation.Members[0], "POLICE1.POL 6144 bytes");  // glyphs for codes 32..127
  EXPECT_EQ(validation.Members[13], "KELTAC1.DAT 17008 bytes");
}

TEST(Validate, NamesWhatIsWrongBeyondTheStartUpCheck) {
  data::archive::MemberSet set = testdata::BuiltMemberSet();
  // A picture whose last run of 63 starts 10 pixels before its end.
  std::vector<std::uint8_t> overshoot(128, 0);
  // A byte of 0xC0 or more holds a run length in its low six bits, so 0xFF repeats the next byte
  // 63 times. These 1015 runs cover 63945 of the 64000 pixels.
  for (int run = 0; run < 1015; ++run) {
    overshoot.push_back(0xFF);
    overshoot.push_back(1);
  }
  // Values below 0xC0 stand for single pixels. These 45 bring the count to 63990, and the run of
  // 63 after them ends at 64053, 53 too far.
  for (int pixel = 0; pixel < 45; ++pixel) {
    overshoot.push_back(2);
  }
  overshoot.push_back(0xFF);
  overshoot.push_back(3);
  // The marker byte 0x0C and 768 bytes, 256 colours of three bytes, close the file as a PCX reader
  // expects.
  overshoot.push_back(0x0C);
  overshoot.resize(overshoot.size() + 768, 0);
  set.Members[1].Bytes = overshoot;  // PRESFOND.PCX
  // A longer name before PRO1.PCX that the game's prefix lookup would find first.
  set.Members[2].Name = "PRO1.PCXX";
  // This slot held PRO2.PCX, so renaming it also causes the "missing" problem expected below.
  set.Members[3].Name = "PRO1.PCX";
  std::vector<std::uint8_t> file = data::archive::WriteArchive(set.Members);
  // The offsets of entries 5 and 6 swapped: INFOS.PCX starts inside the member before it.
  std::swap_ranges(file.begin() + 5 * 16 + 12, file.begin() + 5 * 16 + 16,
                   file.begin() + 6 * 16 + 12);
  // Read after the swap, this is the offset that entry 6 now carries. Three bytes are enough while
  // the offset stays below 16 MiB.
  const std::uint32_t infosOffset = static_cast<std::uint32_t>(
      file[6 * 16 + 12] | file[6 * 16 + 13] << 8 | file[6 * 16 + 14] << 16);
  const std::filesystem::path path = testdata::WriteTestFile(file);

  const data::archive::Validation validation = data::archive::ValidateArchive(path);

  const std::string name = path.string();
  // The comparison covers order as well: the missing member first, then faults inside entries,
  // then the lookup clash.
  EXPECT_EQ(validation.Problems,
            (std::vector<std::string>{
                name + ": member PRO2.PCX: missing",
                name + ": member PRESFOND.PCX: its last run passes the picture's end by 53 pixels",
                name + ": member INFOS.PCX: starts at byte " + std::to_string(infosOffset) +
                    ", before the end of the member before it",
                name + ": member PRO1.PCX: the game would load entry 2 (PRO1.PCXX) in its place"}));
}

TEST(Validate, UnopenableFileIsOneProblem) {
  const data::archive::Validation validation = data::archive::ValidateArchive("/no/such/Data.Dat");
  EXPECT_EQ(validation.Problems,
            std::vector<std::string>{"/no/such/Data.Dat: cannot open: No such file or directory"});
}

}  // namespace
