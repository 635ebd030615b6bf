// Gathering the built members: the game's fixed entry order, the members not made yet, and what
// the build refuses.
#include <gtest/gtest.h>

#include <stdexcept>

#include "resources/MemberList.h"
#include "tests/tools/archive/SampleMembers.h"
#include "tools/data/archive/MemberSet.h"

namespace {

using tools::data::archive::GatherMembers;

// The tests hand GatherMembers circuits, pictures and raw members and compare the result with
// resources::GameMembers(), whose order decides the output's order whatever the order of the
// inputs. A member without bytes goes to Missing instead of Members, and an unknown or repeated
// name throws.
TEST(MemberSet, EveryMemberInTheGamesOrder) {
  const tools::data::archive::MemberSet set = testdata::SampleMemberSet();
  const std::vector<resources::GameMember> game = resources::GameMembers();
  ASSERT_EQ(set.Members.size(), game.size());
  for (std::size_t i = 0; i < game.size(); ++i) {
    EXPECT_EQ(set.Members[i].Name, game[i].Name);
  }
  EXPECT_TRUE(set.Missing.empty());
  EXPECT_EQ(set.Members.front().Name, "POLICE1.POL");
  EXPECT_EQ(set.Members[11].Name, "SPRITES1.PCX");
  EXPECT_EQ(set.Members.back().Name, "KELTADT6.PCX");
}

TEST(MemberSet, MembersNotMadeYetAreListedAndLeftOut) {
  std::vector<tools::data::circuits::CompiledCircuit> circuits = testdata::SampleCircuits();
  circuits.resize(2);
  // With its map cleared, circuit 2 still gives its track as KELTAC2.DAT, while KELTAC2S.DAT goes
  // to Missing. The font passed below with no bytes counts as missing too.
  circuits[1].Map.clear();
  const tools::data::archive::MemberSet set =
      GatherMembers(circuits, {testdata::SamplePicture("WIN.PCX", 1)}, {{"POLICE1.POL", {}}});

  std::vector<std::string> made;
  for (const auto& member : set.Members) {
    made.push_back(member.Name);
  }
  EXPECT_EQ(made,
            (std::vector<std::string>{"WIN.PCX", "KELTAC1.DAT", "KELTAC1S.DAT", "KELTAC2.DAT"}));
  EXPECT_EQ(set.Missing.size(), resources::GameMembers().size() - 4);
  EXPECT_EQ(set.Missing.front(), "POLICE1.POL");
  EXPECT_EQ(set.Missing.back(), "KELTADT6.PCX");
}

TEST(MemberSet, RefusesUnknownAndTwiceMadeMembers) {
  EXPECT_THROW(GatherMembers({}, {testdata::SamplePicture("TITLE.PCX", 1)}, {}),
               std::runtime_error);
  // The name clashes across two inputs, a picture and a raw member, so the check has to cover both
  // together.
  EXPECT_THROW(GatherMembers({}, {testdata::SamplePicture("WIN.PCX", 1)}, {{"WIN.PCX", {1, 2, 3}}}),
               std::runtime_error);
}

}  // namespace
