// The perspective plane's row sampling, shading and shadow.
#include "frontend/RecedingPlane.h"

#include <array>

#include <gtest/gtest.h>

namespace frontend {
namespace {

// Draws single picture rows into a blank or one-valued image and compares chosen pixels, so the
// sampling, darkening and edge rules of the receding plane are each tested apart. Rows of one
// value take the sampling position out of the shading and shadow cases, while a numbered row tests
// the sampling itself. The edge test goes through a PlaneWalk instead, which supplies Depth and
// receives Left and Right.
std::array<std::uint8_t, platform::kImageWidth> FilledRow(std::uint8_t value) {
  std::array<std::uint8_t, platform::kImageWidth> row{};
  row.fill(value);
  return row;
}

TEST(DrawShadedRow, DarkensByTheShadeAndSkipsColourZero) {
  struct Case {
    std::uint8_t picture, shade, before, after;
  };
  for (const Case c : {Case{3, 2, 9, 1},    // depth 16: 3 - 2
                       Case{3, 3, 9, 9},    // depth 24: the result 0 is not written
                       Case{3, 5, 9, 254},  // depth 40: wraps
                       Case{0, 0, 9, 9},    // transparent
                       Case{200, 0, 9, 200}}) {
    const auto picture = FilledRow(c.picture);
    platform::Image image{};
    image.fill(c.before);
    DrawShadedRow(PictureRow(picture), image, 50, 4, 316, c.shade);
    EXPECT_EQ(image[platform::PixelOffset(100, 50)], c.after)
        << int(c.picture) << " " << int(c.shade);
  }
}

TEST(DrawShadowRow, DarkensTheGroundUnderThePicture) {
  struct Case {
    std::uint8_t picture, before, after;
  };
  // The shadow takes 4 from the ground: 10 becomes 6 and 2 wraps to 254. A result of 0 is not
  // written, so 4 stays 4, and picture colour 0 casts no shadow.
  for (const Case c : {Case{7, 4, 4}, Case{7, 2, 254}, Case{7, 10, 6}, Case{0, 2, 2}}) {
    const auto picture = FilledRow(c.picture);
    platform::Image image{};
    image.fill(c.before);
    DrawShadowRow(PictureRow(picture), image, 120, 4, 316);
    EXPECT_EQ(image[platform::PixelOffset(100, 120)], c.after)
        << int(c.picture) << " " << int(c.before);
  }
}

TEST(DrawShadedRow, StepsThroughThePictureInFixedPoint) {
  std::array<std::uint8_t, platform::kImageWidth> picture{};
  for (int x = 0; x < platform::kImageWidth; ++x) {
    // Values run from 1 to 250, so no column is transparent and neighbouring columns differ.
    picture[x] = static_cast<std::uint8_t>(x % 250 + 1);
  }
  platform::Image image{};
  DrawShadedRow(PictureRow(picture), image, 10, 4, 316, 0);
  // 312 columns at a step of 320 * 65536 / 312 = 67216: column x takes 67216 * (x - 4) >> 16.
  for (int x = 0; x < platform::kImageWidth; ++x) {
    const std::uint8_t expected =
        (x < 4 || x >= 316) ? 0 : picture[(67216u * static_cast<unsigned>(x - 4)) >> 16];
    EXPECT_EQ(image[platform::PixelOffset(x, 10)], expected) << x;
  }
  // The last column drawn is 311 steps in: 67216 * 311 >> 16 = 318.
  EXPECT_EQ(image[platform::PixelOffset(315, 10)], picture[318]);
}

TEST(DrawShadedRow, WritesNothingOutsideTheImage) {
  const auto picture = FilledRow(50);
  platform::Image image{};
  // These rows lie above and just below the image. With nonzero picture colours, a stray write
  // would show against the zeroed image.
  for (const std::int16_t y : {std::int16_t{-6}, std::int16_t{200}}) {
    DrawShadedRow(PictureRow(picture), image, y, 4, 316, 0);
    DrawShadowRow(PictureRow(picture), image, y, 4, 316);
  }
  EXPECT_EQ(image, platform::Image{});
}

TEST(SetPlaneEdges, NarrowsTowardTheHorizon) {
  struct Case {
    std::uint16_t depth;
    std::int16_t left, right;
  };
  // Each pair of edges is symmetric about column 160, for example 110 + 210 = 320.
  for (const Case c : {Case{1, 4, 316}, Case{110, 110, 210}, Case{200, 128, 192}}) {
    state::PlaneWalk walk;
    walk.Depth = c.depth;
    SetPlaneEdges(walk);
    EXPECT_EQ(walk.Left, c.left) << c.depth;
    EXPECT_EQ(walk.Right, c.right) << c.depth;
  }
}

}  // namespace
}  // namespace frontend
