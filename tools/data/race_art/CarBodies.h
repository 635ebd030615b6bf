// The six opponent car bodies, one for each theme, each in its three slices: the rear (frames
// 0..3 turn the tyres and flicker the lights), the middle and the front, 64x39 each.
#pragma once

#include "tools/data/pictures/Canvas.h"
#include "tools/data/race_art/Style.h"

namespace tools::data {

// A classic open roadster: rounded wings, chrome bumpers, the driver in a leather helmet.
void DrawRoadsterRear(Canvas& canvas, int frame, const ThemeStyle& style);
void DrawRoadsterMiddle(Canvas& canvas, const ThemeStyle& style);
void DrawRoadsterFront(Canvas& canvas, const ThemeStyle& style);

// An open off-road buggy: a tube cage, a bare engine and huge knobbly tyres.
void DrawBuggyRear(Canvas& canvas, int frame, const ThemeStyle& style);
void DrawBuggyMiddle(Canvas& canvas, const ThemeStyle& style);
void DrawBuggyFront(Canvas& canvas, const ThemeStyle& style);

// A tall desert rally raider with a loaded roof rack and a spare wheel on its back door.
void DrawRallyRaiderRear(Canvas& canvas, int frame, const ThemeStyle& style);
void DrawRallyRaiderMiddle(Canvas& canvas, const ThemeStyle& style);
void DrawRallyRaiderFront(Canvas& canvas, const ThemeStyle& style);

// A small rally hatchback with flared arches, a roof spoiler and a pod of spotlights.
void DrawRallyHatchRear(Canvas& canvas, int frame, const ThemeStyle& style);
void DrawRallyHatchMiddle(Canvas& canvas, const ThemeStyle& style);
void DrawRallyHatchFront(Canvas& canvas, const ThemeStyle& style);

// A low, wide wedge of a sports car with a rear wing, louvres and four round lights.
void DrawSportsCarRear(Canvas& canvas, int frame, const ThemeStyle& style);
void DrawSportsCarMiddle(Canvas& canvas, const ThemeStyle& style);
void DrawSportsCarFront(Canvas& canvas, const ThemeStyle& style);

// A three-box touring saloon with a boot spoiler and a bar of tail lights.
void DrawSaloonRear(Canvas& canvas, int frame, const ThemeStyle& style);
void DrawSaloonMiddle(Canvas& canvas, const ThemeStyle& style);
void DrawSaloonFront(Canvas& canvas, const ThemeStyle& style);

}  // namespace tools::data
