// The front-end lettering: widths, line breaking with hyphens, and stamping clipped to the
// picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "tools/data/frontend_art/Lettering.h"

namespace {

using tools::data::frontend_art::FontSize;
using tools::data::frontend_art::TextWidth;
using tools::data::frontend_art::WrapText;

TEST(Lettering, WidthCountsGlyphsAndOneColumnBetweenThem) {
  struct Case {
    std::string Text;
    FontSize Size;
    int Scale;
    int Width;
  };
  const Case kCases[] = {
      {"", FontSize::Large, 1, 0},     {"I", FontSize::Large, 1, 3},
      {"AB", FontSize::Large, 1, 11},  {"AB", FontSize::Large, 3, 33},
      {"ab", FontSize::Large, 1, 11},  {"MA", FontSize::Small, 1, 9},
      {"A A", FontSize::Small, 1, 10},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(TextWidth(c.Text, c.Size, c.Scale), c.Width) << c.Text;
  }
}

TEST(Lettering, WrapsAtSpacesAndHyphenatesWordsTooWide) {
  struct Case {
    std::string Text;
    int Width;
    std::vector<std::string> Lines;
  };
  const Case kCases[] = {
      {"EAGLE PASS", 31, {"EAGLE", "PASS"}},
      {"EAGLE PASS", 80, {"EAGLE PASS"}},
      {"MEADOWLANDS", 31, {"MEADOW-", "LANDS"}},
      {"SANDSTORM FLATS", 31, {"SAND-", "STORM", "FLATS"}},
      {"HEADSTRONG", 31, {"HEAD-", "STRONG"}},
      {"PINEWOOD", 31, {"PINE-", "WOOD"}},
      {"  TWO   SPACES ", 200, {"TWO SPACES"}},
      {"", 31, {}},
  };
  for (const Case& c : kCases) {
    const std::vector<std::string> lines = WrapText(c.Text, FontSize::Small, 1, c.Width);
    EXPECT_EQ(lines, c.Lines) << c.Text;
    for (const std::string& line : lines) {
      EXPECT_LE(TextWidth(line, FontSize::Small), c.Width) << line;
    }
  }
}

TEST(Lettering, BlocksOfTheirOwnWidthAndHeightMakeStrokesAsWideAndAsHigh) {
  // "I" is a bar over a stem over a bar: in blocks of 3 x 2 with gaps of 5 the bars are 9
  // columns by 2 rows, the stem 3 columns wide, and the next letter starts 5 columns on.
  constexpr tools::data::frontend_art::GlyphBlock kBlock{3, 2, 5};
  EXPECT_EQ(TextWidth("II", FontSize::Plane, kBlock), 9 + 5 + 9);
  EXPECT_EQ(tools::data::frontend_art::TextHeight(FontSize::Plane, kBlock), 14);
  tools::data::frontend_art::Mask mask = tools::data::frontend_art::BlankMask();
  tools::data::frontend_art::StampText(mask, 10, 20, "I", FontSize::Plane, kBlock);
  const auto set = [&mask](int x, int y) { return mask[platform::PixelOffset(x, y)] != 0; };
  for (int x = 9; x <= 20; ++x) {
    const bool inBar = x >= 10 && x <= 18;
    const bool inStem = x >= 13 && x <= 15;
    EXPECT_EQ(set(x, 20) && set(x, 21), inBar) << x;
    EXPECT_FALSE(set(x, 19) || set(x, 34)) << x;
    EXPECT_EQ(set(x, 22) && set(x, 31), inStem) << x;
  }
}

TEST(Lettering, BreaksEvenWhenNoLetterFits) {
  EXPECT_EQ(WrapText("WWWW", FontSize::Small, 1, 2),
            (std::vector<std::string>{"W-", "W-", "W-", "W"}));
}

TEST(Lettering, StampingPastTheEdgesWritesOnlyInsideThePicture) {
  // Each stamp past an edge must be exactly the part inside the picture of the same stamp made
  // well inside it and moved there: nothing more (no row wrapped into the next or the previous
  // one), nothing less.
  struct Case {
    int X;
    int Y;
    std::string Text;
    int Scale;
    int Slant;
  };
  const Case kCases[] = {
      {300, -10, "WWWW", 4, 3},  // past the right edge and the top
      {-40, 190, "ABC", 3, 0},   // past the left edge and the bottom
      {305, 80, "MW", 2, 0},     // past the right edge only
  };
  constexpr int kInsideX = 100;
  constexpr int kInsideY = 60;
  for (const Case& c : kCases) {
    tools::data::frontend_art::Mask inside = tools::data::frontend_art::BlankMask();
    tools::data::frontend_art::StampText(inside, kInsideX, kInsideY, c.Text, FontSize::Large,
                                         c.Scale, c.Slant);
    tools::data::frontend_art::Mask mask = tools::data::frontend_art::BlankMask();
    tools::data::frontend_art::StampText(mask, c.X, c.Y, c.Text, FontSize::Large, c.Scale, c.Slant);
    ASSERT_EQ(mask.size(), platform::kImageBytes);
    int set = 0;
    int wrong = 0;
    for (int y = 0; y < platform::kImageHeight; ++y) {
      for (int x = 0; x < platform::kImageWidth; ++x) {
        const int fromX = x - c.X + kInsideX;
        const int fromY = y - c.Y + kInsideY;
        const std::uint8_t expected = platform::InsideImage(fromX, fromY)
                                          ? inside[platform::PixelOffset(fromX, fromY)]
                                          : std::uint8_t{0};
        const std::uint8_t flag = mask[platform::PixelOffset(x, y)];
        set += flag;
        if (flag != expected && wrong++ == 0) {
          ADD_FAILURE() << c.Text << " at (" << c.X << ", " << c.Y << "): pixel (" << x << ", " << y
                        << ") is " << int{flag} << ", expected " << int{expected};
        }
      }
    }
    EXPECT_GT(set, 0) << c.Text;
    EXPECT_EQ(wrong, 0) << c.Text << " at (" << c.X << ", " << c.Y << ")";
  }
}

}  // namespace
