// A circuit's course step by step, as its description lays it out: the turn and rise of every
// track step of the ring, before they are packed into the track member.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/data/circuits/Circuit.h"

namespace tools::data::circuits {

struct TrackStep {
  int Turn = 0;  // the turn step: signed, positive bends the road to the right
  int Rise = 0;  // the rise step: signed, positive makes the road fall away (over a crest)
};
using Course = std::vector<TrackStep>;  // kRingSteps steps, step 0 at the start line

// Fixed places on every circuit, in track steps (a step is two bytes of TrackPos).
inline constexpr int kStartLineLastStep = 8;     // offsets 0..16
inline constexpr int kGridFirstStep = 7367;      // offset 14734, the last car's slot
inline constexpr int kTunnelApproachSteps = 50;  // straight and even before a mouth
struct TunnelSteps {
  int Mouth;
  int Exit;
};
inline constexpr TunnelSteps kTunnels[] = {{2000, 2200}, {5500, 5600}};  // offsets 4000.., 11000..

// True on the start line, the grid and the tunnels with their approaches: the stretches that
// must be straight and even.
constexpr bool OnLandmark(int step) {
  if (step <= kStartLineLastStep || step >= kGridFirstStep) {
    return true;
  }
  for (const TunnelSteps& tunnel : kTunnels) {
    if (step >= tunnel.Mouth - kTunnelApproachSteps && step <= tunnel.Exit) {
      return true;
    }
  }
  return false;
}

// The closest spacing of a straight's camber steps: the computer drivers add up the turn steps of
// the 128 steps ahead and see a bend once they reach 16, so a camber of one step in 9 or fewer
// still reads to them as a straight, on which they go flat out.
inline constexpr int kClosestCamber = 9;

// What a description says about its circuit.
struct CircuitDescription {
  int Number = 0;
  std::string Name;
  Theme Scenery = Theme::Countryside;
  Course Steps;
};

// The description's words, for the reader of a description:
//   circuit <1..6>            name <text>            theme <Countryside|Desert|...>
//   camber <n>                straights lean one right turn step every n steps
//   straight <steps> [shape]  bend <left|right> <sharpness> <steps> [shape]
//   tunnel                    a straight on through the next tunnel to its exit
//   grid                      a straight on to the end of the lap, over the grid
// where a height shape is hill, dip, climb, descent or crest, each with a sharpness.

// Reads a description and lays out its sections. Faults of the text itself (an unknown word, a
// missing figure, a course that is not one lap long) throw a CircuitError naming the line.
CircuitDescription ReadCircuitDescription(std::string_view text, const std::string& label);

}  // namespace tools::data::circuits
