// The drawing toolkit: shapes cover the pixels whose centres they hold, nothing is drawn
// outside the canvas's area, and outlines and stray pixels are handled at transparent edges.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "tools/data/pictures/Canvas.h"

namespace {

using tools::data::pictures::Canvas;
using tools::data::pictures::PixelRect;
using tools::data::pictures::PointF;

int CountColour(const platform::Image& image, std::uint8_t colour) {
  int count = 0;
  for (const std::uint8_t pixel : image) {
    count += pixel == colour ? 1 : 0;
  }
  return count;
}

TEST(Canvas, ShapesCoverThePixelsWhoseCentresTheyHold) {
  struct Case {
    const char* Shape;
    std::function<void(Canvas&)> Draw;
    int Covered;
  };
  const std::array<Case, 5> cases = {{
      {"rectangle", [](Canvas& c) { c.FillRect(2, 3, 5, 4, 7); }, 8},
      {"polygon on pixel edges",
       [](Canvas& c) {
         const std::array<PointF, 4> box = {{{2, 3}, {6, 3}, {6, 5}, {2, 5}}};
         c.FillPolygon(box, 7);
       },
       8},
      {"triangle",
       [](Canvas& c) {
         const std::array<PointF, 3> tri = {{{0, 0}, {4, 0}, {0, 4}}};
         c.FillPolygon(tri, 7);
       },
       6},
      {"circle",
       [](Canvas& c) {
         c.FillEllipse({10, 10}, 2, 2, 7);
       },
       12},
      {"line",
       [](Canvas& c) {
         c.Line({1, 10.5}, {9, 10.5}, 1, 7);
       },
       9},
  }};
  for (const Case& testCase : cases) {
    platform::Image image{};
    Canvas canvas(image, {0, 0, 319, 199});
    testCase.Draw(canvas);
    EXPECT_EQ(CountColour(image, 7), testCase.Covered) << testCase.Shape;
  }
}

TEST(Canvas, DrawsOnlyInsideItsAreaInItsOwnCoordinates) {
  platform::Image image{};
  const PixelRect area = {100, 50, 132, 98};
  Canvas canvas(image, area);
  canvas.FillRect(-50, -50, 500, 500, 3);
  canvas.FillEllipse({0, 0}, 80, 80, 4);
  canvas.Line({-100, 20}, {400, 20}, 5, 5);
  canvas.Put(33, 0, 6);
  canvas.Put(-1, 0, 6);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const bool inside = x >= area.Left && x <= area.Right && y >= area.Top && y <= area.Bottom;
      ASSERT_EQ(image[static_cast<std::size_t>(y * 320 + x)] != 0, inside) << x << "," << y;
    }
  }
  EXPECT_EQ(canvas.At(0, 0), 4);
  EXPECT_EQ(canvas.At(-1, 0), 0);
  EXPECT_EQ(image[50 * 320 + 100], 4);
}

TEST(Canvas, OutlineRingsShapesWithTheirMaterialsOutlineColour) {
  platform::Image image{};
  Canvas canvas(image, {10, 10, 20, 20});
  canvas.FillRect(3, 3, 5, 5, 40);
  canvas.Outline([](std::uint8_t inner) { return static_cast<std::uint8_t>(inner - 8); });
  // Four sides of three pixels each; the corners stay transparent.
  EXPECT_EQ(CountColour(image, 32), 12);
  EXPECT_EQ(canvas.At(2, 2), 0);
  EXPECT_EQ(canvas.At(2, 3), 32);
  EXPECT_EQ(canvas.At(4, 6), 32);
  EXPECT_EQ(canvas.At(4, 4), 40);
}

TEST(Canvas, RemovesLonePixelsButKeepsConnectedOnes) {
  platform::Image image{};
  Canvas canvas(image, {0, 0, 20, 20});
  canvas.Put(2, 2, 9);  // alone
  canvas.Put(5, 5, 9);  // a pair
  canvas.Put(6, 5, 9);
  canvas.Put(10, 10, 9);  // touches only at a corner: alone
  canvas.Put(11, 11, 9);
  canvas.Put(0, 20, 9);  // alone at the area's corner
  image[21] = 9;         // outside the area, right of (20, 0): not the canvas's
  canvas.Put(20, 0, 9);  // its only neighbour lies outside the area
  canvas.RemoveLonePixels();
  EXPECT_EQ(canvas.At(2, 2), 0);
  EXPECT_EQ(canvas.At(5, 5), 9);
  EXPECT_EQ(canvas.At(6, 5), 9);
  EXPECT_EQ(canvas.At(10, 10), 0);
  EXPECT_EQ(canvas.At(11, 11), 0);
  EXPECT_EQ(canvas.At(0, 20), 0);
  EXPECT_EQ(canvas.At(20, 0), 0);
  EXPECT_EQ(image[21], 9);
}

}  // namespace
