// The start-up check: a whole archive passes; each kind of broken archive gives its one line
// naming the file and the member.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/MemberList.h"
#include "resources/StartupCheck.h"
#include "tests/resources/ArchiveFiles.h"
#include "tools/data/archive/ArchiveWriter.h"
#include "tools/data/pictures/PcxWriter.h"

namespace {

using tools::data::pictures::RawMember;

std::vector<std::uint8_t> FlatPicture(std::uint8_t colour) {
  auto picture = std::make_unique<tools::data::pictures::Picture>();
  picture->Pixels.fill(colour);
  return tools::data::pictures::EncodePcx(*picture);
}

// Every member the game asks for, each long enough for its reader. Each picture is flat: a row
// is five runs of 63 and one of 5, 12 bytes; the member 128 + 2400 + 769 = 3297 bytes.
std::vector<RawMember> WholeMembers() {
  std::vector<RawMember> members;
  for (const resources::GameMember& member : resources::GameMembers()) {
    switch (member.Kind) {
      case resources::MemberKind::Picture:
        members.push_back({member.Name, FlatPicture(static_cast<std::uint8_t>(members.size()))});
        break;
      case resources::MemberKind::Track:
      case resources::MemberKind::Map:
        members.push_back({member.Name, std::vector<std::uint8_t>(17008, 1)});
        break;
      case resources::MemberKind::Font:
        members.push_back({member.Name, std::vector<std::uint8_t>(224 * 64, 2)});
        break;
    }
  }
  return members;
}

std::vector<std::uint8_t>& BytesOf(std::vector<RawMember>& members, const std::string& name) {
  for (RawMember& member : members) {
    if (member.Name == name) {
      return member.Bytes;
    }
  }
  throw std::logic_error("no member " + name);
}

int EntryOf(const std::vector<RawMember>& members, const std::string& name) {
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].Name == name) {
      return static_cast<int>(i);
    }
  }
  throw std::logic_error("no member " + name);
}

std::uint32_t OffsetAt(const std::vector<std::uint8_t>& file, int entry) {
  std::uint32_t offset = 0;
  for (int i = 3; i >= 0; --i) {
    offset = offset << 8 | file[static_cast<std::size_t>(entry) * 16 + 12 + i];
  }
  return offset;
}

void SetOffsetAt(std::vector<std::uint8_t>& file, int entry, std::uint32_t offset) {
  for (int i = 0; i < 4; ++i) {
    file[static_cast<std::size_t>(entry) * 16 + 12 + i] =
        static_cast<std::uint8_t>(offset >> (8 * i));
  }
}

struct BrokenCase {
  const char* Behaviour;
  std::function<void(std::vector<RawMember>&)> BreakMembers;  // before the archive is laid out
  std::function<void(std::vector<std::uint8_t>&, const std::vector<RawMember>&)> BreakFile;
  std::vector<std::string> Lines;
};

void NoChange(std::vector<RawMember>&) {}
void NoFileChange(std::vector<std::uint8_t>&, const std::vector<RawMember>&) {}

class BrokenArchive : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenArchive, GivesOneLinePerProblem) {
  const BrokenCase& c = GetParam();
  std::vector<RawMember> members = WholeMembers();
  c.BreakMembers(members);
  std::vector<std::uint8_t> file = tools::data::archive::WriteArchive(members);
  c.BreakFile(file, members);
  resources::Archive archive = testdata::OpenTestArchive(file);

  EXPECT_EQ(resources::CheckArchive(archive, "Data.Dat"), c.Lines);
}

INSTANTIATE_TEST_SUITE_P(
    StartupCheck, BrokenArchive,
    ::testing::Values(
        BrokenCase{"WholeArchiveIsFitToPlay", NoChange, NoFileChange, {}},
        BrokenCase{"TruncatedDirectory",
                   NoChange,
                   [](std::vector<std::uint8_t>& file, const std::vector<RawMember>&) {
                     file.resize(5000);
                   },
                   {"Data.Dat: directory: 5000 bytes, a directory needs 8192"}},
        BrokenCase{"MemberMissing",
                   [](std::vector<RawMember>& members) {
                     members.erase(members.begin() + EntryOf(members, "WIN.PCX"));
                   },
                   NoFileChange,
                   {"Data.Dat: member WIN.PCX: missing"}},
        BrokenCase{"PerCircuitMemberMissingForOneCircuit",
                   [](std::vector<RawMember>& members) {
                     members.erase(members.begin() + EntryOf(members, "KELTAC5S.DAT"));
                   },
                   NoFileChange,
                   {"Data.Dat: member KELTAC5S.DAT: missing"}},
        BrokenCase{"TrackCutShortByTheNextEntry",
                   NoChange,
                   [](std::vector<std::uint8_t>& file, const std::vector<RawMember>& members) {
                     const int entry = EntryOf(members, "KELTAC4.DAT");
                     SetOffsetAt(file, entry + 1, OffsetAt(file, entry) + 9000);
                   },
                   {"Data.Dat: member KELTAC4.DAT: 9000 bytes, a track needs 16384"}},
        BrokenCase{"TruncatedLastMember",
                   NoChange,
                   [](std::vector<std::uint8_t>& file, const std::vector<RawMember>& members) {
                     file.resize(OffsetAt(file, EntryOf(members, "KELTADT6.PCX")) + 700);
                   },
                   {"Data.Dat: member KELTADT6.PCX: 700 bytes, its pixel data stops after "
                    "15292 of 64000 pixels"}},
        BrokenCase{"OffsetPastTheEnd",
                   NoChange,
                   [](std::vector<std::uint8_t>& file, const std::vector<RawMember>& members) {
                     SetOffsetAt(file, EntryOf(members, "KELTAC2S.DAT"),
                                 static_cast<std::uint32_t>(file.size() + 1000));
                   },
                   {"Data.Dat: member KELTAC2S.DAT: starts at byte 319940, past the end of the "
                    "file (318940 bytes)"}},
        BrokenCase{"PictureWhoseDataStopsEarly",
                   [](std::vector<RawMember>& members) {
                     std::vector<std::uint8_t>& bytes = BytesOf(members, "PRO2.PCX");
                     bytes.resize(128 + 200);  // 100 runs: 16 rows of six, then four of 63
                   },
                   NoFileChange,
                   {"Data.Dat: member PRO2.PCX: 328 bytes, its pixel data stops after 5372 of "
                    "64000 pixels"}},
        BrokenCase{"PictureWithoutItsWholePalette",
                   [](std::vector<RawMember>& members) {
                     std::vector<std::uint8_t>& bytes = BytesOf(members, "MAPPING3.PCX");
                     bytes.resize(bytes.size() - 500);
                   },
                   NoFileChange,
                   {"Data.Dat: member MAPPING3.PCX: 2797 bytes, its marker and palette need "
                    "3297"}},
        BrokenCase{"FontWithTooFewGlyphsAndAShortMap",
                   [](std::vector<RawMember>& members) {
                     BytesOf(members, "POLICE1.POL").resize(3000);
                     BytesOf(members, "KELTAC1S.DAT").resize(16383);
                   },
                   NoFileChange,
                   {"Data.Dat: member POLICE1.POL: 3000 bytes, a font needs 3328",
                    "Data.Dat: member KELTAC1S.DAT: 16383 bytes, a map path needs 16384"}}),
    [](const ::testing::TestParamInfo<BrokenCase>& testCase) { return testCase.param.Behaviour; });

TEST(StartupCheck, NamesTheFileAsGiven) {
  std::vector<RawMember> members = WholeMembers();
  members.erase(members.begin());
  resources::Archive archive =
      testdata::OpenTestArchive(tools::data::archive::WriteArchive(members));
  EXPECT_EQ(resources::CheckArchive(archive, "races/Other.dat"),
            std::vector<std::string>{"races/Other.dat: member POLICE1.POL: missing"});
}

}  // namespace
