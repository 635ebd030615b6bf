// The front-end pictures' check on an archive: what the game would show, read back from the
// members, with each problem naming the file and the member.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/resources/ArchiveFiles.h"
#include "tools/data/archive/ArchiveWriter.h"
#include "tools/data/frontend_art/ArchiveCheck.h"
#include "tools/data/frontend_art/FrontEndArt.h"
#include "tools/data/pictures/PcxWriter.h"

namespace {

// Draws the front-end pictures, encodes them as archive members, writes them to a test file and
// runs the check on the archive opened from it, so the drawing, the coding and the reading back
// are all covered. CodedFrontEndArt() supplies the members, either as drawn or with one planted
// fault, and each test compares the complete list of problems.
std::vector<tools::data::pictures::RawMember> CodedFrontEndArt(bool lampOnInformationPage) {
  std::vector<tools::data::pictures::PictureMember> pictures =
      tools::data::frontend_art::DrawFrontEndArt({});
  std::vector<tools::data::pictures::RawMember> members;
  for (tools::data::pictures::PictureMember& picture : pictures) {
    if (lampOnInformationPage && picture.Name == "INFOS.PCX") {
      // Changed before encoding, so the fault has to survive the coding and be found in the
      // decoded picture.
      picture.Art.Pixels[platform::PixelOffset(100, 100)] = 250;
    }
    members.push_back(tools::data::pictures::EncodePictureMember(picture));
  }
  return members;
}

TEST(FrontEndArtArchive, FindsNothingWrongWithTheDrawnPictures) {
  resources::Archive archive;
  const std::filesystem::path path =
      testdata::WriteTestFile(tools::data::archive::WriteArchive(CodedFrontEndArt(false)));
  ASSERT_EQ(resources::OpenArchive(archive, path), "");
  EXPECT_EQ(tools::data::frontend_art::CheckArchiveFrontEndArt(archive, path.string()),
            std::vector<std::string>{});
}

// The whole list is compared: the single changed pixel must give exactly one line, prefixed with
// the path handed to the check.
TEST(FrontEndArtArchive, NamesTheFileAndTheMemberOfAProblem) {
  resources::Archive archive;
  const std::filesystem::path path =
      testdata::WriteTestFile(tools::data::archive::WriteArchive(CodedFrontEndArt(true)));
  ASSERT_EQ(resources::OpenArchive(archive, path), "");
  EXPECT_EQ(tools::data::frontend_art::CheckArchiveFrontEndArt(archive, path.string()),
            std::vector<std::string>{path.string() + ": member INFOS.PCX: uses lamp entry 250"});
}

// One member is dropped from the set made with the lamp fault, and the check must still report
// nothing: an absent picture is not its business.
TEST(FrontEndArtArchive, LeavesAMissingPictureToTheStartUpCheck) {
  std::vector<tools::data::pictures::RawMember> members = CodedFrontEndArt(true);
  members.pop_back();
  resources::Archive archive;
  const std::filesystem::path path =
      testdata::WriteTestFile(tools::data::archive::WriteArchive(members));
  ASSERT_EQ(resources::OpenArchive(archive, path), "");
  EXPECT_EQ(tools::data::frontend_art::CheckArchiveFrontEndArt(archive, path.string()),
            std::vector<std::string>{});
}

}  // namespace
