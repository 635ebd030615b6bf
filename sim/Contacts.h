// Contacts between cars and the race places.
#pragma once

#include "state/CarRecord.h"

namespace sim {

// Keeps cars from passing through each other: a car that runs into the back of another either
// drops back behind it or, when faster, shares its speed with it and may ride up over it.
// Every ordered pair is tested once, the car ahead from 10 down to 0, and within it the car
// behind from 10 down to 0. A finished car that has come to a stop touches nobody.
void ResolveContacts(state::CarTable& cars);

// Gives every car that has just completed its last lap the next free place (101, 102, ...: the
// one farthest past the line first, then the lower index), then every car still racing its place
// from laps, then position. Finished cars keep theirs.
void RankCars(state::CarTable& cars);

}  // namespace sim
