// The options page: a console of bevelled boxes where the options screen's hit table puts
// them, each choice with a lamp painted in the palette entry that the screen lights.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/data/frontend_art/Lettering.h"
#include "tools/data/frontend_art/OptionsPalette.h"
#include "tools/data/frontend_art/Parts.h"

namespace tools::data::frontend_art {

using circuits::CompiledCircuit;
using pictures::Canvas;
using pictures::Flat;
using pictures::Picture;

namespace {

using namespace options_palette;

// The fill uses only the ten highest entries of kIce, 38 to 47, so even its darkest band stands
// out from the panel. Top and height must match the lettering drawn with it: IceText(20, 7)
// spreads the bands over rows 20 to 26, and rows outside would just take an end colour.
LetteringStyle IceText(int top, int height) {
  return LetteringStyle{VerticalBands(Ramp{kIce.First + 6, 10}, top, top + height - 1),
                        kPanel.First + 1, -1};
}

// With neither outline nor shadow, just the letters' own pixels change, which keeps Small text
// readable in narrow boxes.
LetteringStyle PlainText(std::uint8_t colour) {
  return LetteringStyle{Flat(colour), -1, -1};
}

// A lamp: a dark bezel round a face painted in the choice's palette entry.
void Lamp(Canvas& canvas, int x, int y, int width, int height, int entry) {
  // Painted from the outside in, each step covering part of the last: the whole bezel dark, a
  // lighter bottom and right edge, then the face inset by one pixel.
  canvas.FillRect(x, y, x + width - 1, y + height - 1, kGrey.At(0.15));
  canvas.FillRect(x, y + height - 1, x + width - 1, y + height - 1, kGrey.At(0.6));
  canvas.FillRect(x + width - 1, y, x + width - 1, y + height - 1, kGrey.At(0.6));
  // The face alone uses the mark's entry, so changing that one palette colour lights or darkens
  // the lamp without repainting pixels. A 14 by 9 lamp has a 12 by 7 face.
  canvas.FillRect(x + 1, y + 1, x + width - 2, y + height - 2, static_cast<std::uint8_t>(entry));
}

void Button(Canvas& canvas, int x0, int y0, int x1, int y1, const Ramp& ramp) {
  FillBevelBox(canvas, x0, y0, x1, y1, 2, ramp.At(0.85), ramp.At(0.5), ramp.At(0.12));
}

void PanelBox(Canvas& canvas, int x0, int y0, int x1, int y1) {
  FillBevelBox(canvas, x0, y0, x1, y1, 2, kPanel.At(0.62), kPanel.At(0.36), kPanel.At(0.06));
}

// The raised boxes' bevel turned inside out: the dark shade goes above and left and the light one
// below and right, so the area looks recessed.
void SunkenWell(Canvas& canvas, int x0, int y0, int x1, int y1) {
  FillBevelBox(canvas, x0, y0, x1, y1, 1, kPanel.At(0.02), kPanel.At(0.2), kPanel.At(0.55));
}

void PageBackground(Canvas& canvas) {
  canvas.FillRect(0, 0, 319, 199, [](int x, int y) {
    // Rows 0 and 1 are the top rail; the opening zoom first spreads its columns 0..121 over
    // the whole screen, so its light runs out over exactly those.
    if (y < 2) {
      // The level falls from 1 at column 0 to 0 at column 121. Beyond that it is negative, and
      // Ramp::At clamps it to the rail's darkest entry.
      return kRail.At(1.0 - x / 121.0);
    }
    // A slow darkening down the page, from 0.2 to about 0.14, with a diagonal line every 16 pixels
    // that is about one palette entry brighter.
    return kPanel.At(0.2 - 0.06 * y / 200.0 + ((x + y) % 16 == 0 ? 0.04 : 0));
  });
}

// The circuit's map, fitted into a well, from its (x - 160, y) points per track step.
void CircuitThumbnail(Canvas& canvas, const CompiledCircuit* circuit, int x0, int y0, int x1,
                      int y1) {
  SunkenWell(canvas, x0, y0, x1, y1);
  const std::uint8_t ink = kIce.At(0.8);
  // A null circuit, or one with fewer than two points, gets a plain ring in place of a map.
  if (circuit == nullptr || circuit->Map.size() < 4) {
    canvas.FillEllipse({(x0 + x1 + 1) / 2.0, (y0 + y1 + 1) / 2.0}, (x1 - x0) / 2.0 - 4,
                       (y1 - y0) / 2.0 - 5, Flat(ink));
    // The inner ellipse repeats the well's face colour, so it cuts a hole and leaves a ring two
    // pixels thick. It must follow any change to the face in SunkenWell.
    canvas.FillEllipse({(x0 + x1 + 1) / 2.0, (y0 + y1 + 1) / 2.0}, (x1 - x0) / 2.0 - 6,
                       (y1 - y0) / 2.0 - 7, Flat(kPanel.At(0.2)));
    return;
  }
  // The limits start at the opposite ends of 0..255, so the first point in that range replaces
  // them all.
  int minX = 255, maxX = 0, minY = 255, maxY = 0;
  for (std::size_t i = 0; i + 1 < circuit->Map.size(); i += 2) {
    minX = std::min<int>(minX, circuit->Map[i]);
    maxX = std::max<int>(maxX, circuit->Map[i]);
    minY = std::min<int>(minY, circuit->Map[i + 1]);
    maxY = std::max<int>(maxY, circuit->Map[i + 1]);
  }
  const double room = std::min(x1 - x0 - 6, y1 - y0 - 6);
  // One scale serves both axes, which keeps the circuit's proportions. With 26 pixels of room, a
  // map 130 wide and 100 high gets 0.2 and is drawn 26 by 20. The inner max avoids dividing by
  // zero when all points coincide.
  const double scale = room / std::max(1, std::max(maxX - minX, maxY - minY));
  const double left = (x0 + x1 + 1) / 2.0 - (maxX - minX) * scale / 2;
  const double top = (y0 + y1 + 1) / 2.0 - (maxY - minY) * scale / 2;
  for (std::size_t i = 0; i + 1 < circuit->Map.size(); i += 2) {
    const int x = static_cast<int>(left + (circuit->Map[i] - minX) * scale);
    const int y = static_cast<int>(top + (circuit->Map[i + 1] - minY) * scale);
    // Each point becomes a 2 by 2 dot, so points that lie close together join into a line.
    canvas.FillRect(x, y, x + 1, y + 1, ink);
  }
  // The start line: the point of step 0.
  const int sx = static_cast<int>(left + (circuit->Map[0] - minX) * scale);
  const int sy = static_cast<int>(top + (circuit->Map[1] - minY) * scale);
  // Drawn after the track so that the ink cannot cover it; the 4 by 4 square reaches one pixel
  // beyond the dot on each side.
  canvas.FillRect(sx - 1, sy - 1, sx + 2, sy + 2, kWhite);
}

// Numbers run from 1, three to a row: circuit 5 is column 1 of row 1, so its cell starts at column
// 166 and its panel at row 43. The panel stays just inside the matching box in OptionsHitBoxes,
// and the upper row starts at 2 to leave the rail uncovered.
void CircuitCell(Canvas& canvas, int number, const std::string& name,
                 const CompiledCircuit* circuit) {
  const int column = (number - 1) % 3;
  const int row = (number - 1) / 3;
  const int x0 = 94 + 72 * column;
  const int y0 = row == 0 ? 2 : 43;
  const int y1 = row == 0 ? 40 : 82;
  PanelBox(canvas, x0 + 1, y0, x0 + 71, y1);
  // Lamp, number and name stay in the cell's left 33 columns, which the pointer reaches in
  // every column of the grid.
  Lamp(canvas, x0 + 3, y0 + 4, 12, 8, CircuitMark(number));
  DrawText(canvas, x0 + 19, y0 + 4, std::to_string(number), FontSize::Large, 1, PlainText(kWhite));
  // Text starting at x0 + 2 and at most 31 wide ends by x0 + 32, the last of the 33 reachable
  // columns.
  const std::vector<std::string> lines = WrapText(name, FontSize::Small, 1, 31);
  // Lines are 6 rows apart from y0 + 15, so a fifth would start at y0 + 39, on or below the
  // panel's bottom edge. Further lines are dropped.
  for (std::size_t i = 0; i < lines.size() && i < 4; ++i) {
    DrawText(canvas, x0 + 2, y0 + 15 + 6 * static_cast<int>(i), lines[i], FontSize::Small, 1,
             PlainText(kIce.At(0.85)));
  }
  CircuitThumbnail(canvas, circuit, x0 + 35, y0 + 3, x0 + 68, y1 - 3);
}

void InformationButton(Canvas& canvas, int x0, int y0, int x1, int y1, int scale) {
  Button(canvas, x0, y0, x1, y1, kPurple);
  const int centre = (x0 + x1 + 1) / 2;
  const int labelY = y1 - 12;
  const int markHeight = TextHeight(FontSize::Large, scale);
  // Centres the mark in the space above the label. For the upper button, y0 is 2, the label starts
  // at row 66 and the mark is 28 high, so it starts at 2 + 18 + 1 = 21.
  const int markY = y0 + (labelY - y0 - markHeight) / 2 + 1;
  DrawTextCentred(
      canvas, centre, markY, "?", FontSize::Large, scale,
      LetteringStyle{VerticalBands(Ramp{kIce.First + 8, 8}, markY, markY + markHeight - 1),
                     kPurple.At(0.0), kPurple.At(0.05), 1});
  DrawTextCentred(canvas, centre, labelY, "INFO", FontSize::Large, 1, PlainText(kWhite));
}

void Key(Canvas& canvas, int x0, int y0, int x1, int y1, bool lit) {
  const Ramp& ramp = lit ? kIce : kGrey;
  FillBevelBox(canvas, x0, y0, x1, y1, 1, ramp.At(lit ? 0.95 : 0.85), ramp.At(lit ? 0.7 : 0.55),
               ramp.At(0.2));
}

void KeyboardBox(Canvas& canvas) {
  PanelBox(canvas, 0, 123, 192, 196);
  Lamp(canvas, 6, 128, 14, 9, kKeyboardMark);
  DrawText(canvas, 26, 127, "KEYBOARD", FontSize::Large, 1, IceText(127, 7));
  DrawText(canvas, 90, 129, "ARROWS AND KEYPAD", FontSize::Small, 1, PlainText(kIce.At(0.6)));
  // The keyboard itself: the main block, the arrows and the keypad.
  SunkenWell(canvas, 5, 141, 187, 192);
  // Keys are 10 pixels wide at a pitch of 11, leaving one dark column between them. Each row
  // shifts 3 right; the last key of the third ends at column 123, short of the up arrow at 131.
  for (int row = 0; row < 3; ++row) {
    const int y = 145 + row * 11;
    const int indent = row * 3;
    for (int key = 0; key < 10; ++key) {
      const int x = 9 + indent + key * 11;
      Key(canvas, x, y, x + 9, y + 9, false);
    }
  }
  Key(canvas, 30, 178, 100, 187, false);  // space bar
  // Arrows: up above left, down, right.
  Key(canvas, 131, 167, 141, 177, true);
  Key(canvas, 119, 179, 129, 189, true);
  Key(canvas, 131, 179, 141, 189, true);
  Key(canvas, 143, 179, 153, 189, true);
  const auto arrow = [&canvas](int x, int y, std::string_view glyph) {
    DrawText(canvas, x, y, glyph, FontSize::Small, 1, PlainText(kPanel.At(0.05)));
  };
  // The offsets centre each glyph on its 11-pixel key: up and down are 5 wide and start 3 in, left
  // and right are 7 wide and start 2 in.
  arrow(134, 170, "^");
  arrow(121, 182, "{");
  arrow(134, 182, "~");
  arrow(145, 182, "}");
  // Keypad plus and minus.
  Key(canvas, 161, 145, 171, 155, true);
  Key(canvas, 174, 145, 184, 155, true);
  Key(canvas, 161, 158, 171, 168, false);
  Key(canvas, 174, 158, 184, 176, true);
  arrow(165, 148, "-");
  arrow(178, 165, "+");
}

void JoystickBox(Canvas& canvas) {
  PanelBox(canvas, 239, 93, 317, 198);
  Lamp(canvas, 243, 98, 14, 9, kJoystickMark);
  DrawText(canvas, 243, 111, "JOYSTICK", FontSize::Small, 1, PlainText(kWhite));
  // A stick on its base, lit from the upper left.
  SunkenWell(canvas, 243, 120, 313, 194);
  // The joystick is painted back to front. This dark ellipse sits lower and slightly to the right
  // of the base, so its uncovered rim looks like a shadow.
  canvas.FillEllipse({270, 180}, 22, 8, Flat(kGrey.At(0.1)));
  canvas.FillEllipse({269, 177}, 21, 8, [](int x, int y) {
    return kGrey.At(0.75 - (x - 248) / 60.0 - (y - 170) / 40.0);
  });
  // The upper end stops inside the ball, which is drawn next and hides it.
  canvas.Line({270, 176}, {262, 140}, 5, [](int x, int) { return kGrey.At(x < 265 ? 0.8 : 0.4); });
  canvas.FillEllipse({261, 137}, 8, 8, [](int x, int y) {
    const double dx = x - 258;
    const double dy = y - 134;
    // The highlight is centred at (258, 134), up and left of the ball's centre. The far edge is
    // about 12 pixels away, where the level reaches 0.
    return kCrimson.At(1.0 - std::sqrt(dx * dx + dy * dy) / 12.0);
  });
  canvas.FillEllipse({289, 174}, 5, 3, Flat(kCrimson.At(0.55)));
  canvas.FillEllipse({289, 173}, 4, 2, Flat(kCrimson.At(0.9)));
}

void LevelBox(Canvas& canvas) {
  DrawTextCentred(canvas, 215, 89, "RIVALS", FontSize::Large, 1, IceText(89, 7));
  DrawTextCentred(canvas, 215, 98, "LEVEL", FontSize::Small, 1, PlainText(kIce.At(0.6)));
  PanelBox(canvas, 194, 105, 234, 137);
  // Rows are 11 high and use the same formula as OptionsHitBoxes: level 2 covers rows 116 to 126,
  // with its lamp at 119 to 124.
  for (int level = 1; level <= 3; ++level) {
    const int y = 105 + 11 * (level - 1);
    Lamp(canvas, 197, y + 3, 9, 6, LevelMark(level));
    DrawText(canvas, 209, y + 3, "LEVEL " + std::to_string(level), FontSize::Small, 1,
             PlainText(level == 3 ? kWhite : kIce.At(0.85)));
  }
}

void PacingBox(Canvas& canvas) {
  PanelBox(canvas, 194, 187, 234, 199);
  // OptionsPalette leaves this entry black even with its lamps lit, so the page starts with pacing
  // shown as off.
  Lamp(canvas, 197, 190, 9, 6, kPacingMark);
  DrawText(canvas, 209, 191, "43 FPS", FontSize::Small, 1, PlainText(kIce.At(0.85)));
}

void BigButton(Canvas& canvas, int x0, int y0, int x1, int y1, const Ramp& ramp,
               std::string_view label) {
  Button(canvas, x0, y0, x1, y1, ramp);
  const int height = TextHeight(FontSize::Large, 3);
  // START spans rows 86 to 115 and its letters are 21 high, so they begin at row 90; the odd row
  // left over goes below.
  const int y = (y0 + y1 + 1 - height) / 2;
  DrawTextCentred(canvas, (x0 + x1 + 1) / 2, y, label, FontSize::Large, 3,
                  LetteringStyle{VerticalBands(Ramp{kIce.First + 6, 10}, y, y + height - 1),
                                 ramp.At(0.0), ramp.At(0.25), 1});
}

void CircuitPrompt(Canvas& canvas) {
  DrawTextCentred(canvas, 73, 10, "PICK", FontSize::Large, 1, IceText(10, 7));
  DrawTextCentred(canvas, 73, 20, "YOUR", FontSize::Large, 1, IceText(20, 7));
  DrawTextCentred(canvas, 73, 30, "TRACK", FontSize::Large, 1, IceText(30, 7));
  // This is the right arrow, pointing from the prompt to the grid of circuits.
  DrawTextCentred(canvas, 73, 44, "}", FontSize::Large, 2,
                  LetteringStyle{Flat(kIce.At(0.9)), kPanel.First + 1, -1});
  DrawTextCentred(canvas, 72, 66, "RINGROAD", FontSize::Small, 1, PlainText(kPurple.At(0.9)));
}

}  // namespace

// Bounds are inclusive and no two boxes overlap. The drawing functions above repeat these
// coordinates as their own numbers, so moving a box means changing both places.
std::vector<HitBox> OptionsHitBoxes() {
  std::vector<HitBox> boxes = {
      {"information (upper left)", 0, 0, 50, 80, -1},
      {"information (lower right)", 194, 140, 237, 186, -1},
      {"pacing", 194, 187, 234, 199, kPacingMark},
      {"start", 92, 86, 191, 115, -1},
      {"quit", 9, 81, 88, 114, -1},
      {"keyboard", 0, 123, 192, 196, kKeyboardMark},
      {"joystick", 239, 93, 317, 198, kJoystickMark},
  };
  for (int level = 1; level <= 3; ++level) {
    const int y = 105 + 11 * (level - 1);
    boxes.push_back({"level " + std::to_string(level), 194, y, 234, y + 10, LevelMark(level)});
  }
  for (int number = 1; number <= 6; ++number) {
    const int x = 94 + 72 * ((number - 1) % 3);
    const int y = 42 * ((number - 1) / 3);
    boxes.push_back(
        {"circuit " + std::to_string(number), x, y, x + 71, y + 41, CircuitMark(number)});
  }
  return boxes;
}

// Either list may be shorter than six: a missing name is drawn as empty text and a missing circuit
// as the ring. Entries after the sixth are ignored.
Picture DrawOptionsPage(const std::vector<std::string>& circuitNames,
                        const std::vector<const CompiledCircuit*>& circuits) {
  Picture picture{{}, OptionsPalette(true)};
  Canvas canvas(picture.Pixels, {});
  // This fills all 320 by 200 pixels, so it has to come before every box.
  PageBackground(canvas);
  InformationButton(canvas, 2, 2, 50, 78, 4);
  CircuitPrompt(canvas);
  for (int number = 1; number <= 6; ++number) {
    const auto slot = static_cast<std::size_t>(number - 1);
    CircuitCell(canvas, number, slot < circuitNames.size() ? circuitNames[slot] : "",
                slot < circuits.size() ? circuits[slot] : nullptr);
  }
  BigButton(canvas, 92, 86, 191, 115, kGreen, "START");
  BigButton(canvas, 9, 81, 88, 114, kCrimson, "QUIT");
  LevelBox(canvas);
  KeyboardBox(canvas);
  JoystickBox(canvas);
  PacingBox(canvas);
  InformationButton(canvas, 194, 140, 237, 186, 3);
  return picture;
}

}  // namespace tools::data::frontend_art
