// The parts every opponent car body is built from: tyres that turn, lamps, glass, exhaust
// flames, and the mirror and finish that every car picture goes through.
#pragma once

#include "tools/data/pictures/Canvas.h"
#include "tools/data/race_art/RacePalette.h"

namespace tools::data::race_art {

// A tyre seen from behind or ahead: shaded rubber whose tread grooves move down one row a
// frame (frames 0..3 make one turn of the pattern); knobbly tyres show blocks at their edges.
void DrawCarTyre(pictures::Canvas& canvas, int left, int top, int right, int bottom, int frame,
                 bool knobbly = false);

// A lamp lens with a bright centre: an ellipse of shade `level` of `ramp`.
void DrawLamp(pictures::Canvas& canvas, pictures::PointF centre, double radiusX, double radiusY,
              Ramp ramp, int level);

// The shade of a tail lamp in rear frame 0..3: it flickers as the driver brushes the brakes.
int TailLampLevel(int frame);

// Tinted glass over rows top..bottom, dark with a light streak near its top: blue, or grey on
// a blue body so that the windows stand out from it.
pictures::Paint Glass(double top, double bottom, Ramp body);

// An exhaust pipe's mouth, spitting a flame in frames 0 and 2 and glowing in the others.
void DrawExhaust(pictures::Canvas& canvas, pictures::PointF mouth, double radius, int frame);

// Mirrors columns 0..width/2-1 of the canvas onto the other half.
void MirrorLeftHalf(pictures::Canvas& canvas);

// Clears stray pixels and outlines every shape in its material's dark shade.
void FinishCar(pictures::Canvas& canvas);

}  // namespace tools::data::race_art
