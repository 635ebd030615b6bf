// Timing the laps from the cars' lap counts.
#include "app/laps/LapTimes.h"

#include <algorithm>

namespace app::laps {

std::string TimeText(std::uint32_t steps) {
  // 100 / 43.16 hundredths a step is 2500 / 1079.
  const std::uint64_t hundredths = std::uint64_t{steps} * 2500 / 1079;
  const std::uint64_t minutes = hundredths / 6000;
  const std::uint64_t seconds = hundredths / 100 % 60;
  const std::uint64_t rest = hundredths % 100;
  return std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds) + "." +
         (rest < 10 ? "0" : "") + std::to_string(rest);
}

void LapTimes::Start() {
  *this = LapTimes{};
}

void LapTimes::Step(const state::CarTable& cars) {
  ++steps_;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const int lap = std::min<int>(cars[i].Lap, kRaceLaps + 1);
    while (reached_[i] < lap) {
      ++reached_[i];
      reachedAt_[i][reached_[i]] = steps_;
    }
  }
}

std::uint32_t LapTimes::LapBegan(int car, int lap) const {
  return lap <= 1 ? 0 : reachedAt_[Index(car)][static_cast<std::size_t>(lap)];
}

std::optional<std::uint32_t> LapTimes::LapTime(int car, int lap) const {
  if (lap < 1 || lap > kRaceLaps || LapOf(car) <= lap) {
    return std::nullopt;
  }
  return LapBegan(car, lap + 1) - LapBegan(car, lap);
}

std::uint32_t LapTimes::CurrentLapTime(int car) const {
  const int lap = std::clamp(LapOf(car), 1, kRaceLaps);
  if (Finished(car)) {
    return *LapTime(car, kRaceLaps);
  }
  return steps_ - LapBegan(car, lap);
}

std::optional<std::uint32_t> LapTimes::BestLap(int car) const {
  std::optional<std::uint32_t> best;
  for (int lap = 1; lap <= kRaceLaps; ++lap) {
    if (const auto time = LapTime(car, lap); time && (!best || *time < *best)) {
      best = time;
    }
  }
  return best;
}

std::optional<std::uint32_t> LapTimes::RaceTime(int car) const {
  if (!Finished(car)) {
    return std::nullopt;
  }
  return LapBegan(car, kRaceLaps + 1);
}

}  // namespace app::laps
