// The fields of the game state that belong to the archive.
#pragma once

#include <cstdint>

namespace resources {

struct ArchiveFields {};

}  // namespace resources
