// One step of the whole race, made once per rendered frame.
#pragma once

#include "platform/Image.h"
#include "platform/Pc.h"
#include "resources/Buffers.h"
#include "sim/ComputerDriver.h"
#include "state/CarRecord.h"
#include "state/GameState.h"

namespace sim {

// MoveCar for cars 0 to 10 in that order.
void MoveAllCars(state::CarTable& cars, const resources::TrackProfile& track);

// Advances the race by one step: moves every car, sets the controls for the next step,
// resolves contacts, redraws the map dots on `screen`, retunes the engine note and recomputes
// the places. Called by the race loop after the frame's view and its pacing wait.
void SimulationStep(state::GameState& state, state::CarTable& cars,
                    const resources::TrackProfile& track, const resources::MinimapPath& map,
                    platform::Pc& pc, platform::Image& screen, PlayerCarDriver playerCarDriver);

}  // namespace sim
