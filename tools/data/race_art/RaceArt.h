// The race pictures of one circuit in its theme, and the game's font.
#pragma once

#include <vector>

#include "tools/data/circuits/Circuit.h"
#include "tools/data/pictures/Picture.h"

namespace tools::data::race_art {

// "SPRITES?.PCX", "MAPPING?.PCX" and "KELTADT?.PCX" of the circuit, with its digit in the name.
std::vector<pictures::PictureMember> DrawRaceArt(const circuits::CompiledCircuit& circuit);

// "POLICE1.POL".
pictures::RawMember DrawFont();

}  // namespace tools::data::race_art
