// The computer drivers: each step a driver measures the coming bend, picks a line away from
// the car ahead and works the same wheel, pedal and gear requests as the player.
#pragma once

#include <cstdint>

#include "app/GameState.h"
#include "platform/Pc.h"
#include "resources/Buffers.h"
#include "sim/CarRecord.h"

namespace sim {

// Who works the controls of car 0: the player, or the computer driver (a test aid: car 0 is
// then driven as a computer car with its CarNumber 1).
enum class PlayerCarDriver : std::uint8_t { Player, Computer };

// One driver step for the car at `index`: sets its Steer, Pedal, GearRequest and AtLaneEdge
// from the track ahead and the positions of all cars. Works for car 0 as well.
void DriveComputerCar(const app::GameState& state, CarTable& cars, int index,
                      const resources::TrackProfile& track);

// The automatic gear request: up when the speed is high for the gear, down when low.
void ChooseGear(CarRecord& car);

// The controls of every car for the next step: car 0 first, then the computer cars 1 to 10.
void UpdateControls(const app::GameState& state, CarTable& cars,
                    const resources::TrackProfile& track, platform::Pc& pc,
                    PlayerCarDriver playerCarDriver);

}  // namespace sim
