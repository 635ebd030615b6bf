// The introduction: a dusk road for the background and the 600-row strip that rolls away over
// it (title, what the game is, the keys, credits), all in one palette of darkening ramps.
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "tools/data/frontend_art/Parts.h"
#include "tools/data/frontend_art/PlaneLettering.h"

namespace tools::data::frontend_art {

using pictures::Canvas;
using pictures::Flat;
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

// The strip is an opaque sheet: the ground's shadow of the farther lines never shows through
// it, and the shadow of the whole sheet trails below it as it leaves.
constexpr auto kSheet = static_cast<std::uint8_t>(kNavy.First + kNavy.Count - 1);

// The crawl's lettering is drawn to stand upright when its line lies this deep, between the
// nearest line and the third, where the lines are read.
constexpr double kReadingDepth = 42;
constexpr int kLineRows = 14;
constexpr int kHeadingRows = 18;
constexpr int kLogoRows = 22;
constexpr double kLineWidthShare = 0.98;

enum class StripItemKind { Chequers, Logo, Rule, Heading, Line };

struct StripItem {
  int Picture;  // 0..2: "PRO1.PCX" .. "PRO3.PCX"
  StripItemKind Kind;
  std::string_view Text;
  Ramp Colour;
};

// The strip from its far end, as it reads: each picture's items are spread evenly down it.
constexpr std::array<StripItem, 25> kStripItems = {{
    {0, StripItemKind::Chequers, "", kSteel},
    {0, StripItemKind::Logo, "RINGROAD", kGold},
    {0, StripItemKind::Rule, "", kRed},
    {0, StripItemKind::Line, "RACE ROUND", kSteel},
    {0, StripItemKind::Line, "THE RING", kSteel},
    {0, StripItemKind::Line, "TEN RIVALS", kCyan},
    {0, StripItemKind::Line, "NINE LAPS", kCyan},
    {0, StripItemKind::Line, "ONE WINNER", kCyan},
    {1, StripItemKind::Heading, "THE RACE", kGold},
    {1, StripItemKind::Line, "SIX ROADS", kSteel},
    {1, StripItemKind::Line, "OF HILLS", kSteel},
    {1, StripItemKind::Line, "JUMPS AND", kSteel},
    {1, StripItemKind::Line, "TUNNELS", kSteel},
    {1, StripItemKind::Line, "WATCH", kRed},
    {1, StripItemKind::Line, "YOUR", kRed},
    {1, StripItemKind::Line, "MIRROR", kRed},
    {2, StripItemKind::Heading, "THE KEYS", kGold},
    {2, StripItemKind::Line, "ARROWS", kCyan},
    {2, StripItemKind::Line, "TO DRIVE", kCyan},
    {2, StripItemKind::Line, "GEARS UP", kCyan},
    {2, StripItemKind::Line, "AND DOWN", kCyan},
    {2, StripItemKind::Line, "ESC QUITS", kCyan},
    {2, StripItemKind::Line, "BY THE", kSteel},
    {2, StripItemKind::Line, "RINGROAD", kRed},
    {2, StripItemKind::Line, "AUTHORS", kRed},
}};

constexpr int kChequerSquare = 12;  // columns; the squares are 10 rows high
constexpr int kChequerRows = 20;
constexpr int kRuleRows = 4;

int HeightOf(StripItemKind kind) {
  switch (kind) {
    case StripItemKind::Chequers:
      return kChequerRows;
    case StripItemKind::Logo:
      return kLogoRows;
    case StripItemKind::Rule:
      return kRuleRows;
    case StripItemKind::Heading:
      return kHeadingRows;
    case StripItemKind::Line:
      return kLineRows;
  }
  return 0;
}

struct PlacedItem {
  const StripItem* Item;
  int Top;  // row of its picture
};

// Each picture's items one under the other with equal gaps, on even rows.
std::vector<PlacedItem> PlaceStripItems() {
  std::vector<PlacedItem> placed;
  for (int picture = 0; picture < 3; ++picture) {
    std::vector<const StripItem*> items;
    int height = 0;
    for (const StripItem& item : kStripItems) {
      if (item.Picture == picture) {
        items.push_back(&item);
        height += HeightOf(item.Kind);
      }
    }
    const int gap = (platform::kImageHeight - height) / static_cast<int>(items.size() + 1);
    int y = gap;
    for (const StripItem* item : items) {
      placed.push_back({item, y / 2 * 2});
      y += HeightOf(item->Kind) + gap;
    }
  }
  return placed;
}

// A band of chequers across the strip, two rows of squares.
void Chequers(Canvas& canvas, int y) {
  const Ramp white = Usable(kSteel, kFade);
  constexpr int kColumns = 24;
  const int left = (platform::kImageWidth - kColumns * kChequerSquare) / 2;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const bool light = (row + column) % 2 == 0;
      const int x = left + column * kChequerSquare;
      const int top = y + row * kChequerRows / 2;
      canvas.FillRect(x, top, x + kChequerSquare - 1, top + kChequerRows / 2 - 1,
                      light ? white.Top() : static_cast<std::uint8_t>(kNavy.Top() - 4));
    }
  }
}

// The sheet as it lies when the middle of rows top .. top + height - 1 of picture `picture`
// is at the reading depth.
PlaneView SheetAtReadingDepth(int picture, int top, int height) {
  const double middle = picture * platform::kImageHeight + top + height / 2.0;
  return PlaneView{[picture, middle](double row) {
                     return kReadingDepth + middle - (picture * platform::kImageHeight + row);
                   },
                   [](double depth) { return 11500 / (depth + 50) - 30; }};
}

void DrawItem(Canvas& canvas, const StripItem& item, int y) {
  const Ramp shades = Usable(item.Colour, kFade);
  switch (item.Kind) {
    case StripItemKind::Chequers:
      Chequers(canvas, y);
      break;
    case StripItemKind::Rule:
      canvas.FillRect(24, y, 295, y + kRuleRows - 1, shades.At(0.8));
      break;
    case StripItemKind::Logo:
    case StripItemKind::Heading:
    case StripItemKind::Line: {
      const int height = HeightOf(item.Kind);
      DrawPlaneText(canvas, SheetAtReadingDepth(item.Picture, y, height), y, height, item.Text,
                    shades.Top(), kLineWidthShare);
      break;
    }
  }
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
  std::array<Picture, 3> strip;
  for (Picture& picture : strip) {
    picture.Colours = palette;
    picture.Pixels.fill(kSheet);
  }
  for (const PlacedItem& placed : PlaceStripItems()) {
    Canvas canvas(strip[static_cast<std::size_t>(placed.Item->Picture)].Pixels, {});
    DrawItem(canvas, *placed.Item, placed.Top);
  }
  return strip;
}

std::vector<PlaneLine> IntroCrawlLines() {
  std::vector<PlaneLine> lines;
  for (const PlacedItem& placed : PlaceStripItems()) {
    if (!placed.Item->Text.empty()) {
      lines.push_back({std::string(placed.Item->Text),
                       placed.Item->Picture * platform::kImageHeight + placed.Top,
                       HeightOf(placed.Item->Kind)});
    }
  }
  return lines;
}

}  // namespace tools::data::frontend_art
