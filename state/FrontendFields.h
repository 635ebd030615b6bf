// The fields of the game state that belong to the front-end screens.
#pragma once

#include <cstdint>

namespace state {

// The perspective plane walked by the introduction's sheet and shadow and by the result
// picture: one walk at a time, from the nearest depth to the farthest.
struct PlaneWalk {
  std::uint16_t Distance = 0;      // D: introduction 800 down to 1; result picture 41..290
  std::uint16_t Height = 0;        // H: the result picture's plane height, 50..299
  std::uint16_t Depth = 0;         // i: 1 nearest .. 200 farthest
  std::int16_t Row = 0;            // y: the screen row being drawn
  std::int16_t Left = 0;           // L: first column of the row
  std::int16_t Right = 0;          // R: one past the last column of the row
  std::int16_t PreviousLeft = 0;   // L0: the edges of the previous depth
  std::int16_t PreviousRight = 0;  // R0
  std::int16_t PreviousRow = 0;    // the row of the previous depth (199 before the first)
  std::int16_t SourceRow = 0;      // t: the picture row shown at this depth
};

struct FrontendFields {
  // The options screen's pointer as last drawn, in pointer coordinates (0..240, 0..175).
  std::int16_t MenuPointerX = 0;
  std::int16_t MenuPointerY = 0;
  PlaneWalk Plane{};
};

}  // namespace state
