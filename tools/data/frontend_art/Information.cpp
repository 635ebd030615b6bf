// The information page: every key of the race, the joystick, and the way back, drawn in the
// options page's palette and clear of its lamp entries.
#include <string>
#include <string_view>

#include "tools/data/frontend_art/Lettering.h"
#include "tools/data/frontend_art/OptionsPalette.h"
#include "tools/data/frontend_art/Parts.h"

namespace tools::data::frontend_art {

using pictures::Canvas;
using pictures::Flat;
using pictures::Picture;

namespace {

using namespace options_palette;

// The two -1 values switch off the outline and shadow passes of PaintLettering, so only the
// letters' own pixels change and the background shows between them.
void Text(Canvas& canvas, int x, int y, std::string_view text, std::uint8_t colour) {
  DrawText(canvas, x, y, text, FontSize::Large, 1, LetteringStyle{Flat(colour), -1, -1});
}

// The letters fill rows y to y + 6 and their shadow reaches y + 7, so the rule at y + 8 lies just
// below both. A width of w ends at x + w - 1, hence the -1.
void Heading(Canvas& canvas, int x, int y, std::string_view text) {
  DrawText(canvas, x, y, text, FontSize::Large, 1,
           LetteringStyle{Flat(kWhite), -1, kPanel.First + 1, 1});
  canvas.FillRect(x, y + 8, x + TextWidth(text, FontSize::Large) - 1, y + 8, kPurple.At(0.8));
}

// A key cap with its legend in the small letters.
void KeyCap(Canvas& canvas, int x, int y, std::string_view legend) {
  // Three pixels are left on either side of the legend. "SPACE" is 19 wide, so its cap is 25 wide
  // and covers columns 240 to 264 when placed at 240. The cap is 9 rows tall, with the 5-row
  // legend starting 2 rows down.
  const int width = TextWidth(legend, FontSize::Small) + 6;
  FillBevelBox(canvas, x, y, x + width - 1, y + 8, 1, kGrey.At(0.95), kGrey.At(0.7), kGrey.At(0.3));
  DrawText(canvas, x + 3, y + 2, legend, FontSize::Small, 1,
           LetteringStyle{Flat(kPanel.At(0.0)), -1, -1});
}

// The word BACK keeps a fixed place near the bottom edge, and the arrow is centred in what is left
// above it, so one routine serves both box sizes.
void BackButton(Canvas& canvas, int x0, int y0, int x1, int y1, int scale) {
  FillBevelBox(canvas, x0, y0, x1, y1, 2, kPurple.At(0.85), kPurple.At(0.5), kPurple.At(0.12));
  const int centre = (x0 + x1 + 1) / 2;
  const int height = TextHeight(FontSize::Large, scale);
  // For the box from row 2 to 78 at scale 4 the arrow is 28 tall: 2 + (78 - 12 - 2 - 28) / 2 + 1 =
  // 21, so it fills rows 21 to 48, above the word at row 66.
  const int y = y0 + (y1 - 12 - y0 - height) / 2 + 1;
  // In the glyph tables '{' is a left arrow, not a brace.
  DrawTextCentred(canvas, centre, y, "{", FontSize::Large, scale,
                  LetteringStyle{VerticalBands(Ramp{kIce.First + 8, 8}, y, y + height - 1),
                                 kPurple.At(0.0), -1});
  DrawTextCentred(canvas, centre, y1 - 12, "BACK", FontSize::Large, 1,
                  LetteringStyle{Flat(kWhite), -1, -1});
}

void KeyboardSection(Canvas& canvas) {
  const std::uint8_t text = kIce.At(0.75);
  const std::uint8_t action = kWhite;
  Heading(canvas, 56, 24, "DRIVING WITH THE KEYBOARD");
  KeyCap(canvas, 56, 34, "{");
  KeyCap(canvas, 70, 34, "}");
  Text(canvas, 85, 35, "OR KEYPAD 4 6", text);
  Text(canvas, 200, 35, "STEER", action);
  KeyCap(canvas, 56, 44, "^");
  Text(canvas, 85, 45, "OR KEYPAD 8", text);
  Text(canvas, 200, 45, "THROTTLE", action);
  KeyCap(canvas, 56, 54, "~");
  Text(canvas, 85, 55, "OR KEYPAD 2", text);
  Text(canvas, 200, 55, "BRAKE", action);
  KeyCap(canvas, 56, 64, "E");
  KeyCap(canvas, 68, 64, "D");
  Text(canvas, 85, 65, "OR KEYPAD + -", text);
  Text(canvas, 200, 65, "GEAR UP, DOWN", action);
}

// Starts below the large box, which ends at row 78. The longest line, the last, is 186 pixels wide
// and ends at column 189, well short of the notes at column 240.
void JoystickSection(Canvas& canvas) {
  const std::uint8_t text = kIce.At(0.75);
  Heading(canvas, 4, 82, "DRIVING WITH THE JOYSTICK");
  Text(canvas, 4, 92, "STICK LEFT AND RIGHT: STEER.", text);
  Text(canvas, 4, 101, "FORWARD: THROTTLE. BACK: BRAKE.", text);
  Text(canvas, 4, 110, "BUTTON 1: GEAR UP. BUTTON 2: DOWN.", text);
  Text(canvas, 4, 119, "HOLD IT CENTRED AS THE RACE STARTS.", text);
}

// Small letters are 5 rows tall, so the callers' step of 7 rows leaves two blank rows between
// lines.
void SmallText(Canvas& canvas, int x, int y, std::string_view text, std::uint8_t colour) {
  DrawText(canvas, x, y, text, FontSize::Small, 1, LetteringStyle{Flat(colour), -1, -1});
}

void RaceKeysSection(Canvas& canvas) {
  const std::uint8_t text = kIce.At(0.75);
  Heading(canvas, 4, 130, "IN THE RACE: ON / OFF");
  SmallText(canvas, 144, 132, "AZERTY", kPurple.At(0.95));
  // This caption runs to column 196, past the small box's left edge at 194. It stays clear because
  // its rows, 132 to 136, end above the box's top at 140.
  SmallText(canvas, 172, 132, "QWERTY", kPurple.At(0.95));
  struct Toggle {
    std::string_view Name, Azerty, Qwerty;
  };
  // Both columns get a cap even where the two keyboards agree, so that each row can be read under
  // either caption.
  constexpr Toggle kToggles[] = {{"CAR LENGTH", "Z", "W"},
                                 {"ROAD TEXTURE", "M", ";"},
                                 {"ROADSIDE PICTURES", "A", "Q"},
                                 {"MIRROR", "R", "R"},
                                 {"ENGINE SOUND", "S", "S"}};
  int y = 140;
  for (const Toggle& toggle : kToggles) {
    Text(canvas, 4, y + 1, toggle.Name, text);
    KeyCap(canvas, 148, y, toggle.Azerty);
    KeyCap(canvas, 176, y, toggle.Qwerty);
    y += 10;
  }
  // Five toggles at 10 rows each bring y from 140 to 190, exactly this row. One more toggle would
  // be drawn over it, and there is no room to move down: the cap already ends at row 198 of 0 to
  // 199.
  KeyCap(canvas, 4, 190, "F1-F10");
  Text(canvas, 36, 191, "WATCH RIVAL CAR 1 TO 10", kWhite);
}

void SideNotes(Canvas& canvas) {
  const std::uint8_t text = kIce.At(0.75);
  KeyCap(canvas, 240, 140, "SPACE");
  Text(canvas, 270, 141, "BACK", kWhite);
  Text(canvas, 240, 151, "TO YOUR CAR", kWhite);
  KeyCap(canvas, 240, 163, "ESC");
  Text(canvas, 262, 164, "LEAVE", kWhite);
  Text(canvas, 240, 174, "THE RACE", kWhite);
  SmallText(canvas, 240, 186, "SPACE OR A CLICK", text);
  SmallText(canvas, 240, 193, "SKIPS INTRO, TITLE.", text);
}

void WayBack(Canvas& canvas) {
  SmallText(canvas, 240, 23, "CLICK EITHER BACK", kPurple.At(0.95));
  SmallText(canvas, 240, 30, "BOX TO RETURN.", kPurple.At(0.95));
}

// Lines of one note are 7 rows apart and the two notes 10, which sets them apart. The last ends at
// row 128, before the side notes begin at 140.
void OptionNotes(Canvas& canvas) {
  const std::uint8_t text = kIce.At(0.75);
  Heading(canvas, 240, 82, "OPTIONS");
  SmallText(canvas, 240, 93, "LEVEL 3 HAS THE", text);
  SmallText(canvas, 240, 100, "FASTEST RIVALS.", text);
  SmallText(canvas, 240, 110, "43 FPS LIT: UP", text);
  SmallText(canvas, 240, 117, "TO 43 PICTURES A", text);
  SmallText(canvas, 240, 124, "SECOND, ELSE 22.", text);
}

}  // namespace

Picture DrawInformationPage() {
  Picture picture{{}, options_palette::OptionsPalette(true)};
  Canvas canvas(picture.Pixels, {});
  // The background must come first, as it covers the whole page. On the top two rows the shade
  // falls from 1 at the left to 0 at column 121 and is negative beyond, so this relies on At
  // taking values below 0.
  canvas.FillRect(0, 0, 319, 199, [](int x, int y) {
    if (y < 2) {
      return kRail.At(1.0 - x / 121.0);
    }
    return kPanel.At(0.16);
  });
  BackButton(canvas, 2, 2, 50, 78, 4);
  BackButton(canvas, 194, 140, 237, 186, 3);
  // At scale 2 the letters are 14 rows tall, so the bands are given rows 5 to 18. Moving or
  // resizing the title means changing these too.
  DrawTextCentred(canvas, 186, 5, "INFORMATION", FontSize::Large, 2,
                  LetteringStyle{VerticalBands(Ramp{kIce.First + 6, 10}, 5, 18), kPanel.First + 1,
                                 kPurple.At(0.3), 1});
  KeyboardSection(canvas);
  JoystickSection(canvas);
  RaceKeysSection(canvas);
  SideNotes(canvas);
  OptionNotes(canvas);
  WayBack(canvas);
  return picture;
}

}  // namespace tools::data::frontend_art
