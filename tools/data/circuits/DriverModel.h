// A model of the fastest computer car lapping a circuit alone on its centre line: the engine,
// gearbox, pedal and look-ahead of the computer drivers, without steering or other cars. The
// circuit compiler uses it to find bends that a car reaches too fast to hold.
#pragma once

#include <optional>

#include "tools/data/circuits/Course.h"

namespace tools::data::circuits {

// Where a bend is too fast: the step, its turn step and the car's Speed there.
struct FastBend {
  int Step = 0;
  int Turn = 0;
  int Speed = 0;
};

// The most any car can hold: full steering takes 102400 (16.16) off Drift per simulation step,
// a bend adds turn step x 4096 per track step passed.
inline constexpr int kHoldableTurnSteps = 25;

// Drives two laps from the last grid slot with speed threshold `threshold` and returns the first
// step of the second lap (or of the first, from the line on) where |turn step| x floor(Speed / 16)
// exceeds kHoldableTurnSteps.
std::optional<FastBend> FindTooFastBend(const Course& course, int threshold);

// The computer drivers' highest speed threshold on circuit `number` (the car that starts last,
// at the hardest opponent level).
int FastestDriverThreshold(int number);

}  // namespace tools::data::circuits
