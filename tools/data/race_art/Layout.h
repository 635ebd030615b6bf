// Where the race reads each part of the race pictures: sprite sheet cells, texture rows and the
// dashboard's windows, instrument cells and cockpit places.
#pragma once

#include <array>

#include "tools/data/pictures/Canvas.h"

namespace tools::data::race_art {

// "SPRITES?.PCX": the opponent car, 64x39 each.
constexpr std::array<pictures::PixelRect, 4> kCarRearFrames = {{
    {0, 0, 63, 38},
    {70, 0, 133, 38},
    {140, 0, 203, 38},
    {210, 0, 273, 38},
}};
constexpr pictures::PixelRect kCarMiddle = {142, 99, 205, 137};
constexpr pictures::PixelRect kCarFront = {209, 99, 272, 137};

// "SPRITES?.PCX": the roadside objects, 33x49 each.
constexpr int kObjectWidth = 33;
constexpr int kObjectHeight = 49;
constexpr pictures::PixelRect ObjectCell(int left, int top) {
  return {left, top, left + kObjectWidth - 1, top + kObjectHeight - 1};
}
constexpr pictures::PixelRect kRiseSign = ObjectCell(213, 40);
constexpr pictures::PixelRect kDropSign = ObjectCell(248, 40);
constexpr pictures::PixelRect kLeftBendSign = ObjectCell(143, 40);
constexpr pictures::PixelRect kRightBendSign = ObjectCell(178, 40);
constexpr int kAnimatedRow = 40;
constexpr int kLeftSideRow = 94;
constexpr int kRightSideRow = 148;
constexpr pictures::PixelRect ObjectFrame(int row, int frame) {
  return ObjectCell(3 + 35 * frame, row);
}

// "SPRITES?.PCX": the cockpit pictures, the tops of the front wheels, 38 columns by 51 rows
// (the race shows 30 of them, more while the cockpit bobs up).
constexpr pictures::PixelRect kRightCockpit = {141, 149, 178, 199};
constexpr pictures::PixelRect kLeftCockpit = {189, 149, 226, 199};
constexpr int kCockpitShownRows = 30;

// "MAPPING?.PCX".
constexpr pictures::PixelRect kRoadTexture = {0, 0, 319, 127};
constexpr pictures::PixelRect kPanorama = {0, 150, 319, 199};

// "KELTADT?.PCX": the car's top frame.
constexpr pictures::PixelRect kMirrorWindow = {1, 1, 158, 48};
constexpr pictures::PixelRect kMirrorHousing = {0, 0, 159, 49};
constexpr pictures::PixelRect kMapPanel = {160, 0, 319, 49};
constexpr pictures::PixelRect kMapArea = {162, 2, 317, 47};  // where the map's points may lie
constexpr int kMapSteps = 8192;  // one map point (two bytes) per track step

// "KELTADT?.PCX": the dashboard rows, the instrument cells and where the cockpit pictures go.
constexpr int kDashboardTop = 146;
constexpr pictures::PixelRect kSpeedDigits = {92, 190, 121, 197};
constexpr pictures::PixelRect kGearDigit = {103, 180, 110, 187};
constexpr pictures::PixelRect kPlaceDigits = {213, 191, 230, 198};
constexpr pictures::PixelRect kLeftCockpitOnScreen = {65, 155, 102, 184};
constexpr pictures::PixelRect kRightCockpitOnScreen = {208, 155, 245, 184};
constexpr int kConsoleLastRow = 179;  // down to here the console stands between the wheels

}  // namespace tools::data::race_art
