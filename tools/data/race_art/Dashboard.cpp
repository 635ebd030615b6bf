// The cockpit picture: mirror housing, map panel, the car's nose, steering wheel and gauges.
#include "tools/data/race_art/Dashboard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>

#include "tools/data/pictures/Canvas.h"
#include "tools/data/race_art/Font.h"
#include "tools/data/race_art/Layout.h"
#include "tools/data/race_art/Paint.h"

namespace tools::data::race_art {

using pictures::Canvas;
using pictures::PixelRect;
using pictures::PointF;

namespace {

// A raised frame two pixels deep around a rectangle, lit from above left.
void DrawBezel(Canvas& canvas, PixelRect box, Ramp ramp) {
  // The whole box is first filled with the dark shade, and the later fills leave it standing along
  // the right and bottom edges. The lit top stops one column short and the lit left side one row
  // short, so the upper right and lower left corners stay dark.
  canvas.FillRect(box.Left, box.Top, box.Right, box.Bottom, Shade(ramp, 6));
  canvas.FillRect(box.Left, box.Top, box.Right - 1, box.Top, Shade(ramp, 30));
  canvas.FillRect(box.Left, box.Top, box.Left, box.Bottom - 1, Shade(ramp, 26));
  canvas.FillRect(box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1, Shade(ramp, 18));
}

// A gauge: a bezel around a window in the font's paper colour, figures already standing in it.
void DrawGauge(Canvas& canvas, PixelRect bezel, PixelRect window, std::span<const int> digitColumns,
               int digitRow, Ramp bezelRamp, const std::vector<std::uint8_t>& font) {
  DrawBezel(canvas, bezel, bezelRamp);
  // The window must be filled after the bezel, which covers the whole box. What the window leaves
  // free is the visible frame: {88, 187, 125, 199} with the window {90, 189, 123, 199} shows two
  // pixels above and at the sides and none below.
  canvas.FillRect(window.Left, window.Top, window.Right, window.Bottom, kFontPaper);
  // Each glyph takes 64 bytes and the font starts at code 32, so '0' (code 48) begins at 16 * 64 =
  // 1024.
  const std::size_t glyph = static_cast<std::size_t>('0' - kFirstGlyph) * 64;
  for (const int column : digitColumns) {
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        canvas.Put(column + c, digitRow + r, font[glyph + static_cast<std::size_t>(r * 8 + c)]);
      }
    }
  }
}

// A small round dial with its needle.
void DrawDial(Canvas& canvas, PointF centre, double radius, double needleAngle, Ramp bezel) {
  canvas.FillEllipse(centre, radius + 1.5, radius + 1.5,
                     Sphere(bezel, {centre.X - 1, centre.Y - 1}, radius + 2, 8, 30, 6));
  canvas.FillEllipse(centre, radius, radius, Shade(Ramp::Grey, 29));
  // Five marks at 200, 235, 270, 305 and 340 degrees. Rows grow downwards, so 270 degrees points
  // straight up and the marks form an arc over the upper half; the needle's angle is measured the
  // same way.
  for (int k = 0; k < 5; ++k) {
    const double a = (200 + k * 35) * std::numbers::pi / 180;
    canvas.Put(static_cast<int>(std::floor(centre.X + std::cos(a) * (radius - 1))),
               static_cast<int>(std::floor(centre.Y + std::sin(a) * (radius - 1))),
               Shade(Ramp::Blue, 2));
  }
  const double a = needleAngle * std::numbers::pi / 180;
  canvas.Line(centre,
              {centre.X + std::cos(a) * (radius - 1), centre.Y + std::sin(a) * (radius - 1)}, 1.0,
              Shade(Ramp::Red, 28));
  // The hub goes on last so that it covers the needle's root.
  canvas.FillRect(static_cast<int>(centre.X), static_cast<int>(centre.Y),
                  static_cast<int>(centre.X), static_cast<int>(centre.Y), Shade(Ramp::Grey, 4));
}

void DrawTopFrame(Canvas& canvas, const ThemeStyle& style,
                  const std::vector<std::uint8_t>& mapPath) {
  // The mirror's housing, and the glass the mirror is shown in.
  const PixelRect housing = kMirrorHousing;
  // The fill covers columns 0..159 and rows 0..49 and the glass only 1..158 and 1..48, which
  // leaves a closed frame one pixel wide. CheckDashboard reports any hole in that frame.
  canvas.FillRect(housing.Left, housing.Top, housing.Right, housing.Bottom,
                  Shade(style.Cockpit, 8));
  canvas.FillRect(housing.Left, housing.Top, housing.Right, housing.Top, Shade(style.Cockpit, 22));
  canvas.FillRect(kMirrorWindow.Left, kMirrorWindow.Top, kMirrorWindow.Right, kMirrorWindow.Bottom,
                  Shade(Ramp::Blue, 6));
  // The map panel: a framed screen with a faint grid.
  DrawBezel(canvas, kMapPanel, style.Cockpit);
  canvas.FillRect(kMapArea.Left, kMapArea.Top, kMapArea.Right, kMapArea.Bottom, [](int x, int y) {
    return (x % 8 == 0 || y % 8 == 0) ? Shade(Ramp::Green, 4) : Shade(Ramp::Green, 1);
  });
  // With too short a path the panel keeps its empty grid. The test protects pointOf, which reads
  // the bytes without checking.
  if (mapPath.size() < static_cast<std::size_t>(kMapSteps) * 2) {
    return;
  }
  const auto pointOf = [&](int step) {
    const auto i = static_cast<std::size_t>(step) * 2;
    return std::array<int, 2>{160 + mapPath[i], mapPath[i + 1]};
  };
  const auto inArea = [](const std::array<int, 2>& p) {
    return p[0] >= kMapArea.Left && p[0] <= kMapArea.Right && p[1] >= kMapArea.Top &&
           p[1] <= kMapArea.Bottom;
  };
  // The road's outline, a shade below the dots' colours, joined between successive points.
  for (int pass = 0; pass < 2; ++pass) {
    for (int step = 0; step < kMapSteps; ++step) {
      const auto a = pointOf(step);
      // The remainder joins step 8191 back to step 0 and closes the circuit.
      const auto b = pointOf((step + 1) % kMapSteps);
      // Points outside the area, or more than 8 pixels apart in either direction, are not joined,
      // so a jump in the path does not draw a streak across the map.
      if (!inArea(a) || !inArea(b) || std::abs(a[0] - b[0]) > 8 || std::abs(a[1] - b[1]) > 8) {
        continue;
      }
      // One pixel is set per step along the longer direction, so the line has no gaps: from (170,
      // 10) to (174, 12), n is 4 and the rows are 10, 10, 11, 11, 12. Many steps share a pixel;
      // then n is 0 and the division must be avoided.
      const int n = std::max(std::abs(a[0] - b[0]), std::abs(a[1] - b[1]));
      for (int i = 0; i <= n; ++i) {
        const int x = n == 0 ? a[0] : a[0] + (b[0] - a[0]) * i / n;
        const int y = n == 0 ? a[1] : a[1] + (b[1] - a[1]) * i / n;
        if (pass == 0) {
          // The 3x3 block round a point on the area's edge reaches one pixel beyond it, such as
          // column 161 for a point at 162. There the paint gives 0 instead of the border's grey.
          canvas.FillRect(x - 1, y - 1, x + 1, y + 1, [](int px, int py) -> std::uint8_t {
            return px >= kMapArea.Left && px <= kMapArea.Right && py >= kMapArea.Top &&
                           py <= kMapArea.Bottom
                       ? Shade(Ramp::Grey, 2)
                       : 0;
          });
        } else {
          canvas.Put(x, y, Shade(Ramp::Grey, 18));
        }
      }
    }
  }
  // The start and finish line.
  const auto start = pointOf(0);
  // The mark comes after both passes so that the outline does not cover it. Step 0 needs its own
  // test, since the loop merely skipped it if it lay outside.
  if (inArea(start)) {
    canvas.Put(start[0], start[1], Shade(Ramp::Grey, 31));
  }
}

void DrawNose(Canvas& canvas, const ThemeStyle& style) {
  // The nose narrows away from the driver between the front wheels.
  constexpr double kTop = kDashboardTop;
  constexpr double kBottom = 185;
  constexpr double kTopLeft = 140, kTopRight = 171, kBottomLeft = 104, kBottomRight = 207;
  // Gives the nose's left and right edge at a height y, the right one exclusive. At y = 165.5,
  // halfway down, they are 122 and 190. The numbers must match the polygon below, as the shading
  // relies on them. The widest row stays within the columns 103..207 that CheckDashboard allows
  // the console.
  const auto edges = [&](double y) {
    const double t = (y - kTop) / (kBottom - kTop);
    return std::array<double, 2>{kTopLeft + (kBottomLeft - kTopLeft) * t,
                                 kTopRight + 1 + (kBottomRight - kTopRight) * t};
  };
  const std::array<PointF, 4> nose = {{{kTopLeft, kTop},
                                       {kTopRight + 1, kTop},
                                       {kBottomRight + 1, kBottom},
                                       {kBottomLeft, kBottom}}};
  canvas.FillPolygon(nose, [&](int x, int y) {
    const auto e = edges(y + 0.5);
    // Runs from -1 at the left edge to 1 at the right, taken at the pixel's centre, so the shading
    // narrows with the nose.
    const double t = (x + 0.5 - e[0]) / (e[1] - e[0]) * 2 - 1;
    if (x + 0.5 - e[0] < 1 || e[1] - (x + 0.5) < 1) {
      return Shade(style.Cockpit, 0);  // the nose's edges, dark against the road
    }
    // The trim stripe is a fixed share of the width, 0.14 of the 2 that t spans. It is therefore
    // about 2 pixels wide where the nose is 32 wide and about 7 where it is 104, which gives the
    // perspective.
    if (std::abs(t + 0.1) < 0.07) {
      return Shade(style.CockpitTrim, BandedLevel(LightAcross(t), 16, 30, 4));
    }
    return Shade(style.Cockpit, BandedLevel(LightAcross(t), 2, 26, 4));
  });
}

void DrawCowl(Canvas& canvas, const ThemeStyle& style) {
  // The padded hump over the instruments, behind the steering wheel.
  const std::array<PointF, 6> cowl = {
      {{104, 185}, {108, 177}, {116, 173}, {200, 173}, {206, 177}, {208, 185}}};
  canvas.FillPolygon(cowl, Barrel(style.Cockpit, 173, 185, 0, 6, 2));
  canvas.FillRect(116, 173, 199, 173, Shade(style.Cockpit, 20));
  constexpr std::array<Ramp, 7> kLights = {Ramp::Green,  Ramp::Green, Ramp::Green, Ramp::Yellow,
                                           Ramp::Yellow, Ramp::Red,   Ramp::Red};
  // Seven lamps, each three columns wide, start every five columns from 140 to 170; the first
  // three are lit.
  for (std::size_t i = 0; i < kLights.size(); ++i) {
    const int x = 140 + static_cast<int>(i) * 5;
    canvas.FillRect(x, 176, x + 2, 177, Shade(kLights[i], i < 3 ? 30 : 10));
  }
}

void DrawSteeringWheel(Canvas& canvas, const ThemeStyle& style) {
  const PointF centre = {158, 222};
  // The centre lies below the picture's last row, so only the upper arc of the wheel, from about
  // row 181, can appear.
  canvas.FillEllipse(centre, 41, 41, [&](int x, int y) -> std::uint8_t {
    const double dx = x + 0.5 - centre.X;
    const double dy = y + 0.5 - centre.Y;
    const double r = std::hypot(dx, dy);
    if (r < 34) {
      return 0;
    }
    // The rim is the ring between radius 34 and 41. This maps it to -1 on the inside and 1 on the
    // outside, with 0 at 37.5, and the extra 0.25 below makes the left half lighter.
    const double across = (r - 34) / 7 * 2 - 1;
    const double light = LightAcross(-across) * 0.75 + (dx < 0 ? 0.25 : 0.0);
    return Shade(Ramp::Blue, BandedLevel(light, 0, 8, 2));
  });
  // Grips in the car's colour.
  for (const int side : {-1, 1}) {
    // The paint looks at what the canvas already holds and gives a colour only over non-zero
    // pixels, so the grips depend on what was drawn before them.
    canvas.FillEllipse(
        {centre.X + side * 30, centre.Y - 25}, 6, 7, [&](int x, int y) -> std::uint8_t {
          return canvas.At(x, y) != 0 ? Shade(style.Cockpit, x < centre.X ? 20 : 12) : 0;
        });
  }
}

void DrawPanel(Canvas& canvas, const ThemeStyle& style) {
  // The cockpit's rim and the dashboard's face under the steering wheel.
  canvas.FillRect(0, 185, 319, 199, [&](int, int y) {
    if (y == 185) {
      return Shade(style.Cockpit, 24);
    }
    if (y == 186) {
      return Shade(style.Cockpit, 12);
    }
    if (y == 187) {
      return Shade(style.Cockpit, 4);
    }
    return Shade(style.Cockpit, y < 193 ? 3 : 1);
  });
  DrawDial(canvas, {42, 193}, 5, 250, style.CockpitTrim);
  DrawDial(canvas, {68, 193}, 5, 300, style.CockpitTrim);
  DrawDial(canvas, {256, 193}, 5, 230, style.CockpitTrim);
  DrawDial(canvas, {282, 193}, 5, 320, style.CockpitTrim);
  canvas.FillRect(301, 189, 306, 191, Shade(Ramp::Red, 10));
  canvas.FillRect(301, 194, 306, 196, Shade(Ramp::Green, 10));
}

void DrawGauges(Canvas& canvas, const ThemeStyle& style, const std::vector<std::uint8_t>& font) {
  // The digits start at columns 92, 103 and 114; the last ends at 121, the right edge of the speed
  // cell. The place digits at 213 and 223 end at 230 in the same way.
  constexpr std::array<int, 3> kSpeedColumns = {kSpeedDigits.Left, kSpeedDigits.Left + 11,
                                                kSpeedDigits.Left + 22};
  DrawGauge(canvas, {88, 187, 125, 199}, {90, 189, 123, 199}, kSpeedColumns, kSpeedDigits.Top,
            style.CockpitTrim, font);
  constexpr std::array<int, 2> kPlaceColumns = {kPlaceDigits.Left, kPlaceDigits.Left + 10};
  DrawGauge(canvas, {209, 188, 234, 199}, {211, 190, 232, 199}, kPlaceColumns, kPlaceDigits.Top,
            style.CockpitTrim, font);
  // The gear's bezel is one pixel on its upper and left sides and loses its corner, so that
  // it stays inside the nose's span beside the left wheel.
  constexpr std::array<int, 1> kGearColumn = {kGearDigit.Left};
  // The bezel works out as {102, 179, 112, 189}, with the digit's own 8x8 cell as its window.
  DrawGauge(canvas,
            {kGearDigit.Left - 1, kGearDigit.Top - 1, kGearDigit.Right + 2, kGearDigit.Bottom + 2},
            kGearDigit, kGearColumn, kGearDigit.Top, style.CockpitTrim, font);
  // Row 179 is the last console row and column 102 belongs to the left cockpit picture. Without
  // this the row would begin at 102 and break the limit of 103 in CheckDashboard.
  canvas.Put(kGearDigit.Left - 1, kGearDigit.Top - 1, 0);
}

}  // namespace

void DrawDashboard(platform::Image& pixels, const ThemeStyle& style,
                   const std::vector<std::uint8_t>& mapPath) {
  const std::vector<std::uint8_t> font = FontBytes();
  Canvas canvas(pixels, {0, 0, 319, 199});
  // The parts are painted from back to front and later ones cover earlier ones. The gauges come
  // last because the gear and speed gauges overlap the panel and the speed gauge also the wheel's
  // left side.
  DrawTopFrame(canvas, style, mapPath);
  DrawNose(canvas, style);
  DrawCowl(canvas, style);
  DrawPanel(canvas, style);
  DrawSteeringWheel(canvas, style);
  DrawGauges(canvas, style, font);
}

}  // namespace tools::data::race_art
