// Contacts between cars and the race places.
#include "sim/Contacts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "platform/FixedPoint.h"
#include "sim/Dynamics.h"

namespace sim {
namespace {

constexpr std::uint16_t kTouchGap = 14;  // bytes of track, 7 steps
constexpr int kTouchSideways = 270;      // lateral units
constexpr std::uint16_t kDropBack = 16;  // bytes behind the car in front
constexpr std::uint8_t kTopSpeed = 250;
constexpr int kRideUpExcess = 30;
constexpr std::int32_t kRideUpKick = 8 * 65536;  // 16.16
constexpr std::uint8_t kFinishedRank = 100;
constexpr std::uint8_t kSpeedPerStep = 16;  // the least speed that covers track in a move

bool Airborne(const state::CarRecord& car) {
  return car.Height != 0;
}

bool Finished(const state::CarRecord& car) {
  return car.Rank > kFinishedRank;
}

// A finished car that has rolled to a stop covers no track and cannot steer away; it is left
// out of contacts so that it cannot hold up the cars still racing behind it.
// Mended: a finisher at a standstill blocked the road for every car behind it, so a race could
// go on for ever.
bool StandingFinisher(const state::CarRecord& car) {
  return Finished(car) && car.Speed < kSpeedPerStep;
}

// Whether a car takes part in contacts at all: not in the air, not a finisher standing still.
bool FreeToTouch(const state::CarRecord& car) {
  return !Airborne(car) && !StandingFinisher(car);
}

bool Touching(const state::CarRecord& front, const state::CarRecord& rear) {
  // The gap is taken without regard to the ring: cars either side of the line never touch.
  const auto gap = static_cast<std::uint16_t>(front.TrackPos - rear.TrackPos);
  return gap <= kTouchGap && std::abs(front.Lateral - rear.Lateral) <= kTouchSideways;
}

void DropBehind(state::CarRecord& rear, const state::CarRecord& front) {
  rear.TrackPos = static_cast<std::uint16_t>(front.TrackPos - kDropBack);
}

// The faster rear car hits the front car: the front car is stunned, takes on part of the rear
// car's sideways motion, and both share one speed; a much faster rear car rides up.
void Collide(state::CarRecord& front, state::CarRecord& rear) {
  front.RevsStale = 1;
  const int difference = rear.Speed - front.Speed;
  front.StunFrames = static_cast<std::uint8_t>(difference >> 3);
  const std::int64_t driftGap = platform::WrapSub32(rear.Drift, front.Drift);
  front.Drift = platform::WrapAdd32(front.Drift,
                                    static_cast<std::int32_t>(driftGap * difference / kTopSpeed));
  front.Speed = static_cast<std::uint8_t>((front.Speed + rear.Speed) / 2);
  rear.RevsStale = 1;
  const int excess = rear.Speed - front.Speed;
  rear.Speed = front.Speed;
  if (excess <= kRideUpExcess) {
    DropBehind(rear, front);
    return;
  }
  rear.SinkRate = platform::WrapSub32(rear.SinkRate, kRideUpKick);
  rear.Speed = static_cast<std::uint8_t>(std::min(int{kTopSpeed}, rear.Speed + rear.Speed / 2));
}

// A car moved back across the line lies below 0 for a moment: it goes back on the ring,
// one lap less.
void RepairLine(state::CarRecord& car) {
  if (car.TrackPos >= 32768) {
    car.TrackPos = static_cast<std::uint16_t>(car.TrackPos + state::kRingBytes);
    car.Lap = static_cast<std::uint8_t>(car.Lap - 1);
  }
}

void ResolvePair(state::CarRecord& front, state::CarRecord& rear) {
  if (&front == &rear || !FreeToTouch(front) || !FreeToTouch(rear) || !Touching(front, rear)) {
    return;
  }
  if (rear.Speed <= front.Speed) {
    DropBehind(rear, front);
  } else {
    Collide(front, rear);
  }
}

// Cars that have completed their last lap take the next free places: a car finishes the moment
// its lap count reaches the finish, wherever it is and whatever it does. Cars finishing in the
// same step are placed by how far past the line they are, then by index.
// Mended: a car took the place it was ranked the step before once its pedal was next read, so
// two level cars could share a place and a car that crossed the line in the air or on the rough
// ground beside the road finished late or never.
void PlaceFinishers(state::CarTable& cars) {
  std::array<int, state::kCarCount> finishers{};
  int finisherCount = 0;
  int placesTaken = 0;
  for (int i = 0; i < state::kCarCount; ++i) {
    if (Finished(cars[i])) {
      ++placesTaken;
    } else if (cars[i].Lap >= kFinishLap) {
      finishers[finisherCount++] = i;
    }
  }
  std::stable_sort(finishers.begin(), finishers.begin() + finisherCount,
                   [&cars](int a, int b) { return cars[a].TrackPos > cars[b].TrackPos; });
  for (int k = 0; k < finisherCount; ++k) {
    cars[finishers[k]].Rank = static_cast<std::uint8_t>(kFinishedRank + 1 + placesTaken++);
  }
}

}  // namespace

// True when some pair of cars is in contact, or some car lies below the line: otherwise the
// pass over all pairs would change nothing (a pair changes cars only when it touches, and only a
// change could bring another pair into touch), so it is skipped. The pairs are looked at with
// bitwise tests rather than branches, since the cars come in no order.
bool AnyContactToResolve(const state::CarTable& cars) {
  const auto bit = [](bool value) { return value ? 1 : 0; };
  std::array<int, state::kCarCount> free{};
  int any = 0;
  for (int i = 0; i < state::kCarCount; ++i) {
    free[i] = bit(FreeToTouch(cars[i]));
    any |= bit(cars[i].TrackPos >= 32768);
  }
  for (int j = 0; j < state::kCarCount; ++j) {
    for (int i = 0; i < state::kCarCount; ++i) {
      any |= free[j] & free[i] & bit(i != j) & bit(Touching(cars[j], cars[i]));
    }
  }
  return any != 0;
}

void ResolveContacts(state::CarTable& cars) {
  if (!AnyContactToResolve(cars)) {
    return;
  }
  for (int j = state::kCarCount - 1; j >= 0; --j) {
    for (int i = state::kCarCount - 1; i >= 0; --i) {
      ResolvePair(cars[j], cars[i]);
      RepairLine(cars[i]);
      RepairLine(cars[j]);
    }
  }
}

void RankCars(state::CarTable& cars) {
  PlaceFinishers(cars);
  // A car that has not finished is ahead of another by lap, then position: both in one key,
  // and a finished car's key above every such key, so that a car's place is a count of the keys
  // at or below its own, with no branch on the order the cars come in.
  constexpr std::uint32_t kFinishedKey = 1u << 24;
  std::array<std::uint32_t, state::kCarCount> keys{};
  for (int i = 0; i < state::kCarCount; ++i) {
    keys[i] = Finished(cars[i]) ? kFinishedKey
                                : static_cast<std::uint32_t>(cars[i].Lap) << 16 | cars[i].TrackPos;
  }
  for (int i = 0; i < state::kCarCount; ++i) {
    if (keys[i] == kFinishedKey) {
      continue;
    }
    int place = state::kCarCount + 1;
    for (const std::uint32_t key : keys) {
      place -= keys[i] >= key ? 1 : 0;
    }
    cars[i].Rank = static_cast<std::uint8_t>(place);
  }
}

}  // namespace sim
