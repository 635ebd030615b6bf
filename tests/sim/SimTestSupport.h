// Helpers for the race simulation tests: profiles, cars and a quiet PC back end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "resources/Buffers.h"
#include "state/CarRecord.h"

namespace sim::testing {

// Sets the step word at a byte offset of the profile.
inline void SetStep(resources::TrackProfile& track, std::size_t offset, int turn, int rise = 0) {
  track[offset] = static_cast<std::uint8_t>(turn);
  track[offset + 1] = static_cast<std::uint8_t>(rise);
}

// A car standing on the road's centre line with its controls neutral.
inline state::CarRecord StandingCar(std::uint16_t trackPos = 1000) {
  state::CarRecord car{};
  car.TrackPos = trackPos;
  car.Lateral = -500;
  car.Steer = 100;
  car.Pedal = 100;
  car.CarNumber = 1;
  car.Rank = 1;
  return car;
}

inline constexpr std::int32_t kOneUnit = 65536;  // 1.0 in 16.16

}  // namespace sim::testing
