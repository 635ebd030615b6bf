// The list of every member the game asks for.
#include "resources/MemberList.h"

namespace resources {

// Spells out the archive's member names from the shared templates, one circuit at a time, without
// touching the name table the running game loads by; the circuit number must be a single digit, as
// it becomes one character.
std::string CircuitMemberName(MemberId id, int circuitNumber) {
  std::string name(kMemberTemplates[static_cast<std::size_t>(id)].Name);
  if (const std::size_t place = name.find('?'); place != std::string::npos) {
    name[place] = static_cast<char>('0' + circuitNumber);
  }
  return name;
}

std::vector<GameMember> GameMembers() {
  std::vector<GameMember> members;
  for (int m = 0; m < kFixedMemberCount; ++m) {
    const auto id = static_cast<MemberId>(m);
    // The fixed templates hold no '?', so the 0 never shows in a name.
    members.push_back({CircuitMemberName(id, 0), id, kMemberTemplates[m].Kind, 0});
  }
  for (int circuit = 1; circuit <= kCircuitCount; ++circuit) {
    for (int m = kFixedMemberCount; m < kMemberIdCount; ++m) {
      const auto id = static_cast<MemberId>(m);
      members.push_back({CircuitMemberName(id, circuit), id, kMemberTemplates[m].Kind, circuit});
    }
  }
  return members;
}

}  // namespace resources
