// The front-end pictures one by one, and the palette layouts they share with their check.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/data/circuits/Circuit.h"
#include "tools/data/frontend_art/Style.h"
#include "tools/data/pictures/Picture.h"

namespace tools::data::frontend_art {

// The introduction darkens the background by 4 for the sheet's shadow and the strip by up to
// 25 with distance; both take whole indices off, so every colour sits that far up its ramp.
inline constexpr int kShadowShade = 4;
inline constexpr int kDistanceShade = 25;
// The pictures laid on a receding plane (the strip, the result pictures) have no detail finer
// than this many columns and rows: the plane keeps it at the sizes it shows their lettering.
inline constexpr int kPlaneColumns = 3;
inline constexpr int kPlaneRows = 2;
// The colour of the options screen's pointer.
inline constexpr int kPointerColour = 0x1F;
// Entries the options screen lights and darkens: circuit n at 246 + n, level n at 242 + n,
// pacing 242, keyboard 253, joystick 254.
inline constexpr int kFirstMarkEntry = 242;
inline constexpr int kLastMarkEntry = 254;
inline constexpr int kPacingMark = 242;
inline constexpr int kKeyboardMark = 253;
inline constexpr int kJoystickMark = 254;
constexpr int CircuitMark(int circuit) {
  return 246 + circuit;
}
constexpr int LevelMark(int level) {
  return 242 + level;
}
// The farthest column the options screen's hit point reaches.
inline constexpr int kLastReachableColumn = 270;

// A box of the options screen's hit table in screen coordinates, both bounds included.
struct HitBox {
  std::string Name;
  int X0, Y0, X1, Y1;
  int Mark;  // the palette entry of its mark, or -1 for a box without one
};
std::vector<HitBox> OptionsHitBoxes();

// "PRESFOND.PCX" and the strip "PRO1.PCX", "PRO2.PCX", "PRO3.PCX", in the shared palette.
pictures::Picture DrawIntroBackground();
std::array<pictures::Picture, 3> DrawIntroStrip();

// A line of lettering on a picture laid on a receding plane: its text and the rows it covers;
// on the introduction's strip, rows of the 600 the three pictures make one under the other.
struct PlaneLine {
  std::string Text;
  int Top = 0;
  int Height = 0;
};
// Every line of the strip from its far end (the first to come in) to its near end.
std::vector<PlaneLine> IntroCrawlLines();

// "OPTIONS.PCX" names the circuits given, in number order; "INFOS.PCX" uses its palette.
pictures::Picture DrawOptionsPage(const std::vector<std::string>& circuitNames,
                                  const std::vector<const circuits::CompiledCircuit*>& circuits);
pictures::Picture DrawInformationPage();

// "PRESCIEL.PCX" (sky) and "PRESCAR.PCX" (car), in the sky's palette.
pictures::Picture DrawTitleSky();
pictures::Picture DrawTitleCar();

// "WIN.PCX" and "GAMEOVER.PCX".
pictures::Picture DrawWinPicture();
pictures::Picture DrawLosePicture();
// The lines of the win or the lose picture that the plane shows once it rests.
std::vector<PlaneLine> ResultLines(bool won);

}  // namespace tools::data::frontend_art
