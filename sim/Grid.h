// The starting grid: the eleven cars in two staggered rows just before the line.
#pragma once

#include "state/CarRecord.h"
#include "state/GameState.h"

namespace sim {

// Puts the eleven cars on the grid, the player's car last, views the player's car and marks the
// normal palette as the one in use. Called
// by the race set-up after the circuit is loaded, before the first view and map are drawn.
void InitGrid(state::GameState& state, state::CarTable& cars);

}  // namespace sim
