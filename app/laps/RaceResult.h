// What a race was and how the player's car did in it: what the lap board, the records and a
// recording's verification tell.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "app/laps/LapTimes.h"

namespace app::laps {

// The choices that make races comparable: records are kept per circuit, level and pacing.
struct RaceKind {
  std::uint8_t Circuit = 0;  // 1..6
  std::uint8_t Level = 0;    // 1..3
  std::uint8_t Pacing = 0;   // 0 or 1, as the options screen numbers them
  auto operator<=>(const RaceKind&) const = default;
};

struct RaceResult {
  RaceKind Kind;
  bool Keyboard = true;    // keyboard control, else joystick
  bool Autopilot = false;  // the computer drove the player's car for some of the race
  std::uint8_t Place = 0;  // 1..11 once home; 0 when the race was left before the finish
  std::optional<std::uint32_t> RaceTime;
  std::array<std::optional<std::uint32_t>, kRaceLaps> Laps{};
  std::optional<std::uint32_t> BestLap;
};

// A personal record: the best race time and the best lap for one kind of race, each with the
// name of the recording that set it (a file beside the records file).
struct Record {
  std::optional<std::uint32_t> RaceTime;
  std::string RaceRecording;
  std::optional<std::uint32_t> BestLap;
  std::string LapRecording;
};

// Which of a race's times are new personal records.
struct NewRecords {
  bool RaceTime = false;
  bool BestLap = false;
};

// Who is told of each race: the records, or a verification.
class RaceKeeper {
 public:
  virtual ~RaceKeeper() = default;
  // The record standing for races of `kind`, shown on the lap board.
  virtual Record RecordOf(const RaceKind& kind) const = 0;
  // The race is over; says which of its times are new records.
  virtual NewRecords RaceOver(const RaceResult& result) = 0;
};

}  // namespace app::laps
