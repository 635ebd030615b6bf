// Lays out an archive from its members: the 512-entry directory, then the members in entry order.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/data/pictures/Picture.h"

namespace tools::data::archive {

// Entry i names member i (its name zero-padded to twelve bytes) and holds the offset of its first
// byte; the entry after the last member holds the end of the file and an empty name. At most 511
// members, each named with 1 to 12 characters; throws std::runtime_error otherwise.
std::vector<std::uint8_t> WriteArchive(const std::vector<pictures::RawMember>& members);

}  // namespace tools::data::archive
