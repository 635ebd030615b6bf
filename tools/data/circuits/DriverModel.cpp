// The fastest computer car lapping a circuit alone, for the circuit compiler's drivers' rule.
#include "tools/data/circuits/DriverModel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tools::data::circuits {

namespace {

// Simulates one car in whole numbers over the closed ring of track steps and stops at the first
// step it takes too fast. Each round of FindTooFastBend applies the pedal, then the gear request,
// then moves and tests the bends, and last lets ChoosePedal decide, so a decision acts one round
// later. Revs drive Speed under acceleration; otherwise Speed changes by itself and RevsStale
// makes the next Accelerate derive Revs from it again.
constexpr int kLookAheadSteps = 128;
constexpr int kHardestLevel = 3;

// Floor of the square root, one bit pair at a time: 10 gives 3, and 0 gives 0.
std::uint32_t IntegerSqrt(std::uint32_t value) {
  std::uint32_t root = 0;
  std::uint32_t bit = 1u << 30;
  while (bit > value) {
    bit >>= 2;
  }
  while (bit != 0) {
    if (value >= root + bit) {
      value -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
    bit >>= 2;
  }
  return root;
}

// Up to 2524 revs Speed grows with their square, above that with a square root: per gear ratio,
// 2500 revs give 25 and 5000 give 50, so gear 4 tops out at 250.
int SpeedFromRevs(int revs, int gear) {
  if (revs / 25 <= 100) {
    return revs * revs * (gear + 1) / 250000;
  }
  const int sqrtPart = static_cast<int>(IntegerSqrt(static_cast<std::uint32_t>(revs - 2500)));
  return ((gear + 1) * 50 + (gear + 1) * sqrtPart) / 2;
}

int RevsFromSpeed(int speed, int gear) {
  const int root =
      static_cast<int>(IntegerSqrt(static_cast<std::uint32_t>(400 * speed / (gear + 1))));
  if (root <= 100) {
    return 25 * root;
  }
  const int over = speed / (gear + 1) - 25;
  return (over * over * 100 / 625 + 100) * 25;
}

// The car's controls and engine; its position is counted in whole steps.
struct ModelCar {
  int Step = kGridFirstStep;
  int Laps = 0;
  int Speed = 0;
  int Revs = 0;
  int Gear = 0;
  bool RevsStale = false;
  int Pedal = 100;
  int GearRequest = 0;
  bool GearLatch = false;
};

void Accelerate(ModelCar& car) {
  if (car.RevsStale) {
    car.RevsStale = false;
    car.Revs = RevsFromSpeed(car.Speed, car.Gear);
  }
  car.Revs += 4 * (5 - car.Gear) * (5 - car.Gear) * (100 - car.Pedal) / 100;
  car.Revs = std::min(car.Revs, 5000);
  car.Speed = SpeedFromRevs(car.Revs, car.Gear);
}

void ApplyPedal(ModelCar& car) {
  if (car.Pedal < 80) {
    Accelerate(car);
  } else if (car.Pedal > 120) {
    car.RevsStale = true;
    car.Speed = std::max(0, car.Speed - (car.Pedal - 100) / 16);
  } else {
    car.RevsStale = true;
    car.Speed = std::max(0, car.Speed - 1);
  }
}

// The latch allows one change per request: the request must fall back to 0 before another counts.
// A downshift needs Speed / Gear of 50 or less, which keeps the recalculated revs within 5000.
void ApplyGearRequest(ModelCar& car) {
  if (car.GearRequest == 0) {
    car.GearLatch = false;
    return;
  }
  if (car.GearLatch) {
    return;
  }
  car.GearLatch = true;
  if (car.GearRequest == 2) {
    if (car.Gear > 0 && car.Speed / car.Gear <= 50) {
      --car.Gear;
      car.RevsStale = true;
    }
  } else if (car.Gear < 4) {
    ++car.Gear;
    car.RevsStale = true;
  }
}

// How far the bends ahead would carry a car, as the drivers reckon it.
int BendOffset(const Course& course, int step) {
  std::int32_t carried = 0;
  std::int32_t offset = 0;
  for (int i = 0; i < kLookAheadSteps; ++i) {
    // Right turn steps must add up to 16 before the shift yields 1 (16 x 4096 = 65536), while a
    // single left one yields -1 at once, because the shift rounds down.
    carried += course[(step + i) % kRingSteps].Turn * 4096;
    offset += carried >> 16;
  }
  return static_cast<std::int16_t>(offset);
}

// From a neutral 100 the pedal needs six rounds of 4 to pass 80 or 120 and take effect. Within 15
// above the threshold, with a bend ahead, it drifts back to 100.
void ChoosePedal(ModelCar& car, const Course& course, int threshold) {
  if (car.Speed < threshold || BendOffset(course, car.Step) == 0) {
    car.Pedal = std::max(0, std::min(car.Pedal, 100) - 4);
  } else if (car.Speed < threshold + 15) {
    if (car.Pedal >= 91 && car.Pedal <= 109) {
      car.Pedal = 100;
    } else {
      car.Pedal += car.Pedal <= 100 ? 10 : -10;
    }
  } else {
    car.Pedal = std::min(200, std::max(car.Pedal, 100) + 4);
  }
  const int perGear = car.Speed / (car.Gear + 1);
  car.GearRequest = 0;
  if (perGear > 45 && car.Gear != 4) {
    car.GearRequest = 1;
  } else if (perGear < 23 && car.Gear != 0) {
    car.GearRequest = 2;
  }
}

}  // namespace

int FastestDriverThreshold(int number) {
  return 60 + 2 * 10 + 3 * kHardestLevel + number;
}

std::optional<FastBend> FindTooFastBend(const Course& course, int threshold) {
  ModelCar car;
  while (car.Laps < 2) {
    ApplyPedal(car);
    ApplyGearRequest(car);
    const int stepsPassed = car.Speed / 16;
    for (int j = 1; j <= stepsPassed; ++j) {
      const int step = (car.Step + j) % kRingSteps;
      const int turn = course[step].Turn;
      // The run-up from the grid is not tested; testing starts with the first step on or past the
      // line, even in mid-move.
      const bool racing = car.Laps > 0 || car.Step + j >= kRingSteps;
      if (racing && std::abs(turn) * stepsPassed > kHoldableTurnSteps) {
        return FastBend{step, turn, car.Speed};
      }
    }
    car.Step += stepsPassed;
    if (car.Step >= kRingSteps) {
      car.Step -= kRingSteps;
      ++car.Laps;
    }
    ChoosePedal(car, course, threshold);
  }
  return std::nullopt;
}

}  // namespace tools::data::circuits
