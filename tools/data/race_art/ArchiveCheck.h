// The race pictures' layout check applied to the circuits' members of an archive.
#pragma once

#include <string>
#include <vector>

#include "resources/Archive.h"

namespace tools::data::race_art {

// For every circuit 1..6 whose three race pictures and map path are in the archive: the
// problems `CheckRaceArt` finds in them, each line starting with the file's name.
std::vector<std::string> CheckArchiveRaceArt(resources::Archive& archive, const std::string& file);

}  // namespace tools::data::race_art
