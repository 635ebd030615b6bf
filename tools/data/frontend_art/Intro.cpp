// The introduction: a dusk road for the background and the 600-row strip that rolls away over
// it (title, what the game is, the keys, credits), all in one palette of darkening ramps.
#include <cmath>
#include <string>

#include "tools/data/frontend_art/Lettering.h"
#include "tools/data/frontend_art/Parts.h"

namespace tools::data::frontend_art {

using pictures::Canvas;
using pictures::Palette;
using pictures::Picture;

namespace {

constexpr int kHorizon = 100;

// Background ramps: everything painted sits at least 5 entries up its ramp, so the shadow's
// 4 darker entries stay inside it.
constexpr Ramp kSky{1, 32};
constexpr Ramp kHills{33, 12};
constexpr Ramp kGrass{45, 24};
constexpr Ramp kRoad{69, 12};
constexpr Ramp kKerbRed{81, 6};
constexpr Ramp kKerbWhite{87, 6};
constexpr int kBackgroundFloor = 5;

// Strip ramps of 32: 25 entries fading to black, then the 7 shades the strip is drawn in.
constexpr int kFade = kDistanceShade;
constexpr Ramp kGold{96, 32};
constexpr Ramp kSteel{128, 32};
constexpr Ramp kRed{160, 32};
constexpr Ramp kCyan{192, 32};
constexpr Ramp kNavy{224, 32};

constexpr Ramp Usable(const Ramp& ramp, int floor) {
  return Ramp{ramp.First + floor, ramp.Count - floor};
}

Palette IntroPalette() {
  Palette palette{};
  SetRampThrough(palette, kSky,
                 {{1, 1, 8}, {6, 3, 20}, {22, 7, 30}, {44, 14, 26}, {60, 30, 16}, {63, 54, 26}});
  SetRampThrough(palette, kHills, {{2, 1, 6}, {10, 5, 16}, {24, 12, 28}});
  SetRampThrough(palette, kGrass, {{1, 3, 2}, {4, 12, 8}, {10, 26, 12}, {20, 40, 16}});
  SetRamp(palette, kRoad, {4, 4, 8}, {30, 28, 34});
  SetRamp(palette, kKerbRed, {14, 2, 4}, {60, 10, 10});
  SetRamp(palette, kKerbWhite, {22, 22, 26}, {62, 62, 60});
  SetFadeRamp(palette, kGold, kFade, {44, 28, 4}, {48, 30, 4}, {63, 60, 36});
  SetFadeRamp(palette, kSteel, kFade, {30, 32, 40}, {32, 36, 46}, {63, 63, 63});
  SetFadeRamp(palette, kRed, kFade, {44, 4, 6}, {46, 5, 6}, {63, 32, 22});
  SetFadeRamp(palette, kCyan, kFade, {10, 32, 46}, {12, 34, 48}, {44, 60, 63});
  SetFadeRamp(palette, kNavy, kFade, {3, 4, 12}, {3, 4, 13}, {8, 10, 26});
  return palette;
}

double Nearness(int y) {
  return static_cast<double>(y - kHorizon) / (platform::kImageHeight - 1 - kHorizon);
}

void DrawSky(Canvas& canvas) {
  const Ramp sky = Usable(kSky, kBackgroundFloor);
  canvas.FillRect(0, 0, 319, kHorizon, [&sky](int x, int y) {
    return sky.Dithered(std::pow(y / static_cast<double>(kHorizon), 1.6), x, y);
  });
  // A few stars high up, where the sky is darkest.
  for (int star = 0; star < 40; ++star) {
    const int x = (star * 137 + 41) % 320;
    const int y = (star * 53 + 7) % 38;
    canvas.Put(x, y, sky.At(0.55 + 0.1 * (star % 3)));
  }
  // The setting sun, cut by bands that widen toward the horizon.
  const Ramp sun{kSky.Top() - 7, 8};
  canvas.FillEllipse({160, kHorizon}, 46, 46, [&sun](int, int y) -> std::uint8_t {
    const int fromHorizon = kHorizon - y;
    if (fromHorizon < 26 && fromHorizon % 6 < (26 - fromHorizon) / 6) {
      return 0;
    }
    return sun.At(fromHorizon / 46.0 + 0.1);
  });
}

double HillHeight(int x, double scale, double phase) {
  return scale * (0.55 + 0.25 * std::sin(x * 0.021 + phase) +
                  0.13 * std::sin(x * 0.057 + 2 * phase) + 0.07 * std::sin(x * 0.17 + phase));
}

void DrawHills(Canvas& canvas) {
  for (int x = 0; x < 320; ++x) {
    const int farTop = kHorizon - static_cast<int>(HillHeight(x, 34, 0.7));
    const int nearTop = kHorizon - static_cast<int>(HillHeight(x + 900, 20, 2.1));
    for (int y = farTop; y <= kHorizon; ++y) {
      canvas.Put(x, y, static_cast<std::uint8_t>(kHills.First + (y == farTop ? 11 : 9)));
    }
    for (int y = nearTop; y <= kHorizon; ++y) {
      canvas.Put(x, y, static_cast<std::uint8_t>(kHills.First + (y == nearTop ? 8 : 6)));
    }
  }
}

// Ground and road seen from low over the road, bands across it every so many units of depth.
void DrawGround(Canvas& canvas) {
  for (int y = kHorizon + 1; y < platform::kImageHeight; ++y) {
    const double nearness = Nearness(y);
    const double depth = 3000.0 / (y - kHorizon);
    const bool lightBand = static_cast<int>(depth / 40) % 2 == 0;
    const bool kerbRed = static_cast<int>(depth / 24) % 2 == 0;
    const double halfRoad = 172 * nearness;
    const double kerb = halfRoad * 0.1;
    for (int x = 0; x < 320; ++x) {
      const double fromCentre = std::abs(x + 0.5 - 160);
      std::uint8_t colour = 0;
      if (fromCentre > halfRoad) {
        colour = static_cast<std::uint8_t>(kGrass.First + kBackgroundFloor + (lightBand ? 6 : 2) +
                                           static_cast<int>(nearness * 12));
      } else if (fromCentre > halfRoad - kerb) {
        colour = kerbRed ? static_cast<std::uint8_t>(kKerbRed.First + kBackgroundFloor)
                         : static_cast<std::uint8_t>(kKerbWhite.First + kBackgroundFloor);
      } else if (fromCentre < halfRoad * 0.025 + 0.5 && lightBand) {
        colour = static_cast<std::uint8_t>(kKerbWhite.First + kBackgroundFloor);
      } else {
        colour = static_cast<std::uint8_t>(kRoad.First + kBackgroundFloor + (lightBand ? 1 : 0) +
                                           static_cast<int>(nearness * 5));
      }
      canvas.Put(x, y, colour);
    }
  }
}

// The strip's lettering: seven shades at the top of each ramp and a navy outline; near the
// viewer the sheet stretches rows fourfold, so anything heavier would smear.
LetteringStyle StripStyle(const Ramp& ramp, int top, int height) {
  return LetteringStyle{VerticalBands(Usable(ramp, kFade), top, top + height - 1), kNavy.Top()};
}

void Heading(Canvas& canvas, int y, std::string_view text, const Ramp& ramp) {
  DrawTextCentred(canvas, 160, y, text, FontSize::Large, 3, StripStyle(ramp, y, 21));
}

void Line(Canvas& canvas, int y, std::string_view text, const Ramp& ramp) {
  DrawTextCentred(canvas, 160, y, text, FontSize::Large, 2, StripStyle(ramp, y, 14));
}

// A band of chequers, two rows of squares, the racing flag across the strip.
void Chequers(Canvas& canvas, int y, int square) {
  const Ramp white = Usable(kSteel, kFade);
  canvas.FillRect(20, y - 2, 299, y + 2 * square + 1, kNavy.Top());
  for (int row = 0; row < 2; ++row) {
    for (int x = 22, column = 0; x <= 297; x += square, ++column) {
      const bool light = (row + column) % 2 == 0;
      canvas.FillRect(
          x, y + row * square, std::min(x + square - 1, 297), y + row * square + square - 1,
          light ? white.At(0.9 - 0.2 * row) : static_cast<std::uint8_t>(kNavy.Top() - 2));
    }
  }
}

Picture StripTitle(const Palette& palette) {
  Picture picture{{}, palette};
  Canvas canvas(picture.Pixels, {});
  Chequers(canvas, 8, 8);
  // Slanted, so centred a little left of the middle.
  DrawTextCentred(
      canvas, 156, 40, "RINGROAD", FontSize::Large, 5,
      LetteringStyle{VerticalBands(Usable(kGold, kFade), 40, 74), kNavy.Top(), kRed.Top() - 4, 3},
      4);
  canvas.FillRect(24, 86, 295, 88, Usable(kRed, kFade).At(0.8));
  canvas.FillRect(24, 89, 295, 89, Usable(kRed, kFade).At(0.2));
  Line(canvas, 98, "RACING AROUND THE RING", kSteel);
  Line(canvas, 126, "ELEVEN CARS, NINE LAPS,", kCyan);
  Line(canvas, 148, "ONE WINNER.", kCyan);
  Chequers(canvas, 178, 7);
  return picture;
}

Picture StripGame(const Palette& palette) {
  Picture picture{{}, palette};
  Canvas canvas(picture.Pixels, {});
  Heading(canvas, 6, "THE RACE", kGold);
  Line(canvas, 40, "SIX CIRCUITS: HILLS,", kSteel);
  Line(canvas, 60, "JUMPS AND TUNNELS.", kSteel);
  Line(canvas, 86, "TEN RIVALS DRIVE HARD", kSteel);
  Line(canvas, 106, "AND FIGHT FOR EVERY", kSteel);
  Line(canvas, 126, "PLACE. KEEP AN EYE ON", kSteel);
  Line(canvas, 146, "THE MIRROR AND THE MAP.", kSteel);
  Line(canvas, 176, "FINISH FIRST TO WIN!", kRed);
  return picture;
}

Picture StripKeysAndCredits(const Palette& palette) {
  Picture picture{{}, palette};
  Canvas canvas(picture.Pixels, {});
  Heading(canvas, 4, "THE KEYS", kGold);
  Line(canvas, 34, "{ } STEER   ^ ~ DRIVE", kCyan);
  Line(canvas, 54, "E D OR KEYPAD + - GEARS", kCyan);
  Line(canvas, 74, "F1-F10 WATCH A RIVAL", kCyan);
  Line(canvas, 94, "ESC LEAVES THE RACE", kCyan);
  Heading(canvas, 122, "CREDITS", kGold);
  Line(canvas, 152, "WRITTEN AND DRAWN BY", kSteel);
  Line(canvas, 172, "THE RINGROAD AUTHORS", kRed);
  return picture;
}

}  // namespace

Picture DrawIntroBackground() {
  Picture picture{{}, IntroPalette()};
  Canvas canvas(picture.Pixels, {});
  DrawSky(canvas);
  DrawHills(canvas);
  DrawGround(canvas);
  return picture;
}

std::array<Picture, 3> DrawIntroStrip() {
  const Palette palette = IntroPalette();
  return {StripTitle(palette), StripGame(palette), StripKeysAndCredits(palette)};
}

}  // namespace tools::data::frontend_art
