// The opponents' car of each theme in its three slices (rear, middle, front) and the player's
// front wheels seen from the driver's seat.
#pragma once

#include "tools/data/pictures/Canvas.h"
#include "tools/data/race_art/Style.h"

namespace tools::data::race_art {

// The car's tail seen from behind, 64x39, in the body of the theme's car model. Frames 0..3
// turn the tyres and flicker its lights and exhaust.
void DrawCarRear(pictures::Canvas& canvas, int frame, const ThemeStyle& style);

// The car's middle, 64x39: its flanks and cabin.
void DrawCarMiddle(pictures::Canvas& canvas, const ThemeStyle& style);

// The car's nose, 64x39: front tyres and bonnet.
void DrawCarFront(pictures::Canvas& canvas, const ThemeStyle& style);

// The top of the player's left front wheel with its suspension arms reaching right towards
// the car's nose, 38x51; the right wheel is its mirror image.
void DrawCockpitWheel(pictures::Canvas& canvas, const ThemeStyle& style);

}  // namespace tools::data::race_art
