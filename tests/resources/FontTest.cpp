// Glyphs into 320-wide images: where each glyph row lands, at pitch 320 and 640, and the cells
// that are not drawn because they would leave the image or the font.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/Image.h"
#include "resources/Font.h"

namespace {

// Draws single glyphs from a made-up font into an image filled with one background value, then
// checks pixels against the font bytes they should come from. Each test makes its own font and
// image, so no drawing carries over. The refused cells and the last accepted ones sit one step
// apart, which pins the limits from both sides.
constexpr std::uint8_t kBackground = 0xEE;

std::unique_ptr<resources::FontBuffer> TestFont() {
  auto font = std::make_unique<resources::FontBuffer>();
  for (std::size_t i = 0; i < font->size(); ++i) {
    // 251 is prime, so the same pixel of neighbouring glyphs gets different values and a wrong
    // glyph offset shows up.
    font->at(i) = static_cast<std::uint8_t>(i % 251);
  }
  // Glyph 0 (the space) is all colour 0.
  std::fill_n(font->begin(), 64, 0);
  return font;
}

std::unique_ptr<platform::Image> Background() {
  auto image = std::make_unique<platform::Image>();
  image->fill(kBackground);
  return image;
}

// For 'A', code 65, the glyph starts at (65 - 32) * 64 = 2112.
TEST(Font, GlyphOfACodeStartsAtCodeMinus32Times64) {
  const auto font = TestFont();
  auto image = Background();
  resources::DrawGlyph(*font, *image, 16, 10, 'A');
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      EXPECT_EQ((*image)[platform::PixelOffset(16 + c, 10 + r)], (*font)[2112 + r * 8 + c]);
    }
  }
  // The pixels just left of, right of and below the 8 by 8 cell must keep the background.
  EXPECT_EQ((*image)[platform::PixelOffset(15, 10)], kBackground);
  EXPECT_EQ((*image)[platform::PixelOffset(24, 10)], kBackground);
  EXPECT_EQ((*image)[platform::PixelOffset(16, 18)], kBackground);
}

TEST(Font, ColourZeroIsDrawnOverTheBackground) {
  const auto font = TestFont();
  auto image = Background();
  resources::DrawGlyph(*font, *image, 0, 0, ' ');
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      EXPECT_EQ((*image)[platform::PixelOffset(c, r)], 0);
    }
  }
}

TEST(Font, PitchOf320IsTheSameAsDrawGlyph) {
  const auto font = TestFont();
  auto plain = Background();
  auto pitched = Background();
  resources::DrawGlyph(*font, *plain, 100, 50, '7');
  resources::DrawGlyphPitched(*font, *pitched, 100, 50, '7', 320);
  EXPECT_EQ(*plain, *pitched);
}

// Pitch 640 is two image rows, so glyph row r lands on row 92 + 2r, from 92 to 106.
TEST(Font, PitchOf640WritesEveryOtherRowAndLeavesTheRowsBetween) {
  const auto font = TestFont();
  auto image = Background();
  resources::DrawGlyphPitched(*font, *image, 40, 92, 'S', 640);
  const std::size_t glyph = ('S' - 32) * 64;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      EXPECT_EQ((*image)[platform::PixelOffset(40 + c, 92 + 2 * r)], (*font)[glyph + r * 8 + c]);
      EXPECT_EQ((*image)[platform::PixelOffset(40 + c, 93 + 2 * r)], kBackground);
    }
  }
}

struct OutsideCase {
  const char* Behaviour;
  int X;
  int Y;
  std::uint8_t Code;
  int Pitch;
};

class GlyphNotDrawn : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(GlyphNotDrawn, LeavesTheImageAsItWas) {
  const OutsideCase& c = GetParam();
  const auto font = TestFont();
  auto image = Background();
  resources::DrawGlyphPitched(*font, *image, c.X, c.Y, c.Code, c.Pitch);
  EXPECT_TRUE(
      std::all_of(image->begin(), image->end(), [](std::uint8_t b) { return b == kBackground; }));
}

// Each cell misses by one: 313 + 7 is column 320, 193 + 7 is row 200, and at pitch 640 the last
// glyph row falls on 186 + 14 = 200. Code 31 would give glyph -1.
INSTANTIATE_TEST_SUITE_P(Font, GlyphNotDrawn,
                         ::testing::Values(OutsideCase{"CodeBelowTheFont", 0, 0, 31, 320},
                                           OutsideCase{"CellPastTheRightEdge", 313, 0, 'A', 320},
                                           OutsideCase{"CellLeftOfTheImage", -1, 0, 'A', 320},
                                           OutsideCase{"CellAboveTheImage", 0, -1, 'A', 320},
                                           OutsideCase{"CellPastTheBottom", 0, 193, 'A', 320},
                                           OutsideCase{"TallCellPastTheBottom", 0, 186, 'A', 640}),
                         [](const ::testing::TestParamInfo<OutsideCase>& testCase) {
                           // The text becomes part of the test's name, so it must be unique and
                           // free of spaces.
                           return testCase.param.Behaviour;
                         });

TEST(Font, CellsAtTheImagesLastPlacesAreDrawn) {
  const auto font = TestFont();
  auto image = Background();
  // The cell ends at column 319, row 199, which is byte 199 * 320 + 319 = 63999.
  resources::DrawGlyph(*font, *image, 312, 192, 255);
  EXPECT_EQ((*image)[63999], (*font)[(255 - 32) * 64 + 63]);
  // The eighth glyph row lands on 185 + 14 = 199, the last image row, and starts at byte 56 of the
  // glyph.
  resources::DrawGlyphPitched(*font, *image, 0, 185, '1', 640);
  EXPECT_EQ((*image)[platform::PixelOffset(0, 199)], (*font)[('1' - 32) * 64 + 56]);
}

}  // namespace
