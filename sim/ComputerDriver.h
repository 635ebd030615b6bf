// The computer drivers: line, wheel, pedal and gears from the road and the cars ahead.
#pragma once

#include <cstdint>

#include "platform/Pc.h"
#include "resources/Buffers.h"
#include "state/CarRecord.h"
#include "state/GameState.h"

namespace sim {

// Who works the controls of car 0: the player, or the computer driver (a test aid: car 0 is
// then driven as a computer car with its CarNumber 1).
enum class PlayerCarDriver : std::uint8_t { Player, Computer };

// How far the road's bends alone would carry a car with no sideways motion over the next 128
// track steps from its position. Reads on past the ring's end into the profile's look-ahead
// copy.
std::int16_t MeasureBendOffset(const state::CarRecord& self, const resources::TrackProfile& track);

// The index of the nearest car strictly ahead of car `index` in position, or of the first car
// across the line when none is; a car at the same position counts as the farthest of all, and
// ties go to the higher index.
int FindCarAhead(const state::CarTable& cars, int index);

// The line a driver moves away from: the centre line when the car ahead is 128 track steps or
// more away, else the other half of the road when the car ahead is close sideways, else the
// car ahead's own line.
std::int16_t ChooseAvoidLine(const state::CarRecord& self, const state::CarRecord& ahead);

// One driver step for the car at `index`: sets its Steer, Pedal, GearRequest and AtLaneEdge
// from the track ahead and the positions of all cars. Works for car 0 as well.
void DriveComputerCar(const state::GameState& state, state::CarTable& cars, int index,
                      const resources::TrackProfile& track);

// The automatic gear request: up when the speed is high for the gear, down when low.
void ChooseGear(state::CarRecord& car);

// The controls of every car for the next step: car 0 first, then the computer cars 1 to 10.
void UpdateControls(const state::GameState& state, state::CarTable& cars,
                    const resources::TrackProfile& track, platform::Pc& pc,
                    PlayerCarDriver playerCarDriver);

}  // namespace sim
