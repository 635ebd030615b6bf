// The front-end pictures' check applied to the members of an archive.
#pragma once

#include <string>
#include <vector>

#include "resources/Archive.h"

namespace tools::data::frontend_art {

// When the archive holds all ten front-end pictures and each decodes: the problems
// `CheckFrontEndArt` finds in them as the game shows them, each line starting with the file's
// name. Missing or broken members are left to the start-up check.
std::vector<std::string> CheckArchiveFrontEndArt(resources::Archive& archive,
                                                 const std::string& file);

}  // namespace tools::data::frontend_art
