// The road texture and the horizon panoramas of the six themes.
#include "tools/data/race_art/Mapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "tools/data/pictures/Canvas.h"
#include "tools/data/race_art/Layout.h"
#include "tools/data/race_art/Paint.h"
#include "tools/data/race_art/Style.h"

namespace tools::data::race_art {

using circuits::Theme;
using pictures::BayerThreshold;
using pictures::Canvas;
using pictures::Flat;
using pictures::Paint;
using pictures::PointF;

namespace {

// Paints the two areas of a mapping picture: the road's surface seen from above, and a band of
// scenery 320 columns round. DrawPanorama picks one scene for the theme, and each scene paints
// from back to front, sky first and ground strip last, so the order of its calls decides what
// stays visible. To let the right edge meet the left, ridges are sums of whole waves and shapes
// that may cross the edge go through Wrapped. Irregular buildings and trees come from Dice with
// fixed seeds. CheckMapping rejects colour 0 in both areas, so every pixel needs a colour.
constexpr int kPanoramaHeight = 50;
// The last row, 49. Ridge heights are measured upwards from it, so a height of 15 ends at row 34.
constexpr int kHorizon = kPanoramaHeight - 1;

// A small deterministic random source, so that every build draws the same pictures.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed) {}
  std::uint32_t Next() {
    // A linear congruential step; unsigned overflow wraps at 32 bits and is part of the method.
    // The lowest bits of such a generator repeat after short periods, so the eight lowest are
    // dropped.
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  double Unit() { return (Next() & 0xFFFF) / 65536.0; }
  // Both ends can occur: Between(10, 22) takes the remainder by 13 and yields 10..22. High must
  // not be below low; at low - 1 the divisor would be 0.
  int Between(int low, int high) { return low + static_cast<int>(Next() % (high - low + 1)); }

 private:
  std::uint32_t state_;
};

// A height profile around the panorama: a sum of waves whose periods divide 320, so it joins up.
struct Wave {
  // Must be a whole number, or the heights at column 0 and column 320 differ and a step shows at
  // the seam.
  int Cycles;
  double Amplitude;
  double Phase;
};

// Returns a height above the horizon, not a row. Waves of amplitude 4, 2.5 and 1.2 on a base of 15
// stay between 7.3 and 22.7.
double Ridge(std::span<const Wave> waves, double base, double x) {
  double h = base;
  for (const Wave& wave : waves) {
    h += wave.Amplitude * std::sin(2 * std::numbers::pi * (wave.Cycles * x / 320.0) + wave.Phase);
  }
  return h;
}

// A colour stop of a sky: the colour at a height t (0 the top row, 1 the horizon).
struct SkyStop {
  double T;
  Ramp Colour;
  double Level;
};

// Ordered dithering between the stops: within one ramp between its shades, across two ramps
// between the two colours.
std::uint8_t SkyAt(std::span<const SkyStop> stops, int x, int y) {
  const double t = y / static_cast<double>(kHorizon);
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    const SkyStop& a = stops[i];
    const SkyStop& b = stops[i + 1];
    // Moves on to the next pair once t has passed this one, except at the last pair, which also
    // serves all rows below its end. In the city sky, whose last stop is at 0.85, u is then held
    // at 1 from row 42 down.
    if (t > b.T && i + 2 < stops.size()) {
      continue;
    }
    // The lower limit on the divisor avoids a division by zero when two stops share the same T.
    const double u = std::clamp((t - a.T) / std::max(b.T - a.T, 1e-6), 0.0, 1.0);
    // Within one ramp the level itself is interpolated. In the day sky, row 21 has t = 0.43 and u
    // = 0.50 between levels 8 and 31, giving about 19.6 for the dithering to spread over
    // neighbouring shades.
    if (a.Colour == b.Colour) {
      return DitherShade(a.Colour, a.Level + (b.Level - a.Level) * u, x, y);
    }
    // Two ramps have no shades between them, so the threshold pattern mixes whole pixels of both
    // colours, and a larger u lets more of them take the second.
    return u > BayerThreshold(x, y) ? Shade(b.Colour, static_cast<int>(b.Level))
                                    : Shade(a.Colour, static_cast<int>(a.Level));
  }
  // Reached only with a single stop. The list must not be empty.
  return Shade(stops.back().Colour, static_cast<int>(stops.back().Level));
}

void FillSky(Canvas& canvas, std::span<const SkyStop> stops) {
  canvas.FillRect(0, 0, 319, kHorizon, [&](int x, int y) { return SkyAt(stops, x, y); });
}

// Fills every column from the ridge's height down to the horizon.
void FillRidge(Canvas& canvas, std::span<const Wave> waves, double base, const Paint& paint) {
  for (int x = 0; x < 320; ++x) {
    // The ridge is sampled at the column's centre. Because each column is filled down to the
    // horizon, whatever was painted behind the ridge disappears.
    const int top = static_cast<int>(std::lround(kHorizon - Ridge(waves, base, x + 0.5)));
    canvas.FillRect(x, top, x, kHorizon, paint);
  }
}

// Draws a shape at x and again one panorama width to either side, so that it wraps.
template <typename Draw>
void Wrapped(Draw draw) {
  // A shape at column 315 is also drawn at -5, so the part cut off on the right appears on the
  // left. The callback runs three times; anything random must be chosen before the call, or the
  // copies would not match.
  for (const double shift : {-320.0, 0.0, 320.0}) {
    draw(shift);
  }
}

void DrawCloud(Canvas& canvas, double x, double y, double size) {
  Wrapped([&](double shift) {
    const double cx = x + shift;
    // The grey underside goes first and the white puffs cover its upper part.
    canvas.FillEllipse({cx, y + size * 0.2}, size * 2.2, size * 0.55, Shade(Ramp::Grey, 24));
    canvas.FillEllipse({cx - size * 0.8, y}, size * 0.9, size * 0.6, Shade(Ramp::Grey, 31));
    canvas.FillEllipse({cx + size * 0.4, y - size * 0.25}, size * 1.1, size * 0.75,
                       Shade(Ramp::Grey, 31));
    canvas.FillEllipse({cx + size * 1.4, y + size * 0.1}, size * 0.7, size * 0.5,
                       Shade(Ramp::Grey, 29));
  });
}

constexpr std::array<SkyStop, 3> kDaySky = {
    {{0.0, Ramp::Blue, 8}, {0.85, Ramp::Blue, 31}, {1.0, Ramp::Cyan, 31}}};

void DrawCountryside(Canvas& canvas) {
  FillSky(canvas, kDaySky);
  DrawCloud(canvas, 40, 9, 6);
  DrawCloud(canvas, 150, 14, 4.5);
  DrawCloud(canvas, 250, 7, 5.5);
  constexpr std::array<Wave, 3> kFar = {{{2, 4, 0.3}, {5, 2.5, 1.7}, {9, 1.2, 0.4}}};
  FillRidge(canvas, kFar, 15, Flat(Shade(Ramp::Cyan, 10)));
  constexpr std::array<Wave, 3> kNear = {{{3, 3.5, 2.1}, {7, 2, 0.9}, {13, 1, 2.5}}};
  FillRidge(canvas, kNear, 8, [](int x, int y) {
    // Slanting bands 40 columns wide take three greens in turn; each row down moves their borders
    // three columns to the left.
    const int field = ((x + y * 3) / 40) % 3;
    return Shade(Ramp::Green, y > 45 ? 20 : (field == 0 ? 10 : (field == 1 ? 14 : 12)));
  });
  // Hedgerow trees along the fields.
  Dice dice(7);
  for (int i = 0; i < 22; ++i) {
    const double x = dice.Between(0, 319);
    // Uses the same waves and base as the near ridge, so that each tree sits on its skyline.
    // Change both together; the farmhouse below depends on them too.
    const double ground = kHorizon - Ridge(kNear, 8, x);
    Wrapped([&](double shift) {
      canvas.FillEllipse({x + shift, ground}, 2.5, 2.5, Shade(Ramp::Green, 4));
      canvas.FillEllipse({x + shift - 0.7, ground - 0.8}, 1.3, 1.3, Shade(Ramp::Green, 9));
    });
  }
  // A farmhouse with a red roof.
  const double farmX = 205;
  // The extra row sinks the house slightly into the hill, so no sky shows under it.
  const double farmGround = kHorizon - Ridge(kNear, 8, farmX) + 1;
  canvas.FillRect(static_cast<int>(farmX), static_cast<int>(farmGround) - 4,
                  static_cast<int>(farmX) + 7, static_cast<int>(farmGround), Shade(Ramp::Grey, 28));
  canvas.FillPolygon(
      std::array<PointF, 3>{
          {{farmX - 1, farmGround - 4}, {farmX + 9, farmGround - 4}, {farmX + 4, farmGround - 8}}},
      Shade(Ramp::Red, 20));
  canvas.FillRect(0, 48, 319, 49, Shade(Ramp::Green, 26));
}

void DrawDesert(Canvas& canvas) {
  constexpr std::array<SkyStop, 3> kSky = {
      {{0.0, Ramp::Cyan, 6}, {0.8, Ramp::Cyan, 31}, {1.0, Ramp::Yellow, 31}}};
  FillSky(canvas, kSky);
  // The sun.
  canvas.FillEllipse({260, 12}, 5, 5, Shade(Ramp::Yellow, 31));
  // Mesas: flat tops with steep sides.
  struct Mesa {
    double Left, Right, Top, Slope;
  };
  // Top is a row counted from above, so the mesa with 18 is the highest. Slope widens the foot at
  // row 45: the first mesa runs from 20 to 70 at the top and from 16 to 74 at the bottom.
  constexpr std::array<Mesa, 4> kMesas = {
      {{20, 70, 22, 4}, {95, 115, 30, 3}, {160, 230, 18, 5}, {275, 300, 28, 3}}};
  for (const Mesa& mesa : kMesas) {
    Wrapped([&](double shift) {
      const std::array<PointF, 4> shape = {{{mesa.Left - mesa.Slope + shift, 45},
                                            {mesa.Left + shift, mesa.Top},
                                            {mesa.Right + shift, mesa.Top},
                                            {mesa.Right + mesa.Slope + shift, 45}}};
      canvas.FillPolygon(shape, [&](int x, int y) {
        // The left 30 percent of each mesa is lit. The shift must be part of the test so that the
        // wrapped copies are shaded alike.
        const bool lit = x < mesa.Left + shift + (mesa.Right - mesa.Left) * 0.3;
        const int level = lit ? 14 : 8;
        // Every sixth row below the top is a darker layer: rows 24, 30, 36 and 42 for a top at 22.
        return Shade(Ramp::Orange, (y - static_cast<int>(mesa.Top)) % 6 == 2 ? level - 4 : level);
      });
      canvas.FillRect(static_cast<int>(mesa.Left + shift), static_cast<int>(mesa.Top),
                      static_cast<int>(mesa.Right + shift) - 1, static_cast<int>(mesa.Top),
                      Shade(Ramp::Orange, 20));
    });
  }
  constexpr std::array<Wave, 3> kDunes = {{{4, 2.5, 0.5}, {6, 1.5, 2.2}, {11, 0.8, 1.0}}};
  FillRidge(canvas, kDunes, 6,
            [](int x, int y) { return DitherShade(Ramp::Yellow, 18 + (y - 40) * 0.9, x, y); });
  canvas.FillRect(0, 48, 319, 49, Shade(Ramp::Yellow, 24));
}

void DrawAlpine(Canvas& canvas) {
  constexpr std::array<SkyStop, 2> kSky = {{{0.0, Ramp::Blue, 6}, {1.0, Ramp::Blue, 31}}};
  FillSky(canvas, kSky);
  // Peaks: the highest of several triangles at every column.
  struct Peak {
    double X, Height, Width;
  };
  const auto drawRange = [&](std::span<const Peak> peaks, Ramp rock, int lit, int shaded,
                             double snowLine) {
    for (int x = 0; x < 320; ++x) {
      double best = 0;
      double side = 0;
      for (const Peak& peak : peaks) {
        for (const double shift : {-320.0, 0.0, 320.0}) {
          const double d = x + 0.5 - (peak.X + shift);
          // The height falls evenly from the summit to 0 at a distance of Width, which is thus
          // half the foot. A peak of height 36 and width 30 still has 24 at ten columns away.
          // Farther out the value is negative and loses against best, which starts at 0.
          const double h = peak.Height - std::abs(d) * peak.Height / peak.Width;
          if (h > best) {
            best = h;
            // The sign tells which slope of the winning peak the column lies on: negative is the
            // left one, which is painted lit.
            side = d;
          }
        }
      }
      const int top = static_cast<int>(std::lround(kHorizon - best));
      canvas.FillRect(x, top, x, kHorizon, [&](int px, int py) {
        // Adding 0..4 by column makes the snow's lower edge ragged; with a snow line of 24 it lies
        // between 24 and 28.
        const bool snow = kHorizon - py > snowLine + ((px * 7) % 5);
        const bool left = side < 0;
        if (snow) {
          return Shade(Ramp::Grey, left ? 31 : 22);
        }
        return Shade(rock, left ? lit : shaded);
      });
    }
  };
  constexpr std::array<Peak, 6> kFar = {
      {{30, 36, 30}, {85, 30, 26}, {140, 40, 34}, {200, 32, 28}, {250, 38, 30}, {300, 28, 22}}};
  // The far range must be drawn before the near one, which stands lower and covers its foot.
  drawRange(kFar, Ramp::Cyan, 14, 6, 24);
  constexpr std::array<Peak, 5> kNear = {
      {{10, 22, 28}, {75, 18, 25}, {120, 24, 30}, {180, 16, 22}, {235, 21, 27}}};
  drawRange(kNear, Ramp::Grey, 18, 9, 16);
  // Pine woods along the foot of the mountains.
  for (int x = 0; x < 320; x += 3) {
    // Gives heights of 3 to 6 rows in a fixed irregular order; x = 3 yields 39 % 7 = 4 and so 5.
    // As x goes up by 3, x % 2 alternates and the trees take levels 4 and 7 in turn.
    const int height = 3 + (x * 13 % 7) / 2;
    canvas.FillPolygon(
        std::array<PointF, 3>{{{x - 2.0, 47.0}, {x + 2.0, 47.0}, {x + 0.0, 47.0 - height}}},
        Shade(Ramp::Green, 4 + (x % 2) * 3));
  }
  canvas.FillRect(0, 47, 319, 49, Shade(Ramp::Green, 8));
}

void DrawCoast(Canvas& canvas) {
  FillSky(canvas, kDaySky);
  DrawCloud(canvas, 70, 11, 5);
  DrawCloud(canvas, 230, 8, 4);
  // The sea up to the horizon, with glints of sun.
  canvas.FillRect(0, 36, 319, kHorizon, [](int x, int y) {
    // The pattern marks one column in 23 on each row and moves along from row to row, which
    // scatters the glints without a random source. The first two rows of the sea have none.
    const int glint = (x * 7 + y * 13) % 23;
    if (glint == 0 && y > 37) {
      return Shade(Ramp::Cyan, 31);
    }
    return DitherShade(Ramp::Blue, 18 + (y - 36) * 0.7, x, y);
  });
  // A headland: a grassy top over cliffs banded in the rock's layers, and an island far out.
  constexpr std::array<Wave, 3> kHeadland = {{{3, 2.0, 0.4}, {7, 1.2, 1.9}, {17, 0.6, 0.2}}};
  for (int x = 112; x <= 206; ++x) {
    const double t = (x - 112) / 94.0;
    // Goes from 0 at one end over 1 in the middle back to 0. The columns must stay within
    // 112..206: outside them the sine turns negative, and pow with a fractional exponent then has
    // no real result.
    const double rise = std::sin(t * std::numbers::pi);
    // The exponent below 1 makes the ends rise steeply like cliffs and flattens the middle. At
    // column 159 the top is row 21 plus the small waves; at both ends it is 41, below the last
    // filled row.
    const double top = 41 - 20 * std::pow(rise, 0.45) + Ridge(kHeadland, 0, x) * rise;
    const int grass = static_cast<int>(std::lround(top + 2 + rise * 2));
    canvas.FillRect(x, static_cast<int>(std::lround(top)), x, 40, [&](int px, int py) {
      if (py <= grass) {
        return Shade(Ramp::Green, py == static_cast<int>(std::lround(top)) ? 18 : 12);
      }
      const int level = px < 150 ? 22 : (px < 180 ? 14 : 9);
      // A dark layer every fourth row; px / 9 lifts the layers by one row every nine columns, so
      // that they look tilted.
      return Shade(Ramp::Orange, (py + px / 9) % 4 == 0 ? level - 5 : level);
    });
  }
  canvas.FillRect(110, 40, 208, 41, Shade(Ramp::Grey, 30));
  canvas.FillEllipse({30, 36}, 16, 3, Shade(Ramp::Cyan, 6));
  // Sailing boats.
  for (const double x : {60.0, 250.0, 290.0}) {
    canvas.FillRect(static_cast<int>(x), 38, static_cast<int>(x) + 5, 38, Shade(Ramp::Grey, 28));
    canvas.FillPolygon(std::array<PointF, 3>{{{x + 1, 37.5}, {x + 5, 37.5}, {x + 3, 32}}},
                       Shade(Ramp::Grey, 31));
  }
  // The beach.
  canvas.FillRect(0, 46, 319, 49, [](int x, int y) {
    return y == 46 ? Shade(Ramp::Grey, 30) : DitherShade(Ramp::Yellow, 22 + (x % 3), x, y);
  });
}

void DrawCity(Canvas& canvas) {
  constexpr std::array<SkyStop, 4> kSky = {{{0.0, Ramp::Blue, 4},
                                            {0.3, Ramp::Magenta, 6},
                                            {0.7, Ramp::Magenta, 26},
                                            {0.85, Ramp::Orange, 26}}};
  FillSky(canvas, kSky);
  // Both rows of buildings draw from this one source, so another call to Between, or a swap of the
  // rows, changes all buildings after it.
  Dice dice(23);
  // A row of buildings round the panorama; the last one runs on past the seam into the first.
  const auto drawRow = [&](int minHeight, int maxHeight, Ramp wall, int lit, int shaded,
                           int bottom) {
    int x = 0;
    while (x < 320) {
      const int width = dice.Between(10, 22);
      const int height = dice.Between(minHeight, maxHeight);
      const int top = bottom - height;
      // Only buildings within the top four heights of their row get a mast: 33..36 when the
      // maximum is 36.
      const bool mast = height > maxHeight - 4;
      Wrapped([&](double shift) {
        const int left = x + static_cast<int>(shift);
        const int right = left + width - 1;
        canvas.FillRect(left, top, right, bottom, [&](int px, int py) {
          // Windows sit at every third column and row from the building's upper left corner, and
          // the last two columns stay wall.
          const bool window = (px - left) % 3 == 1 && (py - top) % 3 == 1 && px < right - 1;
          // Lights about two windows in five. It counts columns from the building's own left side,
          // so the copies of a building across the seam light the same windows.
          const bool on = window && ((px - left) * 31 + py * 17) % 5 < 2;
          if (on) {
            return Shade(Ramp::Yellow, 28);
          }
          return Shade(wall, px < left + width / 3 ? lit : shaded);
        });
        if (mast) {
          canvas.FillRect(left + width / 2, top - 5, left + width / 2, top, Shade(wall, shaded));
          canvas.Put(left + width / 2, top - 6, Shade(Ramp::Red, 31));
        }
      });
      // The gap of up to two columns lets the sky or the row behind show through.
      x += width + dice.Between(0, 2);
    }
  };
  drawRow(14, 36, Ramp::Blue, 16, 10, kHorizon);
  drawRow(6, 16, Ramp::Grey, 8, 3, kHorizon);
  canvas.FillRect(0, 48, 319, 49, Shade(Ramp::Grey, 4));
}

void DrawForest(Canvas& canvas) {
  constexpr std::array<SkyStop, 2> kSky = {{{0.0, Ramp::Blue, 10}, {1.0, Ramp::Blue, 31}}};
  FillSky(canvas, kSky);
  DrawCloud(canvas, 120, 10, 5);
  constexpr std::array<Wave, 3> kHills = {{{2, 5, 1.2}, {5, 3, 0.1}, {8, 1.5, 2.0}}};
  FillRidge(canvas, kHills, 22, Flat(Shade(Ramp::Cyan, 8)));
  // Two rows of firs, the nearer darker and taller.
  for (int row = 0; row < 2; ++row) {
    // Each row has its own seed, so a change to one leaves the trees of the other as they are.
    Dice dice(static_cast<std::uint32_t>(41 + row));
    const double base = row == 0 ? 42 : 49;
    // The nearer row starts two columns later, so its trees stand between those of the far row.
    for (int x = row * 2; x < 320; x += 4) {
      const double height = (row == 0 ? 8 : 12) + dice.Between(0, row == 0 ? 6 : 9);
      const double half = height * 0.3;
      Wrapped([&](double shift) {
        const double cx = x + shift;
        canvas.FillPolygon(
            std::array<PointF, 3>{{{cx - half, base}, {cx + half, base}, {cx, base - height}}},
            [&](int px, int) {
              const bool lit = px + 0.5 < cx;
              return Shade(Ramp::Green, row == 0 ? (lit ? 12 : 8) : (lit ? 6 : 2));
            });
      });
    }
    // A solid strip over the lowest three rows of the trees closes the gaps between their feet.
    canvas.FillRect(0, static_cast<int>(base) - 2, 319, static_cast<int>(base),
                    Shade(Ramp::Green, row == 0 ? 8 : 2));
  }
}

}  // namespace

void DrawRoadTexture(platform::Image& pixels, Theme theme) {
  const ThemeStyle style = StyleOf(theme);
  Canvas canvas(pixels, kRoadTexture);
  for (int row = 0; row < canvas.Height(); ++row) {
    // Bands change every 8 rows, kerb blocks every 4, and dashes fill 16 rows of 32. The periods
    // of 16, 8 and 32 all divide the 128 rows, so the pattern continues without a jump when the
    // texture repeats.
    const bool lightBand = (row / 8) % 2 == 0;
    const bool whiteKerb = (row / 4) % 2 == 0;
    const bool dash = row % 32 < 16;
    for (int x = 0; x < 160; ++x) {
      std::uint8_t colour = 0;
      // From the outside in: shoulder 0..9, kerb 10..27, asphalt with a white line at 34..39, and
      // half of the centre dash at 155..159.
      if (x < 10) {
        colour = Shade(style.Shoulder, style.ShoulderLevel - (x < 3 ? 3 : 0));
      } else if (x < 28) {
        colour = whiteKerb ? Shade(Ramp::Grey, x < 12 ? 24 : 31)
                           : Shade(style.KerbColour, x < 12 ? 20 : 28);
      } else if (x >= 34 && x < 40) {
        colour = Shade(Ramp::Grey, 29);
      } else if (x >= 155) {
        colour = dash ? Shade(Ramp::Grey, 29) : Shade(Ramp::Grey, lightBand ? 7 : 6);
      } else {
        const bool rubber = (x >= 78 && x < 100);
        // Both darker zones, the tyre track at 78..99 and the kerb's edge at 28..30, come off the
        // band's level; the lowest result is 6 - 2 = 4, well above colour 0.
        colour = Shade(Ramp::Grey, (lightBand ? 7 : 6) - (rubber ? 1 : 0) - (x < 31 ? 2 : 0));
      }
      canvas.Put(x, row, colour);
      // Only the left half is worked out. Column 159 is mirrored to 160, so the centre dash
      // becomes ten columns wide.
      canvas.Put(319 - x, row, colour);
    }
  }
}

void DrawPanorama(platform::Image& pixels, Theme theme) {
  // The canvas covers just the panorama's rows 150..199, and the scenes count their rows from 0 at
  // its top.
  Canvas canvas(pixels, kPanorama);
  // There is no default: a new theme needs its own case, or its panorama is left unpainted.
  switch (theme) {
    case Theme::Countryside:
      DrawCountryside(canvas);
      break;
    case Theme::Desert:
      DrawDesert(canvas);
      break;
    case Theme::Alpine:
      DrawAlpine(canvas);
      break;
    case Theme::Coast:
      DrawCoast(canvas);
      break;
    case Theme::City:
      DrawCity(canvas);
      break;
    case Theme::Forest:
      DrawForest(canvas);
      break;
  }
}

}  // namespace tools::data::race_art
