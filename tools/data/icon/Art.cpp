// The icon's scene in full colour, sampled several times a pixel, and the race's sports car in
// the player's red laid over it, enlarged by whole factors where it is big enough to keep its
// sharp pixels.
#include "tools/data/icon/Art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Image.h"
#include "platform/Palette.h"
#include "tools/data/pictures/Canvas.h"
#include "tools/data/race_art/Cars.h"
#include "tools/data/race_art/RacePalette.h"
#include "tools/data/race_art/Style.h"

namespace tools::data::icon {

namespace {

using pictures::Canvas;
using race_art::CarModel;
using race_art::DrawCarRear;
using race_art::Ramp;
using race_art::Shade;
using race_art::ThemeStyle;

constexpr int kSamples = 4;          // a pixel's scene is the mean of 4 x 4 samples
constexpr double kMargin = 0.02;     // empty border around the tile, a fraction of the side
constexpr double kCorner = 0.17;     // the tile's corner radius
constexpr double kRim = 0.035;       // the dark rim round the tile
constexpr double kHorizon = 0.44;    // where the road meets the sky
constexpr double kRoadWidth = 0.58;  // half the road's width at the bottom of the tile

// Where the car stands and how wide it is, as fractions of the side. Small icons are mostly car
// so that it still reads; big ones show it on the road.
struct CarPlace {
  int UpToSize;
  double Width;
  double Bottom;
};
constexpr std::array<CarPlace, 3> kCarPlaces = {
    {{32, 0.84, 0.94}, {64, 0.66, 0.90}, {256, 0.52, 0.86}}};

CarPlace CarPlaceAt(int size) {
  for (const CarPlace& place : kCarPlaces) {
    if (size <= place.UpToSize) {
      return place;
    }
  }
  return kCarPlaces.back();
}

// The player's car is red with yellow trim; the sports car is the race's most striking body.
constexpr ThemeStyle kCarStyle = {Ramp::Red,    Ramp::Yellow,       Ramp::Red,
                                  Ramp::Yellow, Ramp::Green,        8,
                                  Ramp::Red,    CarModel::SportsCar};

Rgba PaletteColour(std::uint8_t index) {
  const platform::PaletteEntry entry = platform::GamePaletteEntry(index);
  const auto widen = [](std::uint8_t c) { return static_cast<std::uint8_t>((c << 2) | (c >> 4)); };
  return {widen(entry[0]), widen(entry[1]), widen(entry[2]), 255};
}

Rgba Mix(Rgba from, Rgba to, double t) {
  const auto mix = [t](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
  };
  return {mix(from.Red, to.Red), mix(from.Green, to.Green), mix(from.Blue, to.Blue),
          mix(from.Alpha, to.Alpha)};
}

// Distance from (u, v) to the edge of the rounded tile, positive inside.
double InsideTile(double u, double v) {
  const double half = 0.5 - kMargin;
  const double dx = std::max(std::abs(u - 0.5) - (half - kCorner), 0.0);
  const double dy = std::max(std::abs(v - 0.5) - (half - kCorner), 0.0);
  if (dx > 0 && dy > 0) {
    return kCorner - std::hypot(dx, dy);
  }
  return half - std::max(std::abs(u - 0.5), std::abs(v - 0.5));
}

// The road below the horizon: asphalt, red and white kerbs whose blocks shorten with distance,
// and a dashed centre line; grass either side.
Rgba Ground(double u, double v) {
  const double below = v - kHorizon;
  const double halfWidth = 0.03 + (kRoadWidth - 0.03) * below / (1 - kHorizon);
  const double across = std::abs(u - 0.5) / halfWidth;  // 0 at the centre, 1 at the road's edge
  const int block = static_cast<int>(std::floor(1.6 / (below + 0.03)));
  if (across > 1) {
    return Mix(PaletteColour(Shade(Ramp::Green, 20)), PaletteColour(Shade(Ramp::Green, 10)),
               below / (1 - kHorizon));
  }
  if (across > 0.84) {
    return PaletteColour(block % 2 == 0 ? Shade(Ramp::Red, 28) : Shade(Ramp::Grey, 31));
  }
  if (across < 0.05 && block % 2 == 0) {
    return PaletteColour(Shade(Ramp::Grey, 31));
  }
  return Mix(PaletteColour(Shade(Ramp::Grey, 12)), PaletteColour(Shade(Ramp::Grey, 6)),
             below / (1 - kHorizon));
}

Rgba Scene(double u, double v) {
  const double inside = InsideTile(u, v);
  if (inside < 0) {
    return {};
  }
  if (inside < kRim) {
    return PaletteColour(Shade(Ramp::Blue, 0));
  }
  if (v < kHorizon) {
    return Mix(PaletteColour(Shade(Ramp::Blue, 6)), PaletteColour(Shade(Ramp::Cyan, 14)),
               v / kHorizon);
  }
  return Ground(u, v);
}

RgbaImage DrawScene(int size) {
  RgbaImage scene(size, size);
  RgbaImage samples(size * kSamples, size * kSamples);
  const double step = 1.0 / samples.Width;
  for (int y = 0; y < samples.Height; ++y) {
    for (int x = 0; x < samples.Width; ++x) {
      samples.At(x, y) = Scene((x + 0.5) * step, (y + 0.5) * step);
    }
  }
  return Resample(samples, size, size);
}

// The car's tail as the race draws it, in the race palette's colours, trimmed to the car.
RgbaImage CarRear() {
  platform::Image pixels{};
  Canvas canvas(pixels, {0, 0, 63, 38});
  DrawCarRear(canvas, 0, kCarStyle);
  RgbaImage car(canvas.Width(), canvas.Height());
  for (int y = 0; y < car.Height; ++y) {
    for (int x = 0; x < car.Width; ++x) {
      if (const std::uint8_t index = canvas.At(x, y); index != 0) {
        car.At(x, y) = PaletteColour(index);
      }
    }
  }
  return TrimTransparent(car);
}

}  // namespace

RgbaImage DrawIcon(int size) {
  RgbaImage icon = DrawScene(size);
  const RgbaImage car = CarRear();
  const CarPlace place = CarPlaceAt(size);
  double scale = size * place.Width / car.Width;
  if (scale >= 2) {
    scale = std::floor(scale);
  }
  const int width = std::max(1, static_cast<int>(std::lround(car.Width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(car.Height * scale)));
  const RgbaImage scaled = Resample(car, width, height);
  LayOver(icon, scaled, (size - width) / 2,
          static_cast<int>(std::lround(size * place.Bottom)) - height);
  return icon;
}

}  // namespace tools::data::icon
