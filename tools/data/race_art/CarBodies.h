// The six opponent car bodies, one for each theme, each in its three slices: the rear (frames
// 0..3 turn the tyres and flicker the lights), the middle and the front, 64x39 each.
#pragma once

#include "tools/data/pictures/Canvas.h"
#include "tools/data/race_art/Style.h"

namespace tools::data::race_art {

// A classic open roadster: rounded wings, chrome bumpers, the driver in a leather helmet.
void DrawRoadsterRear(pictures::Canvas& canvas, int frame, const ThemeStyle& style);
void DrawRoadsterMiddle(pictures::Canvas& canvas, const ThemeStyle& style);
void DrawRoadsterFront(pictures::Canvas& canvas, const ThemeStyle& style);

// An open off-road buggy: a tube cage, a bare engine and huge knobbly tyres.
void DrawBuggyRear(pictures::Canvas& canvas, int frame, const ThemeStyle& style);
void DrawBuggyMiddle(pictures::Canvas& canvas, const ThemeStyle& style);
void DrawBuggyFront(pictures::Canvas& canvas, const ThemeStyle& style);

// A tall desert rally raider with a loaded roof rack and a spare wheel on its back door.
void DrawRallyRaiderRear(pictures::Canvas& canvas, int frame, const ThemeStyle& style);
void DrawRallyRaiderMiddle(pictures::Canvas& canvas, const ThemeStyle& style);
void DrawRallyRaiderFront(pictures::Canvas& canvas, const ThemeStyle& style);

// A small rally hatchback with flared arches, a roof spoiler and a pod of spotlights.
void DrawRallyHatchRear(pictures::Canvas& canvas, int frame, const ThemeStyle& style);
void DrawRallyHatchMiddle(pictures::Canvas& canvas, const ThemeStyle& style);
void DrawRallyHatchFront(pictures::Canvas& canvas, const ThemeStyle& style);

// A low, wide wedge of a sports car with a rear wing, louvres and four round lights.
void DrawSportsCarRear(pictures::Canvas& canvas, int frame, const ThemeStyle& style);
void DrawSportsCarMiddle(pictures::Canvas& canvas, const ThemeStyle& style);
void DrawSportsCarFront(pictures::Canvas& canvas, const ThemeStyle& style);

// A three-box touring saloon with a boot spoiler and a bar of tail lights.
void DrawSaloonRear(pictures::Canvas& canvas, int frame, const ThemeStyle& style);
void DrawSaloonMiddle(pictures::Canvas& canvas, const ThemeStyle& style);
void DrawSaloonFront(pictures::Canvas& canvas, const ThemeStyle& style);

}  // namespace tools::data::race_art
