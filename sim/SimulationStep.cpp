// One step of the whole race, made once per rendered frame.
#include "sim/SimulationStep.h"

#include "sim/CircuitMap.h"
#include "sim/Contacts.h"
#include "sim/Dynamics.h"
#include "sim/EngineSound.h"

namespace sim {

// Advances the race by one step in a fixed order, with the car table as the shared state: each
// phase works on what the earlier ones left in it.
void MoveAllCars(state::CarTable& cars, const resources::TrackProfile& track) {
  for (state::CarRecord& car : cars) {
    MoveCar(car, track);
  }
}

void SimulationStep(state::GameState& state, state::CarTable& cars,
                    const resources::TrackProfile& track, const resources::MinimapPath& map,
                    platform::Pc& pc, platform::Image& screen, PlayerCarDriver playerCarDriver) {
  ++state.StepCounter;
  // Runs before any car moves, because the old dots belong to the positions the cars still hold
  // here.
  EraseMapDots(state, cars, map, screen);
  MoveAllCars(cars, track);
  UpdateControls(state, cars, track, pc, playerCarDriver);
  ResolveContacts(cars);
  DrawMapDots(state, cars, map, screen);
  EngineSound(state, cars, pc);
  RankCars(cars);
}

}  // namespace sim
