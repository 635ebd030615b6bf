// The fields of the game state that belong to the race simulation.
#pragma once

#include <cstdint>

namespace sim {

struct SimFields {};

}  // namespace sim
