// The archive writer: directory layout, members in entry order, the end entry, and what it
// refuses; the game's reader finds every member it wrote.
#include <gtest/gtest.h>

#include <stdexcept>

#include "resources/Archive.h"
#include "tests/resources/ArchiveFiles.h"
#include "tools/data/archive/ArchiveWriter.h"

namespace {

using tools::data::pictures::RawMember;

// The first test takes the archive apart by byte position: the first 8192 bytes hold 16-byte
// directory entries, each a 12-byte name and a 4-byte offset, and the members' bytes follow. The
// second sends forty members through WriteArchive and back through LoadMember, which holds writer
// and reader to one layout. The last tries the limits on names and count. OffsetAt shifts in the
// highest byte first, so the stored bytes 03 20 00 00 give 0x2003, or 8195.
std::uint32_t OffsetAt(const std::vector<std::uint8_t>& file, int entry) {
  std::uint32_t offset = 0;
  for (int i = 3; i >= 0; --i) {
    offset = offset << 8 | file[static_cast<std::size_t>(entry) * 16 + 12 + i];
  }
  return offset;
}

// The empty A.DAT takes no bytes, so it shares offset 8195 with the member after it. The
// 70000-byte member puts the end at 78195, more than 16 bits can hold.
TEST(ArchiveWriter, LaysOutTheDirectoryAndTheMembersInEntryOrder) {
  const std::vector<RawMember> members = {{"PRESFOND.PCX", {1, 2, 3}},
                                          {"A.DAT", {}},
                                          {"KELTAC1S.DAT", std::vector<std::uint8_t>(70000, 9)}};
  const std::vector<std::uint8_t> file = tools::data::archive::WriteArchive(members);

  ASSERT_EQ(file.size(), 8192u + 3 + 70000);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 12), "PRESFOND.PCX");
  EXPECT_EQ(std::string(file.begin() + 16, file.begin() + 28),
            std::string("A.DAT\0\0\0\0\0\0\0", 12));
  EXPECT_EQ(OffsetAt(file, 0), 8192u);
  EXPECT_EQ(OffsetAt(file, 1), 8195u);
  EXPECT_EQ(OffsetAt(file, 2), 8195u);
  // The entry after the last member: an empty name and the end of the file.
  EXPECT_EQ(std::string(file.begin() + 48, file.begin() + 60), std::string(12, '\0'));
  EXPECT_EQ(OffsetAt(file, 3), file.size());
  for (std::size_t at = 4 * 16; at < 8192; ++at) {
    ASSERT_EQ(file[at], 0) << at;
  }
  EXPECT_EQ(file[8192], 1);
  EXPECT_EQ(file[8194], 3);
  EXPECT_EQ(file[8195], 9);
}

TEST(ArchiveWriter, GameReaderFindsEveryMemberItWrote) {
  std::vector<RawMember> members;
  for (int i = 0; i < 40; ++i) {
    std::string name = "M";
    name += std::to_string(i);
    name += ".DAT";
    members.push_back({name, std::vector<std::uint8_t>(static_cast<std::size_t>(i * 37),
                                                       static_cast<std::uint8_t>(i))});
  }
  resources::Archive archive =
      testdata::OpenTestArchive(tools::data::archive::WriteArchive(members));
  for (const RawMember& member : members) {
    // The buffer is 10 bytes larger than the member, so the returned count has to be the member's
    // own size and not the buffer's.
    std::vector<std::uint8_t> target(member.Bytes.size() + 10, 0xEE);
    ASSERT_EQ(resources::LoadMember(archive, member.Name, target), member.Bytes.size())
        << member.Name;
    EXPECT_TRUE(std::equal(member.Bytes.begin(), member.Bytes.end(), target.begin()));
  }
}

TEST(ArchiveWriter, RefusesNamesThatDoNotFitAndMoreThan511Members) {
  EXPECT_THROW(tools::data::archive::WriteArchive({{"", {1}}}), std::runtime_error);
  EXPECT_THROW(tools::data::archive::WriteArchive({{"THIRTEEN.CHAR", {1}}}), std::runtime_error);
  // The 8192-byte directory has room for 512 entries and the end entry takes one, which leaves
  // 511. Repeated names are accepted here.
  EXPECT_NO_THROW(tools::data::archive::WriteArchive(std::vector<RawMember>(511, {"X", {}})));
  EXPECT_THROW(tools::data::archive::WriteArchive(std::vector<RawMember>(512, {"X", {}})),
               std::runtime_error);
}

}  // namespace
