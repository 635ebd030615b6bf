// The start sequence in the mirror window: a zoom in on the mirror image, three start lights
// that change colour one by one, and the zoom back out.
#pragma once

#include "platform/Image.h"
#include "platform/Pc.h"
#include "state/GameState.h"

namespace app {

// Lasts at least 22 + 54 + 22 FrameTicks; the cars do not move meanwhile.
void StartSequence(state::GameState& state, platform::Pc& pc, const platform::Image& backBuffer);

}  // namespace app
