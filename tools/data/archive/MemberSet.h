// The members `ringroad-data build` makes from the project's sources, in the archive's entry
// order, and the ones not made yet.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/data/circuits/Circuit.h"
#include "tools/data/pictures/Picture.h"

namespace tools::data::archive {

struct MemberSet {
  // Coded and in entry order, ready for the archive writer.
  std::vector<pictures::RawMember> Members;
  std::vector<std::string> Missing;           // names of the game's members that nothing made
  std::vector<std::string> CircuitSummaries;  // one line per circuit compiled, for the report
};

// Gathers the pictures and raw members made (circuits, race art per circuit, font, front-end
// art) into the game's fixed entry order: the fixed members, then each circuit's five. Throws
// std::runtime_error for a member the game does not know, one made twice, an empty member, or
// a picture that does not compress into 64000 bytes.
MemberSet GatherMembers(const std::vector<circuits::CompiledCircuit>& circuits,
                        const std::vector<pictures::PictureMember>& pictures,
                        const std::vector<pictures::RawMember>& raw);

// Compiles the circuits under `sources`/circuits, draws all the art and gathers it.
MemberSet MakeMembers(const std::filesystem::path& sources);

}  // namespace tools::data::archive
