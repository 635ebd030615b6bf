// The race pictures of one circuit, put together in the places the race reads them, and the font.
#include "tools/data/race_art/RaceArt.h"

#include <string>

#include "tools/data/race_art/Cars.h"
#include "tools/data/race_art/Dashboard.h"
#include "tools/data/race_art/Font.h"
#include "tools/data/race_art/Layout.h"
#include "tools/data/race_art/Mapping.h"
#include "tools/data/race_art/RacePalette.h"
#include "tools/data/race_art/Scenery.h"

namespace tools::data::race_art {

using circuits::CompiledCircuit;
using circuits::Theme;
using pictures::Canvas;
using pictures::Picture;
using pictures::PictureMember;
using pictures::RawMember;

namespace {

// Assembles the pictures of one circuit as named members. DrawRaceArt takes theme, number and map
// from the compiled circuit and calls one helper per picture; each helper starts an empty Picture,
// sets the shared game palette and hands its pixels to the drawing code. In the sprite sheet every
// Canvas is a window on the same pixels, placed by a frame from the layout, so a drawer works in
// its own coordinates. The font needs no circuit.
Picture DrawSpriteSheet(Theme theme) {
  const ThemeStyle style = StyleOf(theme);
  Picture sheet;
  sheet.Colours = GamePalette();
  for (int frame = 0; frame < 4; ++frame) {
    Canvas rear(sheet.Pixels, kCarRearFrames[static_cast<std::size_t>(frame)]);
    DrawCarRear(rear, frame, style);
  }
  Canvas middle(sheet.Pixels, kCarMiddle);
  DrawCarMiddle(middle, style);
  Canvas front(sheet.Pixels, kCarFront);
  DrawCarFront(front, style);

  const ThemeScenery scenery = SceneryOf(theme);
  for (int frame = 0; frame < 4; ++frame) {
    // The theme's three objects take one row each, with the frame number choosing the place along
    // the row.
    Canvas common(sheet.Pixels, ObjectFrame(kAnimatedRow, frame));
    DrawSceneryObject(common, scenery.Common, frame);
    Canvas left(sheet.Pixels, ObjectFrame(kLeftSideRow, frame));
    DrawSceneryObject(left, scenery.LeftSide, frame);
    Canvas right(sheet.Pixels, ObjectFrame(kRightSideRow, frame));
    DrawSceneryObject(right, scenery.RightSide, frame);
  }
  // A bend sign stands on the outside of the bend and points the way the road turns.
  Canvas leftBend(sheet.Pixels, kLeftBendSign);
  DrawBendSign(leftBend, true);
  Canvas rightBend(sheet.Pixels, kRightBendSign);
  DrawBendSign(rightBend, false);
  Canvas rise(sheet.Pixels, kRiseSign);
  DrawGradientSign(rise, true);
  Canvas drop(sheet.Pixels, kDropSign);
  DrawGradientSign(drop, false);

  // The left wheel is drawn once; the right wheel is its mirror image.
  Canvas leftWheel(sheet.Pixels, kLeftCockpit);
  DrawCockpitWheel(leftWheel, style);
  Canvas rightWheel(sheet.Pixels, kRightCockpit);
  for (int y = 0; y < leftWheel.Height(); ++y) {
    for (int x = 0; x < leftWheel.Width(); ++x) {
      // Column 0 lands in the last column. The pixels are read back from the sheet, so the left
      // wheel must be drawn before this loop; the bounds come from the left frame, so both frames
      // need the same size.
      rightWheel.Put(rightWheel.Width() - 1 - x, y, leftWheel.At(x, y));
    }
  }
  return sheet;
}

Picture DrawMapping(Theme theme) {
  Picture mapping;
  mapping.Colours = GamePalette();
  DrawRoadTexture(mapping.Pixels, theme);
  DrawPanorama(mapping.Pixels, theme);
  return mapping;
}

Picture DrawCockpit(const CompiledCircuit& circuit) {
  Picture cockpit;
  cockpit.Colours = GamePalette();
  // The dashboard depends on the map as well as the theme, so this helper takes the whole circuit.
  DrawDashboard(cockpit.Pixels, StyleOf(circuit.Scenery), circuit.Map);
  return cockpit;
}

}  // namespace

std::vector<PictureMember> DrawRaceArt(const CompiledCircuit& circuit) {
  const std::string digit = std::to_string(circuit.Number);
  return {
      {"SPRITES" + digit + ".PCX", DrawSpriteSheet(circuit.Scenery)},
      {"MAPPING" + digit + ".PCX", DrawMapping(circuit.Scenery)},
      {"KELTADT" + digit + ".PCX", DrawCockpit(circuit)},
  };
}

RawMember DrawFont() {
  return {"POLICE1.POL", FontBytes()};
}

}  // namespace tools::data::race_art
