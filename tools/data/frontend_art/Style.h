// The front-end pictures' look: palette ramps, the paints that shade along them, bevelled boxes
// and frames, all drawn on a pictures::Canvas.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/data/pictures/Canvas.h"
#include "tools/data/pictures/Picture.h"

namespace tools::data::frontend_art {

// A run of palette entries from dark (First) to bright (First + Count - 1).
struct Ramp {
  int First = 0;
  int Count = 1;
  // The entry at a brightness of 0..1 along the ramp (clamped).
  std::uint8_t At(double level) const;
  // The same brightness dithered with a 4x4 ordered pattern between neighbouring entries.
  std::uint8_t Dithered(double level, int x, int y) const;
  std::uint8_t Top() const { return static_cast<std::uint8_t>(First + Count - 1); }
};

// Fills palette entries First..First+Count-1 with a straight blend from `dark` to `bright`
// (6-bit components).
void SetRamp(pictures::Palette& palette, const Ramp& ramp, std::array<double, 3> dark,
             std::array<double, 3> bright);

// pictures::Palette helper: entries of `ramp` blend through the given colours at evenly spaced
// stops.
void SetRampThrough(pictures::Palette& palette, const Ramp& ramp,
                    const std::vector<std::array<double, 3>>& stops);
// A ramp whose lower `fade` entries run from near black to `dim` and whose upper entries run from
// `low` to `high`: colours drawn from the top stay themselves when darkened by up to `fade`.
void SetFadeRamp(pictures::Palette& palette, const Ramp& ramp, int fade, std::array<double, 3> dim,
                 std::array<double, 3> low, std::array<double, 3> high);

// Shades of a ramp from bright at row `top` to dark at row `bottom` (or the other way round),
// without dithering: lettering and bevels want clean bands.
pictures::Paint VerticalBands(const Ramp& ramp, int top, int bottom, bool brightTop = true);

// A raised box: face, a light edge above and to the left, a dark edge below and to the right.
void FillBevelBox(pictures::Canvas& canvas, int x0, int y0, int x1, int y1, int edge,
                  std::uint8_t light, std::uint8_t face, std::uint8_t dark);
// Gives every cell of `width` x `height` pixels, counted from the top-left corner, the colour of
// its top-left pixel, so that no detail is finer than a cell.
void CoarsenToCells(platform::Image& pixels, int width, int height);

// An outline of a rectangle `width` pixels thick, inside the corners given.
void FrameRect(pictures::Canvas& canvas, int x0, int y0, int x1, int y1, int width,
               std::uint8_t colour);

}  // namespace tools::data::frontend_art
