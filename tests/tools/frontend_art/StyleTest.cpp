// The front end's look on a canvas: bevelled boxes lit from the upper left, frames, and ramp
// bands running from bright to dark down the rows.
#include <gtest/gtest.h>

#include <cstdint>

#include "tools/data/frontend_art/Style.h"
#include "tools/data/pictures/Canvas.h"

namespace {

using tools::data::frontend_art::FillBevelBox;
using tools::data::frontend_art::FrameRect;
using tools::data::frontend_art::Ramp;
using tools::data::frontend_art::VerticalBands;
using tools::data::pictures::Canvas;
using tools::data::pictures::PixelRect;

// Draws boxes, frames and ramp bands with small fixed numbers and compares single pixels with
// colours worked out by hand. The images start zeroed and the three shades are distinct and
// nonzero, so a 0 read back means that nothing was drawn there. Most checks go through a Canvas in
// its own coordinates; the clipping test also scans the raw image, where a write outside the
// canvas would show.
constexpr std::uint8_t kLight = 30;
constexpr std::uint8_t kFace = 20;
constexpr std::uint8_t kDark = 10;

TEST(FrontEndArtStyle, BevelBoxIsLitAboveAndLeftWithItsCornersSplitDiagonally) {
  platform::Image image{};
  Canvas canvas(image, {});
  FillBevelBox(canvas, 10, 10, 19, 17, 2, kLight, kFace, kDark);
  struct Case {
    const char* Where;
    int X, Y;
    std::uint8_t Colour;
  };
  // Corners are inclusive, so with edges 2 wide the face spans columns 12 to 17 and rows 12 to 15.
  // Where a pixel is equally far from a light and a dark edge, dark wins: (19, 10) is 0 from the
  // top and 0 from the right, (11, 16) is 1 from the left and 1 from the bottom. (18, 10) is
  // nearer the top, so it is light.
  const Case kCases[] = {
      {"top-left corner", 10, 10, kLight},
      {"top edge, inner row", 15, 11, kLight},
      {"left edge", 11, 14, kLight},
      {"top-right corner", 19, 10, kDark},
      {"next to the top-right corner", 18, 10, kLight},
      {"bottom-left corner", 10, 17, kDark},
      {"bottom-left diagonal", 11, 16, kDark},
      {"right edge", 18, 13, kDark},
      {"bottom-right corner", 19, 17, kDark},
      {"face, first pixel", 12, 12, kFace},
      {"face, last pixel", 17, 15, kFace},
      {"left of the box", 9, 10, 0},
      {"below the box", 19, 18, 0},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(canvas.At(c.X, c.Y), c.Colour) << c.Where;
  }
}

TEST(FrontEndArtStyle, BevelBoxAndFrameStayInsideTheCanvas) {
  const PixelRect area = {100, 50, 120, 60};
  for (const bool frame : {false, true}) {
    platform::Image image{};
    Canvas canvas(image, area);
    if (frame) {
      // From -5, a frame 8 wide reaches column and row 2, so the canvas's (0, 0) still lies in it;
      // the box's edges of 3 end at -3, which leaves (0, 0) on the face.
      FrameRect(canvas, -5, -5, 40, 40, 8, kLight);
    } else {
      FillBevelBox(canvas, -5, -5, 40, 40, 3, kLight, kFace, kDark);
    }
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        const bool inside = x >= area.Left && x <= area.Right && y >= area.Top && y <= area.Bottom;
        if (!inside) {
          ASSERT_EQ(image[static_cast<std::size_t>(y * 320 + x)], 0)
              << (frame ? "frame " : "bevel box ") << x << "," << y;
        }
      }
    }
    // The box's top-left corner lies off the canvas, so its light edges are cut away.
    EXPECT_EQ(canvas.At(0, 0), frame ? kLight : kFace);
  }
}

TEST(FrontEndArtStyle, FrameCoversOnlyItsWidthInsideTheCorners) {
  platform::Image image{};
  Canvas canvas(image, {});
  FrameRect(canvas, 10, 20, 19, 27, 2, kLight);
  int covered = 0;
  for (const std::uint8_t pixel : image) {
    covered += pixel == kLight ? 1 : 0;
  }
  // The box is 10 by 8 pixels with both corners included; a frame 2 wide leaves a hole of 6 by 4,
  // so 80 - 24 = 56 pixels are covered.
  EXPECT_EQ(covered, 10 * 8 - 6 * 4);
  EXPECT_EQ(canvas.At(10, 20), kLight);
  EXPECT_EQ(canvas.At(11, 21), kLight);
  EXPECT_EQ(canvas.At(12, 22), 0);
  EXPECT_EQ(canvas.At(17, 25), 0);
  EXPECT_EQ(canvas.At(18, 26), kLight);
  EXPECT_EQ(canvas.At(20, 27), 0);
}

TEST(FrontEndArtStyle, VerticalBandsRunTheRampDownTheRows) {
  constexpr Ramp kRamp{40, 8};
  struct Case {
    bool BrightTop;
    int Row;
    std::uint8_t Colour;
  };
  const Case kCases[] = {
      {true, 100, 47},  {true, 107, 40},  {true, 90, 47},   {true, 120, 40},
      {false, 100, 40}, {false, 107, 47}, {false, 103, 43},
  };
  for (const Case& c : kCases) {
    // The ramp's eight shades 40 to 47 fall one to a row on rows 100 to 107. Rows outside take the
    // nearest end: with a bright top, row 90 gives 47 and row 120 gives 40.
    EXPECT_EQ(VerticalBands(kRamp, 100, 107, c.BrightTop)(5, c.Row), c.Colour)
        << (c.BrightTop ? "bright top, row " : "dark top, row ") << c.Row;
  }
}

}  // namespace
