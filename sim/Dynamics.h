// One simulation step of one car: controls, engine, motion, jumps, crashes, laps, finish.
#pragma once

#include <cstdint>

#include "resources/Buffers.h"
#include "state/CarRecord.h"

namespace sim {

inline constexpr std::int16_t kRoadLeftEdge = -1;  // last lateral unit of the surface
inline constexpr std::int16_t kRoadRightEdge = -1000;
inline constexpr std::int16_t kCrashLeft = 500;  // a grounded car beyond these crashes
inline constexpr std::int16_t kCrashRight = -1500;
inline constexpr std::int16_t kCentreLine = -500;
inline constexpr std::uint8_t kFinishLap = 10;
inline constexpr std::uint8_t kCrashRecoverySteps = 64;
inline constexpr std::int32_t kRoughGroundLift = 0x6000F;  // 16.16, lift beside the road

// True while the lateral position lies on the road surface.
constexpr bool OnRoadSurface(std::int16_t lateral) {
  return lateral >= kRoadRightEdge && lateral <= kRoadLeftEdge;
}

// What the car's steering takes off its drift in a step: the wheel's angle from straight times
// 16 times the speed, the speed counting up to 64.
std::int32_t SteeringAmount(const state::CarRecord& car);

// Moves one car by one simulation step along the circuit's track profile. Its controls are
// the ones set in the previous step.
void MoveCar(state::CarRecord& car, const resources::TrackProfile& track);

}  // namespace sim
