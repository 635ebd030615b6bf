// The roadside objects of every theme, and the warning signs for bends, rises and drops; each
// picture is 33x49, standing on its bottom row.
#pragma once

#include "tools/data/circuits/Circuit.h"
#include "tools/data/pictures/Canvas.h"

namespace tools::data::race_art {

enum class SceneryObject {
  LeafyTree,
  Windmill,
  Spectators,
  Cactus,
  Palm,
  Butte,
  SnowyPine,
  SkiGate,
  SnowyRock,
  Lighthouse,
  Parasol,
  StreetLamp,
  Billboard,
  TrafficLight,
  Pine,
  Birch,
  LogPile,
};

// The three roadside objects of a theme: the common one, and the ones that stand now and then
// on the left and on the right.
struct ThemeScenery {
  SceneryObject Common;
  SceneryObject LeftSide;
  SceneryObject RightSide;
};

ThemeScenery SceneryOf(circuits::Theme theme);

// One of the four animation frames (0..3) of a roadside object.
void DrawSceneryObject(pictures::Canvas& canvas, SceneryObject object, int frame);

// A chevron board warning of a bend: pointing right for a right-hand bend, left otherwise.
void DrawBendSign(pictures::Canvas& canvas, bool pointsRight);

// A triangle warning of a rise (the road climbing to a crest) or of a drop.
void DrawGradientSign(pictures::Canvas& canvas, bool rise);

}  // namespace tools::data::race_art
