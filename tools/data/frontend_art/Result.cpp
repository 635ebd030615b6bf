// The result pictures: a win with a trophy under a burst of light, and the lose picture on a
// chequered flag. Both are shown on a tilting plane that darkens far rows by up to 25 entries,
// so every colour sits at the top of a ramp of 32 that fades to black below it.
#include <array>
#include <cmath>
#include <numbers>

#include "tools/data/frontend_art/Lettering.h"
#include "tools/data/frontend_art/Parts.h"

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

LetteringStyle Lettering(const Ramp& ramp, int top, int height, int shadow) {
  return LetteringStyle{VerticalBands(Shades(ramp), top, top + height - 1), Shades(kNavy).Top(),
                        shadow, 2};
}

void Trophy(Canvas& canvas, double cx, double top) {
  const Ramp gold = Shades(kGold);
  const auto lit = [&gold, cx](double width) {
    return [&gold, cx, width](int x, int) {
      return gold.At(0.95 - (x + 0.5 - (cx - width)) / (2.4 * width));
    };
  };
  // Handles, then the bowl over them, the stem and the base.
  canvas.FillEllipse({cx - 22, top + 12}, 10, 10, Flat(gold.At(0.7)));
  canvas.FillEllipse({cx - 22, top + 12}, 6, 6, Flat(Shades(kBlue).At(0.2)));
  canvas.FillEllipse({cx + 22, top + 12}, 10, 10, Flat(gold.At(0.3)));
  canvas.FillEllipse({cx + 22, top + 12}, 6, 6, Flat(Shades(kBlue).At(0.2)));
  canvas.FillPolygon(std::array<PointF, 6>{{{cx - 24, top},
                                            {cx + 24, top},
                                            {cx + 20, top + 18},
                                            {cx + 8, top + 28},
                                            {cx - 8, top + 28},
                                            {cx - 20, top + 18}}},
                     lit(24));
  canvas.FillEllipse({cx, top + 1}, 24, 3, Flat(gold.At(0.45)));
  canvas.FillEllipse({cx, top + 1}, 21, 2, Flat(gold.At(0.15)));
  canvas.FillRect(static_cast<int>(cx) - 3, static_cast<int>(top) + 28, static_cast<int>(cx) + 3,
                  static_cast<int>(top) + 36, lit(3));
  canvas.FillPolygon(
      std::array<PointF, 4>{
          {{cx - 12, top + 36}, {cx + 12, top + 36}, {cx + 14, top + 40}, {cx - 14, top + 40}}},
      lit(14));
  canvas.FillRect(static_cast<int>(cx) - 17, static_cast<int>(top) + 40, static_cast<int>(cx) + 17,
                  static_cast<int>(top) + 46, Shades(kSlate).At(0.6));
  DrawTextCentred(canvas, static_cast<int>(cx), static_cast<int>(top) + 9, "1", FontSize::Large, 1,
                  LetteringStyle{Flat(gold.At(0.0)), -1, -1});
}

// A band of chequers across the picture, squares of `square` pixels.
void ChequerBand(Canvas& canvas, int y0, int y1, int square) {
  canvas.FillRect(0, y0, 319, y1, [y0, square](int x, int y) {
    const bool light = ((x / square) + ((y - y0) / square)) % 2 == 0;
    return light ? Shades(kSteel).At(0.9) : Shades(kSlate).At(0.1);
  });
}

}  // namespace

// The tilting plane ends with picture rows 0..109 on screen, the lower rows ever nearer and
// taller (rows 60..109 fill the lower three quarters), so the big words sit in rows 50..108.
Picture DrawWinPicture() {
  Picture picture{{}, ResultPalette()};
  Canvas canvas(picture.Pixels, {});
  // Rays of light from behind the title.
  canvas.FillRect(0, 0, 319, 199, [](int x, int y) {
    const double angle = std::atan2(y + 0.5 - 70, x + 0.5 - 160);
    const bool ray = static_cast<int>(std::floor(angle * 16 / std::numbers::pi + 16)) % 2 == 0;
    const double distance = std::hypot(x - 160.0, (y - 70.0) * 1.6) / 220.0;
    return Shades(kBlue).At((ray ? 0.8 : 0.45) - 0.35 * distance);
  });
  ChequerBand(canvas, 0, 11, 6);
  DrawTextCentred(canvas, 160, 20, "FIRST PAST THE FLAG", FontSize::Large, 2,
                  Lettering(kSteel, 20, 14, -1));
  // Slanted, so centred a little left of the middle.
  DrawTextCentred(canvas, 157, 46, "YOU WIN!", FontSize::Large, 5,
                  Lettering(kGold, 46, 35, Shades(kRed).At(0.3)), 4);
  DrawTextCentred(canvas, 160, 87, "PRESS SPACE", FontSize::Large, 3,
                  Lettering(kSteel, 87, 21, -1));
  ChequerBand(canvas, 112, 123, 6);
  Trophy(canvas, 160, 130);
  DrawTextCentred(canvas, 160, 182, "THE RING IS YOURS", FontSize::Large, 1,
                  Lettering(kGold, 182, 7, -1));
  return picture;
}

Picture DrawLosePicture() {
  Picture picture{{}, ResultPalette()};
  Canvas canvas(picture.Pixels, {});
  // A dark chequered flag, lit from the upper left.
  canvas.FillRect(0, 0, 319, 199, [](int x, int y) {
    const double wave = 4 * std::sin(x / 28.0 + y / 50.0);
    const int column = static_cast<int>((x + wave) / 20);
    const int row = static_cast<int>((y - wave) / 20);
    const double light = 0.6 - 0.3 * (x + y) / 520.0 + 0.15 * std::sin(x / 28.0 + y / 50.0);
    const bool dark = (column + row) % 2 == 0;
    return dark ? Shades(kSlate).At(light - 0.4) : Shades(kSlate).At(light + 0.3);
  });
  canvas.FillRect(0, 12, 319, 108, Shades(kNavy).At(0.5));
  canvas.FillRect(0, 10, 319, 11, Shades(kRed).At(0.5));
  canvas.FillRect(0, 109, 319, 110, Shades(kRed).At(0.5));
  DrawTextCentred(canvas, 160, 22, "NOT THIS TIME...", FontSize::Large, 2,
                  Lettering(kSteel, 22, 14, -1));
  // Slanted, so centred a little left of the middle.
  DrawTextCentred(canvas, 157, 44, "GAME OVER", FontSize::Large, 5,
                  Lettering(kRed, 44, 35, Shades(kSlate).At(0.0)), 4);
  DrawTextCentred(canvas, 160, 86, "PRESS SPACE", FontSize::Large, 3, Lettering(kGold, 86, 21, -1));
  canvas.FillRect(8, 136, 311, 160, Shades(kNavy).At(0.5));
  FrameRect(canvas, 8, 136, 311, 160, 1, Shades(kRed).At(0.5));
  DrawTextCentred(canvas, 160, 141, "THE NEXT RACE IS WAITING", FontSize::Large, 2,
                  Lettering(kSteel, 141, 14, -1));
  return picture;
}

}  // namespace tools::data::frontend_art
