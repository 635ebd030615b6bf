// The result pictures: a win with a trophy under a burst of light, and the lose picture on a
// chequered flag. Both are shown on a tilting plane that darkens far rows by up to 25 entries,
// so every colour sits at the top of a ramp of 32 that fades to black below it.
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "tools/data/frontend_art/Lettering.h"
#include "tools/data/frontend_art/Parts.h"
#include "tools/data/frontend_art/PlaneLettering.h"

namespace tools::data::frontend_art {

using pictures::Canvas;
using pictures::Flat;
using pictures::Palette;
using pictures::Picture;
using pictures::PointF;

namespace {

constexpr int kFade = kDistanceShade;
constexpr Ramp kGold{1, 32};
constexpr Ramp kSteel{33, 32};
constexpr Ramp kRed{65, 32};
constexpr Ramp kBlue{97, 32};
constexpr Ramp kNavy{129, 32};
constexpr Ramp kGreen{161, 32};
constexpr Ramp kSlate{193, 32};
constexpr Ramp kPurple{225, 31};

// The shades a picture is drawn in: those above the fading part of each ramp.
constexpr Ramp Shades(const Ramp& ramp) {
  return Ramp{ramp.First + kFade, ramp.Count - kFade};
}

Palette ResultPalette() {
  Palette palette{};
  SetFadeRamp(palette, kGold, kFade, {34, 20, 2}, {40, 22, 2}, {63, 60, 34});
  SetFadeRamp(palette, kSteel, kFade, {26, 28, 32}, {30, 32, 38}, {63, 63, 63});
  SetFadeRamp(palette, kRed, kFade, {34, 2, 4}, {38, 2, 4}, {63, 30, 20});
  SetFadeRamp(palette, kBlue, kFade, {6, 12, 36}, {8, 14, 40}, {28, 40, 63});
  SetFadeRamp(palette, kNavy, kFade, {3, 4, 12}, {3, 4, 13}, {8, 10, 26});
  SetFadeRamp(palette, kGreen, kFade, {4, 24, 8}, {6, 28, 10}, {36, 60, 30});
  SetFadeRamp(palette, kSlate, kFade, {8, 9, 12}, {9, 10, 13}, {22, 24, 30});
  SetFadeRamp(palette, kPurple, kFade - 1, {20, 6, 30}, {24, 8, 36}, {50, 36, 63});
  return palette;
}

// The lines shown once the plane rests are drawn back through its perspective there, each on a
// dark band across the picture; the lines seen only on the way lie on cells of three columns
// and two rows, as everything else on the plane does, in blocks as big as whole cells.
constexpr GlyphBlock kSmallBlock{3, 2, 3};
constexpr double kWidthShare = 0.98;

// A line of the picture: its text, the rows it covers, its colour, and whether it is seen once
// the plane rests.
struct ResultLine {
  std::string_view Text;
  int Top;
  int Height;
  Ramp Colour;
  bool ShownAtRest;
};

// At rest the plane shows picture rows 0..109, row t at depth 110 - t: the far lines are drawn
// over fewer screen rows for more picture rows, the near ones the other way round.
constexpr std::array<ResultLine, 4> kWinLines = {{
    {"WELL DONE", 12, 21, kSteel, true},
    {"YOU WIN!", 56, 16, kGold, true},
    {"PRESS SPACE", 80, 12, kSteel, true},
    {"THE RING IS YOURS", 182, 14, kGold, false},
}};
constexpr std::array<ResultLine, 5> kLoseLines = {{
    {"NOT TODAY", 12, 21, kSteel, true},
    {"GAME OVER", 56, 16, kRed, true},
    {"PRESS SPACE", 80, 12, kGold, true},
    {"THE NEXT RACE", 136, 14, kSteel, false},
    {"IS WAITING", 156, 14, kSteel, false},
}};

// The plane at its last step: H = 299, D = 290.
const PlaneView kAtRest{[](double row) { return 110 - row; },
                        [](double depth) { return 50.0 * 299 / (depth + 50) - 99; }};

void DrawLine(Canvas& canvas, const ResultLine& line) {
  const std::uint8_t colour = Shades(line.Colour).Top();
  if (!line.ShownAtRest) {
    const int width = TextWidth(line.Text, FontSize::Plane, kSmallBlock);
    const int x = (platform::kImageWidth - width) / 2 / kPlaneColumns * kPlaneColumns;
    DrawText(canvas, x, line.Top, line.Text, FontSize::Plane, kSmallBlock,
             LetteringStyle{Flat(colour)});
    return;
  }
  // The band starts and ends on the cells' rows.
  const int bandTop = (line.Top - 2) / kPlaneRows * kPlaneRows;
  const int bandBottom = (line.Top + line.Height + 2) / kPlaneRows * kPlaneRows + kPlaneRows - 1;
  canvas.FillRect(0, bandTop, 319, bandBottom, Shades(kNavy).At(0.3));
  DrawPlaneText(canvas, kAtRest, line.Top, line.Height, line.Text, colour, kWidthShare);
}

template <std::size_t N>
std::vector<PlaneLine> LinesAtRest(const std::array<ResultLine, N>& lines) {
  std::vector<PlaneLine> atRest;
  for (const ResultLine& line : lines) {
    if (line.ShownAtRest) {
      atRest.push_back({std::string(line.Text), line.Top, line.Height});
    }
  }
  return atRest;
}

void Trophy(Canvas& canvas, double cx, double top) {
  const Ramp gold = Shades(kGold);
  const auto lit = [&gold, cx](double width) {
    return [&gold, cx, width](int x, int) {
      return gold.At(0.95 - (x + 0.5 - (cx - width)) / (2.4 * width));
    };
  };
  // Handles, then the bowl over them, the stem and the base.
  canvas.FillEllipse({cx - 24, top + 12}, 12, 10, Flat(gold.At(0.7)));
  canvas.FillEllipse({cx - 24, top + 12}, 6, 5, Flat(Shades(kBlue).At(0.2)));
  canvas.FillEllipse({cx + 24, top + 12}, 12, 10, Flat(gold.At(0.3)));
  canvas.FillEllipse({cx + 24, top + 12}, 6, 5, Flat(Shades(kBlue).At(0.2)));
  canvas.FillPolygon(std::array<PointF, 6>{{{cx - 27, top},
                                            {cx + 27, top},
                                            {cx + 22, top + 18},
                                            {cx + 9, top + 28},
                                            {cx - 9, top + 28},
                                            {cx - 22, top + 18}}},
                     lit(27));
  canvas.FillEllipse({cx, top + 1}, 27, 4, Flat(gold.At(0.45)));
  canvas.FillRect(static_cast<int>(cx) - 4, static_cast<int>(top) + 28, static_cast<int>(cx) + 4,
                  static_cast<int>(top) + 36, lit(4));
  canvas.FillRect(static_cast<int>(cx) - 15, static_cast<int>(top) + 36, static_cast<int>(cx) + 15,
                  static_cast<int>(top) + 40, lit(15));
  canvas.FillRect(static_cast<int>(cx) - 21, static_cast<int>(top) + 40, static_cast<int>(cx) + 21,
                  static_cast<int>(top) + 46, Shades(kSlate).At(0.6));
}

// A band of chequers across the picture.
void ChequerBand(Canvas& canvas, int y0, int y1, int squareWidth, int squareHeight) {
  canvas.FillRect(0, y0, 319, y1, [y0, squareWidth, squareHeight](int x, int y) {
    const bool light = ((x / squareWidth) + ((y - y0) / squareHeight)) % 2 == 0;
    return light ? Shades(kSteel).At(0.9) : Shades(kSlate).At(0.1);
  });
}

}  // namespace

// The plane shrinks far rows and stretches near ones, so the pictures are drawn in cells no
// finer than it keeps, and their lettering in blocks as big as whole cells.
Picture DrawWinPicture() {
  Picture picture{{}, ResultPalette()};
  Canvas canvas(picture.Pixels, {});
  // Rays of light from behind the title.
  canvas.FillRect(0, 0, 319, 199, [](int x, int y) {
    const double angle = std::atan2(y + 0.5 - 70, x + 0.5 - 160);
    const bool ray = static_cast<int>(std::floor(angle * 12 / std::numbers::pi + 12)) % 2 == 0;
    const double distance = std::hypot(x - 160.0, (y - 70.0) * 1.6) / 220.0;
    return Shades(kBlue).At((ray ? 0.55 : 0.35) - 0.3 * distance);
  });
  ChequerBand(canvas, 0, 11, 12, 6);
  ChequerBand(canvas, 112, 123, 12, 6);
  Trophy(canvas, 160, 130);
  CoarsenToCells(picture.Pixels, kPlaneColumns, kPlaneRows);
  for (const ResultLine& line : kWinLines) {
    DrawLine(canvas, line);
  }
  return picture;
}

Picture DrawLosePicture() {
  Picture picture{{}, ResultPalette()};
  Canvas canvas(picture.Pixels, {});
  // A dark chequered flag, lit from the upper left.
  canvas.FillRect(0, 0, 319, 199, [](int x, int y) {
    const double light = 0.6 - 0.3 * (x + y) / 520.0;
    const bool dark = (x / 24 + y / 20) % 2 == 0;
    return dark ? Shades(kSlate).At(light - 0.4) : Shades(kSlate).At(light + 0.3);
  });
  canvas.FillRect(0, 12, 319, 107, Shades(kNavy).At(0.5));
  canvas.FillRect(0, 8, 319, 11, Shades(kRed).At(0.5));
  canvas.FillRect(0, 108, 319, 111, Shades(kRed).At(0.5));
  canvas.FillRect(24, 128, 296, 174, Shades(kNavy).At(0.5));
  FrameRect(canvas, 24, 128, 296, 174, 4, Shades(kRed).At(0.5));
  CoarsenToCells(picture.Pixels, kPlaneColumns, kPlaneRows);
  for (const ResultLine& line : kLoseLines) {
    DrawLine(canvas, line);
  }
  return picture;
}

std::vector<PlaneLine> ResultLines(bool won) {
  return won ? LinesAtRest(kWinLines) : LinesAtRest(kLoseLines);
}

}  // namespace tools::data::frontend_art
