// The rules every circuit must keep so that the game's fixed landmarks, its physics, its cockpit
// and its computer drivers suit it. The compiler refuses a course that breaks one.
#pragma once

#include <string>

#include "tools/data/circuits/Course.h"

namespace tools::data::circuits {

// Largest |race_art::Gradient| anywhere: the cockpit bobs by race_art::Gradient / 30 and its
// pictures allow 20.
inline constexpr int kGradientLimit = 600;

// The sharpest turn step a car can hold at all once it is fast enough to steer fully (Speed 64
// to 79, four track steps per simulation step).
inline constexpr int kSharpestTurnStep = 6;

// Throws a CircuitError "<label>: <rule> at step N" for the first rule the course breaks.
// `number` is the circuit's number, which sets the computer drivers' speed thresholds.
void CheckCircuitRules(const Course& course, int number, const std::string& label);

}  // namespace tools::data::circuits
