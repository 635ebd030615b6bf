// A circuit's course step by step, as its description lays it out: the turn and rise of every
// track step of the ring, before they are packed into the track member.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/data/Circuit.h"

namespace tools::data {

struct TrackStep {
  int Turn = 0;  // the turn step: signed, positive bends the road to the right
  int Rise = 0;  // the rise step: signed, positive makes the road fall away (over a crest)
};
using Course = std::vector<TrackStep>;  // kRingSteps steps, step 0 at the start line

// Fixed places on every circuit, in track steps (a step is two bytes of TrackPos).
inline constexpr int kStartLineLastStep = 8;      // offsets 0..16
inline constexpr int kGridFirstStep = 7367;       // offset 14734, the last car's slot
inline constexpr int kTunnelApproachSteps = 50;   // straight and even before a mouth
struct TunnelSteps {
  int Mouth;
  int Exit;
};
inline constexpr TunnelSteps kTunnels[] = {{2000, 2200}, {5500, 5600}};  // offsets 4000.., 11000..

// What a description says about its circuit.
struct CircuitDescription {
  int Number = 0;
  std::string Name;
  Theme Scenery = Theme::Countryside;
  Course Steps;
};

// Reads a description and lays out its sections. Faults of the text itself (an unknown word, a
// missing figure, a course that is not one lap long) throw a CircuitError naming the line.
CircuitDescription ReadCircuitDescription(std::string_view text, const std::string& label);

}  // namespace tools::data
