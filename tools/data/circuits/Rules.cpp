// Checks a laid-out course against the rules of the landmarks, the physics, the cockpit and the
// computer drivers.
#include "tools/data/circuits/Rules.h"

#include <cstdlib>

#include "tools/data/circuits/DriverModel.h"

namespace tools::data::circuits {

namespace {

// Turns a broken rule into a CircuitError, which ends the whole check, so a course with several
// faults reports just the first. CheckCircuitRules goes from the plain tests of single steps to
// the sums over the lap and ends with the simulated drive. The course must already hold kRingSteps
// steps, since the checks index it without testing its size.
[[noreturn]] void Refuse(const std::string& label, const std::string& rule, int step) {
  throw CircuitError(label + ": " + rule + " at step " + std::to_string(step));
}

// Steps first..last must be straight and, when `level`, keep their gradient.
void CheckStraightStretch(const Course& course, int first, int last, const std::string& what,
                          const std::string& label) {
  for (int step = first; step <= last; ++step) {
    const TrackStep& at = course[step % kRingSteps];
    if (at.Turn != 0) {
      Refuse(label, what + " must be straight", step % kRingSteps);
    }
    if (at.Rise != 0) {
      Refuse(
          label,
          what + (what.starts_with("tunnel") ? " must keep a constant gradient" : " must be flat"),
          step % kRingSteps);
    }
  }
}

void CheckLandmarks(const Course& course, const std::string& label) {
  // The range runs past the end of the ring, and CheckStraightStretch wraps it with the remainder,
  // so grid and start line are tested as one stretch across the lap's end.
  CheckStraightStretch(course, kGridFirstStep, kRingSteps + kStartLineLastStep,
                       "starting grid and start line", label);
  for (std::size_t i = 0; i < std::size(kTunnels); ++i) {
    // For the first tunnel this covers steps 1950 to 2200, for the second 5450 to 5600, ends
    // included.
    CheckStraightStretch(course, kTunnels[i].Mouth - kTunnelApproachSteps, kTunnels[i].Exit,
                         "tunnel " + std::to_string(i + 1) + " and its approach", label);
  }
}

void CheckTurnRange(const Course& course, const std::string& label) {
  for (int step = 0; step < kRingSteps; ++step) {
    if (std::abs(course[step].Turn) > kSharpestTurnStep) {
      Refuse(label,
             "turn step " + std::to_string(course[step].Turn) + " sharper than a car can hold (" +
                 std::to_string(kSharpestTurnStep) + " at most)",
             step);
    }
    if (std::abs(course[step].Rise) > 127) {
      Refuse(label, "rise step beyond -127..127", step);
    }
  }
}

void CheckGradient(const Course& course, const std::string& label) {
  int gradient = 0;
  int turnSum = 0;
  for (int step = 0; step < kRingSteps; ++step) {
    gradient += course[step].Rise;
    turnSum += course[step].Turn;
    if (std::abs(gradient) > kGradientLimit) {
      Refuse(label, "Gradient " + std::to_string(gradient) + " beyond +-" + std::to_string(kGradientLimit), step);
    }
  }
  if (gradient != 0) {
    Refuse(label, "rise steps sum to " + std::to_string(gradient) + " over the lap, not 0",
           kRingSteps - 1);
  }
  if (turnSum == 0) {
    Refuse(label, "the bends cancel out: the road never turns round once", kRingSteps - 1);
  }
}

void CheckDrivers(const Course& course, int number, const std::string& label) {
  // The circuit's number is added into the threshold, so the same course can pass on one circuit
  // and fail on a higher one.
  if (const auto bend = FindTooFastBend(course, FastestDriverThreshold(number))) {
    Refuse(label,
           "computer drivers reach turn step " + std::to_string(bend->Turn) + " at Speed " +
               std::to_string(bend->Speed) + ", too fast to hold: ease the lead-in",
           bend->Step);
  }
}

}  // namespace

void CheckCircuitRules(const Course& course, int number, const std::string& label) {
  CheckLandmarks(course, label);
  CheckTurnRange(course, label);
  CheckGradient(course, label);
  CheckDrivers(course, number, label);
}

}  // namespace tools::data::circuits
