// Every member the game will ever ask for, each circuit's names spelled with its digit: the one
// list that the start-up check, the data compiler and its validator share.
#pragma once

#include <string>
#include <vector>

#include "resources/ArchiveFields.h"

namespace resources {

struct GameMember {
  std::string Name;  // as the game asks for it, digit written in ("KELTAC4.DAT")
  MemberId Id;
  MemberKind Kind;
  int Circuit;  // 1..6 for the per-circuit members, 0 for the others
};

// The member's name for the circuit: the template with its '?' replaced by the digit (the
// fixed names are returned as they are).
std::string CircuitMemberName(MemberId id, int circuitNumber);

// The fixed members in table order, then for circuits 1 to 6 their five members in table order:
// the order the data compiler stores them in.
std::vector<GameMember> GameMembers();

}  // namespace resources
