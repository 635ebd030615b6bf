// `ringroad-data check` applies the race pictures' layout rules to the archive's members.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/data/archive/ArchiveWriter.h"
#include "tools/data/archive/FileBytes.h"
#include "tools/data/archive/MemberSet.h"
#include "tools/data/archive/Validate.h"
#include "tools/data/pictures/PcxWriter.h"

namespace {

// Puts every problem in one string, a newline after each, so one find searches them all and a
// failed check can print them. No problems give an empty string, where no name is found.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) {
    all += line + "\n";
  }
  return all;
}

// The same member set is archived twice, whole and then with one picture changed. The first half
// searches for three name stems without a circuit digit, so a problem naming such a picture of any
// circuit fails it, while problems about other members are let through.
TEST(RaceArtArchiveCheck, AFitArchiveHasNoLayoutProblemsAndABrokenDashboardIsReported) {
  tools::data::archive::MemberSet set =
      tools::data::archive::MakeMembers(std::string(RINGROAD_SOURCE_DIR) + "/data");
  const std::filesystem::path fit = std::filesystem::path(testing::TempDir()) / "race-art-fit.dat";
  tools::data::archive::WriteFileBytes(fit, tools::data::archive::WriteArchive(set.Members));
  const std::string fitProblems = Joined(tools::data::archive::ValidateArchive(fit).Problems);
  EXPECT_EQ(fitProblems.find("KELTADT"), std::string::npos) << fitProblems;
  EXPECT_EQ(fitProblems.find("SPRITES"), std::string::npos) << fitProblems;
  EXPECT_EQ(fitProblems.find("MAPPING"), std::string::npos) << fitProblems;

  // Circuit 3's dashboard loses a row: its picture decodes, but the race could not measure it.
  for (tools::data::pictures::RawMember& member : set.Members) {
    if (member.Name != "KELTADT3.PCX") {
      continue;
    }
    std::optional<tools::data::pictures::Picture> picture =
        tools::data::pictures::DecodePicture(member.Bytes);
    ASSERT_TRUE(picture.has_value());
    for (int x = 0; x < 320; ++x) {
      // Colour 0 counts as empty in the dashboard check. Row 170 starts at pixel 170 * 320 =
      // 54400.
      picture->Pixels[static_cast<std::size_t>(170 * 320 + x)] = 0;
    }
    // Assigned through the loop's reference under the same name, so the second archive keeps the
    // order and number of members and differs in this one alone.
    member = tools::data::pictures::EncodePictureMember({member.Name, *picture});
  }
  const std::filesystem::path broken =
      std::filesystem::path(testing::TempDir()) / "race-art-broken.dat";
  tools::data::archive::WriteFileBytes(broken, tools::data::archive::WriteArchive(set.Members));
  const std::string problems = Joined(tools::data::archive::ValidateArchive(broken).Problems);
  EXPECT_NE(problems.find("member KELTADT3.PCX: dashboard row 170 is empty"), std::string::npos)
      << problems;
}

}  // namespace
