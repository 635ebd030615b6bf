// The lap times of every car of a race, in the race's own time: simulation steps since the start
// lights, read from each car's lap count after every step. A step is shown as a tick of the
// full-speed rate, 1/43.16 s, so the same driving gives the same time at either pacing. Lap 1
// runs from the lights (the grid stands just before the line) to the second crossing; lap n
// from the crossing that began it to the next; the ninth ends at the finish.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "state/CarRecord.h"

namespace app::laps {

inline constexpr int kRaceLaps = 9;

// Steps as a stopwatch shows them, m:ss.cc at 43.16 steps a second, the hundredths cut off.
std::string TimeText(std::uint32_t steps);

class LapTimes {
 public:
  // A new race: step 0, no crossings.
  void Start();
  // After a simulation step: counts it, and notes each car's lap count reached for the first
  // time (a car pushed back over the line loses a lap and gains it again on re-crossing).
  void Step(const state::CarTable& cars);

  std::uint32_t Steps() const { return steps_; }
  // The lap `car` is on: 0 before the line, 1..9, 10 when finished.
  int LapOf(int car) const { return reached_[Index(car)]; }
  bool Finished(int car) const { return LapOf(car) > kRaceLaps; }
  // The time of lap `lap` (1..9) of `car`, once it has ended.
  std::optional<std::uint32_t> LapTime(int car, int lap) const;
  // The time of the lap `car` is on so far (lap 1 before the line).
  std::uint32_t CurrentLapTime(int car) const;
  // The best of the laps `car` has ended.
  std::optional<std::uint32_t> BestLap(int car) const;
  // Start lights to the finish, once `car` is home.
  std::optional<std::uint32_t> RaceTime(int car) const;

 private:
  static std::size_t Index(int car) { return static_cast<std::size_t>(car); }
  // The step at which lap `lap` (1..10, 10 the finish) began; lap 1 began at the lights.
  std::uint32_t LapBegan(int car, int lap) const;

  std::uint32_t steps_ = 0;
  std::array<std::uint8_t, state::kCarCount> reached_{};
  // reachedAt_[car][k]: the step at which the car's lap count first reached k (1..10).
  std::array<std::array<std::uint32_t, kRaceLaps + 2>, state::kCarCount> reachedAt_{};
};

}  // namespace app::laps
