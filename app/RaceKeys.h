// The in-race keys: five option toggles and the choice of the viewed car.
#pragma once

#include "platform/Pc.h"
#include "state/GameState.h"

namespace app {

// Reads the keys once at the top of every race frame. A toggle flips its option on the frame
// its key goes down; turning the mirror off clears its window, and the sound option switches
// the speaker at once. F1..F10 view car 1..10 (the first held wins), Space the player's car.
void HandleRaceKeys(state::GameState& state, platform::Pc& pc);

}  // namespace app
