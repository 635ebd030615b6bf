// The fields of the game state that belong to the front-end screens.
#pragma once

#include <cstdint>

namespace frontend {

struct FrontendFields {};

}  // namespace frontend
