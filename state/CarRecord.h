// The record of one car in a race and the table of all eleven; index 0 is the player's car.
#pragma once

#include <array>
#include <cstdint>

namespace state {

inline constexpr int kCarCount = 11;
inline constexpr std::uint16_t kRingBytes = 16384;  // TrackPos runs 0..16382, two bytes a step

struct CarRecord {
  std::int16_t Gradient = 0;        // running sum of the rise steps passed since the grid
  std::uint16_t TrackPos = 0;       // bytes of the ring, 2 per track step, 0..16382, even
  std::int16_t Lateral = 0;         // lateral units: 0 left road edge, -1000 right road edge
  std::uint8_t StunFrames = 0;      // simulation steps of ignored steering after a hit from behind
  std::uint8_t Lap = 0;             // crossings of the line; 10 means finished
  std::int32_t Height = 0;          // 16.16 height units above the road, >= 0 after every step
  std::int32_t SinkRate = 0;        // 16.16 height units per track step, positive downward
  std::int32_t Drift = 0;           // 16.16 lateral units per track step
  std::uint16_t HorizonScroll = 0;  // panorama scroll in pixels, 0..319
  std::uint8_t CrashFrames = 0;     // crash recovery countdown, 64 at a crash
  std::uint8_t CarNumber = 0;       // car index + 1
  std::uint16_t Revs = 0;           // engine revolutions, 0..5000
  std::uint8_t Speed = 0;           // sixteenths of a track step per simulation step, 0..250
  std::uint8_t RevsStale = 0;       // 1 when Speed changed other than by the engine
  std::uint8_t Gear = 0;            // 0..4, shown as 1..5
  std::uint8_t Rank = 0;            // place 1..11 while racing, place + 100 once finished
  std::uint8_t InTunnel = 0;        // viewed car only: 1 while inside a tunnel stretch
  std::uint8_t OffRoad = 0;         // 1 when Lateral lay outside -1000..-1 after the last move
  std::uint8_t GearLatch = 0;       // 1 while a gear request is held
  std::uint16_t Steer = 0;          // 100 straight, below turns left, above turns right
  std::uint16_t Pedal = 0;          // 100 released, below 80 throttle, above 120 brake
  std::uint16_t GearRequest = 0;    // 0 none, 1 shift up, 2 shift down
  std::uint16_t AtLaneEdge = 0;     // computer drivers: wish cancelled at the lane band's edge

  bool operator==(const CarRecord&) const = default;
};

using CarTable = std::array<CarRecord, kCarCount>;

}  // namespace state
