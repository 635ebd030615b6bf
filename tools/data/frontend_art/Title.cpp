// The title scroll's pictures: a racing car on a roadside scene and the same scene without
// it, under a summer sky. The scene repeats every 640 columns, so sky, car, sky stand side by
// side without a seam.
#include <array>
#include <cmath>
#include <numbers>

#include "tools/data/frontend_art/Lettering.h"
#include "tools/data/frontend_art/Parts.h"

namespace tools::data::frontend_art {

using pictures::Canvas;
using pictures::Flat;
using pictures::Paint;
using pictures::Palette;
using pictures::Picture;
using pictures::PointF;

namespace {

constexpr Ramp kSky{1, 32};
constexpr Ramp kCloud{33, 8};
constexpr Ramp kFarHills{41, 8};
constexpr Ramp kNearHills{49, 8};
constexpr Ramp kGrass{57, 16};
constexpr Ramp kRoad{73, 12};
constexpr Ramp kKerbRed{85, 4};
constexpr Ramp kKerbWhite{89, 4};
constexpr Ramp kBody{96, 32};
constexpr Ramp kChrome{128, 16};
constexpr Ramp kGlass{144, 16};
constexpr Ramp kGold{160, 16};
constexpr Ramp kNavy{176, 4};

// Columns after which the scene repeats: the sky picture is columns 0..319 of it, the car
// picture 320..639.
constexpr int kScenePeriod = 640;
constexpr int kHorizon = 122;
constexpr int kRailTop = 136;
constexpr int kRoadTop = 146;
constexpr int kRoadBottom = 186;

Palette TitlePalette() {
  Palette palette{};
  SetRampThrough(palette, kSky, {{4, 10, 34}, {14, 28, 54}, {40, 52, 63}});
  SetRamp(palette, kCloud, {34, 40, 52}, {63, 63, 63});
  SetRamp(palette, kFarHills, {22, 32, 44}, {34, 44, 52});
  SetRamp(palette, kNearHills, {8, 22, 14}, {20, 38, 22});
  SetRampThrough(palette, kGrass, {{4, 16, 4}, {14, 36, 10}, {30, 52, 18}});
  SetRamp(palette, kRoad, {10, 10, 12}, {38, 38, 40});
  SetRamp(palette, kKerbRed, {30, 2, 2}, {60, 10, 8});
  SetRamp(palette, kKerbWhite, {44, 44, 44}, {63, 63, 63});
  SetRampThrough(palette, kBody, {{6, 0, 1}, {34, 2, 4}, {58, 10, 8}, {63, 42, 30}});
  SetRamp(palette, kChrome, {2, 2, 3}, {60, 60, 62});
  SetRampThrough(palette, kGlass, {{2, 4, 10}, {10, 26, 40}, {46, 60, 63}});
  SetRampThrough(palette, kGold, {{22, 8, 0}, {52, 34, 4}, {63, 62, 36}});
  SetRamp(palette, kNavy, {1, 2, 8}, {6, 8, 22});
  return palette;
}

double Wave(int worldX, int cycles, double phase) {
  return std::sin(2 * std::numbers::pi * cycles * worldX / kScenePeriod + phase);
}

int Wrapped(int x) {
  return ((x % kScenePeriod) + kScenePeriod) % kScenePeriod;
}

// How much cloud covers a point, 0..1, from puffs placed round the period.
double CloudCover(int worldX, int y) {
  struct Puff {
    int X, Y, Rx, Ry;
  };
  constexpr Puff kPuffs[] = {{60, 40, 30, 9},   {90, 34, 22, 10}, {118, 42, 26, 7},
                             {250, 70, 34, 8},  {280, 64, 20, 9}, {430, 28, 36, 10},
                             {466, 22, 24, 10}, {500, 32, 28, 8}, {590, 84, 26, 6},
                             {612, 80, 18, 7},  {350, 96, 30, 5}, {170, 100, 24, 5}};
  double cover = 0;
  for (const Puff& puff : kPuffs) {
    int dx = Wrapped(worldX - puff.X);
    if (dx > kScenePeriod / 2) {
      dx -= kScenePeriod;
    }
    const double ex = dx / static_cast<double>(puff.Rx);
    const double ey = (y - puff.Y) / static_cast<double>(puff.Ry);
    const double d = ex * ex + ey * ey;
    if (d < 1) {
      // Lit from above: the upper part of a puff is the brightest.
      cover = std::max(cover, 0.45 + 0.55 * (1 - d) * (ey < 0 ? 1.0 : 0.6));
    }
  }
  return cover;
}

// Stripes, kerb blocks and posts are placed so that no boundary of theirs falls on a picture
// edge (columns 0, 320 and 640 of the scene).
std::uint8_t SceneColour(int worldX, int y) {
  const int x = Wrapped(worldX);
  const int farHill = kHorizon - static_cast<int>(14 + 6 * Wave(x, 2, 0.4) + 4 * Wave(x, 5, 1.3) +
                                                  2 * Wave(x, 11, 2.0));
  const int nearHill =
      kHorizon + 4 - static_cast<int>(6 + 4 * Wave(x, 3, 2.2) + 2 * Wave(x, 7, 0.3));
  if (y < farHill) {
    const double cloud = CloudCover(x, y);
    if (cloud > 0) {
      return kCloud.At(cloud);
    }
    return kSky.Dithered(std::pow(y / static_cast<double>(kHorizon), 1.3), x, y);
  }
  if (y < nearHill) {
    return kFarHills.At(0.8 - 0.5 * (y - farHill) / 20.0);
  }
  if (y < kRailTop) {
    return kNearHills.At(0.9 - (y - nearHill) / 18.0);
  }
  if (y < kRoadTop) {
    // A guard rail on posts in front of the grass bank.
    if (y >= kRailTop + 2 && y <= kRailTop + 4) {
      return kChrome.At(y == kRailTop + 2 ? 0.95 : 0.7);
    }
    if ((x + 20) % 40 < 3 && y > kRailTop + 4) {
      return kChrome.At((x + 20) % 40 == 0 ? 0.85 : 0.45);
    }
    return kGrass.At(0.55 + 0.02 * ((x / 8 + y) % 3));
  }
  if (y < kRoadTop + 3) {
    return ((x + 8) / 16) % 2 == 0 ? kKerbRed.At(y == kRoadTop ? 1.0 : 0.6)
                                   : kKerbWhite.At(y == kRoadTop ? 1.0 : 0.6);
  }
  if (y < kRoadBottom) {
    if (y >= 165 && y <= 166 && (x + 14) % 64 < 36) {
      return kKerbWhite.Top();
    }
    return kRoad.At(0.35 + 0.03 * ((x * 7 + y * 13) % 5 == 0));
  }
  if (y < kRoadBottom + 3) {
    return ((x + 8) / 16) % 2 == 0 ? kKerbWhite.At(0.9) : kKerbRed.At(0.9);
  }
  return kGrass.At(0.75 - 0.3 * (y - kRoadBottom) / 14.0 + 0.1 * ((x / 6 + y / 3) % 2));
}

void DrawScene(Canvas& canvas, int firstWorldColumn) {
  for (int y = 0; y < platform::kImageHeight; ++y) {
    for (int x = 0; x < platform::kImageWidth; ++x) {
      canvas.Put(x, y, SceneColour(firstWorldColumn + x, y));
    }
  }
}

Mask PolygonMask(const std::vector<PointF>& corners) {
  platform::Image shape{};
  Canvas(shape, {}).FillPolygon(corners, 1);
  return Mask(shape.begin(), shape.end());
}

void Wheel(Canvas& canvas, double cx, double cy) {
  canvas.FillEllipse({cx, cy}, 19, 19, Flat(kChrome.First));
  canvas.FillEllipse({cx, cy}, 17, 17, Flat(kChrome.At(0.1)));
  canvas.FillEllipse({cx, cy}, 10, 10, [cx, cy](int x, int y) {
    const double shade = 0.85 - 0.04 * ((x + 0.5 - cx) + (y + 0.5 - cy));
    return kChrome.At(shade);
  });
  for (int spoke = 0; spoke < 5; ++spoke) {
    const double angle = spoke * 2 * std::numbers::pi / 5 + 0.3;
    canvas.Line({cx, cy}, {cx + 9 * std::cos(angle), cy + 9 * std::sin(angle)}, 2,
                Flat(kChrome.At(0.35)));
  }
  canvas.FillEllipse({cx, cy}, 3, 3, Flat(kChrome.At(0.95)));
}

// A red coupe seen from the side, nose to the right, lit from the upper left.
void DrawCar(Canvas& canvas) {
  // The car is laid out 300 columns long and drawn a little shorter, clear of both edges.
  constexpr double kLeft = 20;
  constexpr double kStretch = 0.93;
  const auto sx = [](double x) { return kLeft + x * kStretch; };
  const auto at = [&sx](double x, double y) { return PointF{sx(x), y}; };
  // Its shadow on the road first.
  canvas.FillEllipse({sx(146), 184}, 140, 5, Flat(kRoad.At(0.05)));
  // Speed streaks behind it, fading before the picture's edge.
  for (int streak = 0; streak < 5; ++streak) {
    const int y = 120 + streak * 11;
    const int from = 10 + streak * 4;
    canvas.FillRect(from, y, static_cast<int>(kLeft) - 4, y, [from](int x, int) -> std::uint8_t {
      return (x - from) % 4 == 3 ? 0 : kCloud.At(0.3 + (x - from) / 30.0);
    });
  }
  const std::vector<PointF> body = {at(0, 172),   at(-2, 146),  at(6, 136),   at(40, 132),
                                    at(96, 128),  at(122, 106), at(136, 101), at(182, 100),
                                    at(204, 106), at(232, 124), at(270, 130), at(292, 140),
                                    at(298, 152), at(294, 172)};
  const Mask bodyMask = PolygonMask(body);
  PaintLettering(canvas, bodyMask,
                 LetteringStyle{[](int x, int y) {
                                  if (y < 132) {
                                    return kBody.At(0.9 - (y - 100) / 80.0);
                                  }
                                  const double fall = (y - 132) / 40.0;
                                  return kBody.Dithered(0.78 - 0.5 * fall - x / 2400.0, x, y);
                                },
                                kBody.First, -1});
  // The sill, darker, and a white stripe along the flank.
  canvas.FillPolygon(std::array<PointF, 4>{{at(2, 164), at(292, 164), at(293, 171), at(1, 171)}},
                     Flat(kBody.At(0.22)));
  canvas.FillPolygon(std::array<PointF, 4>{{at(2, 142), at(290, 142), at(292, 147), at(1, 147)}},
                     Flat(kKerbWhite.At(0.8)));
  // Windows.
  canvas.FillPolygon(std::array<PointF, 6>{{at(126, 109), at(138, 104), at(180, 103), at(198, 108),
                                            at(222, 126), at(110, 127)}},
                     [](int x, int y) {
                       const bool glint = (x + y) % 40 < 7;
                       return kGlass.At(glint ? 0.9 : 0.55 - (y - 103) / 60.0);
                     });
  canvas.Line(at(162, 104), at(158, 127), 3, Flat(kBody.At(0.45)));
  // The driver's helmet behind the side window, its visor facing forward.
  const double helmetX = sx(176);
  canvas.FillEllipse({helmetX, 116}, 7, 8, [helmetX](int x, int y) {
    return kChrome.At(0.98 - ((x - helmetX) + (y - 112)) / 30.0);
  });
  canvas.FillRect(static_cast<int>(helmetX) + 1, 113, static_cast<int>(helmetX) + 7, 117,
                  kGlass.At(0.15));
  canvas.FillRect(static_cast<int>(helmetX) - 6, 119, static_cast<int>(helmetX) + 6, 120,
                  kKerbRed.Top());
  // Number disc on the door.
  canvas.FillEllipse({sx(150), 154}, 11, 9, Flat(kKerbWhite.Top()));
  DrawTextCentred(canvas, static_cast<int>(sx(151)), 150, "1", FontSize::Large, 1,
                  LetteringStyle{Flat(kNavy.Top()), -1, -1});
  // Lights, spoiler and mirror.
  canvas.FillPolygon(
      std::array<PointF, 4>{{at(284, 138), at(294, 142), at(292, 147), at(282, 146)}},
      Flat(kGold.Top()));
  canvas.FillRect(static_cast<int>(sx(0)), 140, static_cast<int>(sx(4)), 146, kKerbRed.Top());
  canvas.FillPolygon(std::array<PointF, 4>{{at(4, 130), at(9, 130), at(13, 137), at(8, 137)}},
                     Flat(kChrome.At(0.2)));
  canvas.FillPolygon(std::array<PointF, 4>{{at(-6, 126), at(32, 126), at(32, 130), at(-6, 131)}},
                     Flat(kBody.At(0.5)));
  canvas.FillEllipse({sx(214), 118}, 5, 3, Flat(kBody.At(0.6)));
  // Wheel arches and wheels.
  const Paint arch = [](int, int y) -> std::uint8_t { return y < 172 ? kChrome.At(0.0) : 0; };
  canvas.FillEllipse({sx(62), 170}, 23, 22, arch);
  canvas.FillEllipse({sx(240), 170}, 23, 22, arch);
  Wheel(canvas, sx(62), 166);
  Wheel(canvas, sx(240), 166);
}

}  // namespace

Picture DrawTitleSky() {
  Picture picture{{}, TitlePalette()};
  Canvas canvas(picture.Pixels, {});
  DrawScene(canvas, 0);
  // Slanted, so centred a little left of the middle.
  DrawTextCentred(canvas, 157, 44, "RINGROAD", FontSize::Large, 4,
                  LetteringStyle{VerticalBands(Ramp{kGold.First + 4, 12}, 44, 71), kNavy.Top(),
                                 kNavy.First + 1, 2},
                  4);
  DrawTextCentred(canvas, 160, 82, "GET READY TO RACE", FontSize::Large, 1,
                  LetteringStyle{Flat(kCloud.Top()), kNavy.Top(), -1});
  return picture;
}

Picture DrawTitleCar() {
  Picture picture{{}, TitlePalette()};
  Canvas canvas(picture.Pixels, {});
  DrawScene(canvas, platform::kImageWidth);
  DrawCar(canvas);
  return picture;
}

}  // namespace tools::data::frontend_art
