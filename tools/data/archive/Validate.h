// `ringroad-data check`: the game's own start-up check of an archive, and more.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools::data::archive {

struct Validation {
  std::vector<std::string> Members;   // one line per member listed: name and size in bytes
  std::vector<std::string> Problems;  // one line per problem; none when the file is fit to play
};

// The start-up check, then: every picture decodes to exactly 64000 pixels (no run passes the
// end), every member the game asks for is the entry of that very name (not a longer name that
// the game's prefix lookup would find first), and the members lie in the file in entry order,
// after the directory.
Validation ValidateArchive(const std::filesystem::path& path);

}  // namespace tools::data::archive
