// Fuzz aid: the field that opens a race target's input, where the cars are when the race is
// picked up. Byte 0 names the viewed car, byte 1 the number of steps to run (20..50), then six
// bytes a car: where on the ring (two bytes, little-endian), how far across, how fast, in which
// gear and on which lap. A byte the input lacks takes its value from the spread field: the cars
// evenly round the ring at speed, so that a few steps cover the whole track.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "state/CarRecord.h"

namespace fuzz {

inline constexpr int kFewestSteps = 20;
inline constexpr int kStepChoices = 31;  // 20..50 steps
inline constexpr std::size_t kFieldHeaderBytes = 2;
inline constexpr std::size_t kCarPlaceBytes = 6;
inline constexpr std::size_t kFieldBytes = kFieldHeaderBytes + kCarPlaceBytes * state::kCarCount;

using RaceField = std::array<std::uint8_t, kFieldBytes>;

struct CarPlace {
  std::uint16_t TrackPos = 0;  // made even and wrapped into the ring
  std::uint8_t Across = 0;     // lateral -1100 + 5 * Across: either road edge and a little beyond
  std::uint8_t Speed = 0;      // at most 250
  std::uint8_t Gear = 0;       // taken modulo 5
  std::uint8_t Lap = 0;        // taken modulo 10: lap 9 finishes at the next crossing
};

inline constexpr int kFarthestLeft = -1100;  // the lateral of Across 0; each step is 5 units

// The Across byte of a lateral position, to the nearest step at or left of it.
inline std::uint8_t AcrossOf(std::int16_t lateral) {
  return static_cast<std::uint8_t>(std::clamp((lateral - kFarthestLeft) / 5, 0, 255));
}

// The bytes of a field: the viewed car, the steps (20 + steps modulo 31) and every car's place.
inline RaceField EncodeField(std::uint8_t viewedCar, std::uint8_t steps,
                             const std::array<CarPlace, state::kCarCount>& places) {
  RaceField field{viewedCar, steps};
  for (std::size_t i = 0; i < places.size(); ++i) {
    const CarPlace& place = places[i];
    const std::size_t at = kFieldHeaderBytes + i * kCarPlaceBytes;
    field[at] = static_cast<std::uint8_t>(place.TrackPos & 0xFF);
    field[at + 1] = static_cast<std::uint8_t>(place.TrackPos >> 8);
    field[at + 2] = place.Across;
    field[at + 3] = place.Speed;
    field[at + 4] = place.Gear;
    field[at + 5] = place.Lap;
  }
  return field;
}

// The cars evenly round the ring, near the middle of the road, in top gear at speed.
inline RaceField SpreadField() {
  std::array<CarPlace, state::kCarCount> places{};
  for (std::size_t i = 0; i < places.size(); ++i) {
    places[i] = {static_cast<std::uint16_t>(1490 * i), 150, 240, 4, 0};
  }
  return EncodeField(state::kCarCount - 1, kStepChoices - 1, places);
}

// The first bytes of `input` as a field, what it lacks taken from the spread field.
inline RaceField ReadField(std::span<const std::uint8_t> input) {
  RaceField field = SpreadField();
  std::copy_n(input.begin(), std::min(input.size(), field.size()), field.begin());
  return field;
}

// Moves each car to its place; the rest of its record stays as it was.
inline void PlaceCars(const RaceField& field, state::CarTable& cars) {
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const std::size_t at = kFieldHeaderBytes + i * kCarPlaceBytes;
    state::CarRecord& car = cars[i];
    car.TrackPos = static_cast<std::uint16_t>((field[at] | field[at + 1] << 8) & 0x3FFE);
    car.Lateral = static_cast<std::int16_t>(kFarthestLeft + 5 * field[at + 2]);
    car.Speed = std::min<std::uint8_t>(field[at + 3], 250);
    car.Gear = static_cast<std::uint8_t>(field[at + 4] % 5);
    car.Lap = static_cast<std::uint8_t>(field[at + 5] % 10);
    car.RevsStale = 1;
  }
}

inline std::uint16_t ViewedCar(const RaceField& field) {
  return static_cast<std::uint16_t>(field[0] % state::kCarCount);
}

inline int StepsToRun(const RaceField& field) {
  return kFewestSteps + field[1] % kStepChoices;
}

}  // namespace fuzz
