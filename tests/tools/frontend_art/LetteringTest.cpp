// The front-end lettering: widths, line breaking with hyphens, and stamping clipped to the
// picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/data/frontend_art/Lettering.h"

namespace {

using tools::data::FontSize;
using tools::data::TextWidth;
using tools::data::WrapText;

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
      {"SANDSTORM FLATS", 31, {"SANDS-", "TORM", "FLATS"}},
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

TEST(Lettering, BreaksEvenWhenNoLetterFits) {
  EXPECT_EQ(WrapText("WWWW", FontSize::Small, 1, 2),
            (std::vector<std::string>{"W-", "W-", "W-", "W"}));
}

TEST(Lettering, StampingPastTheEdgesWritesOnlyInsideThePicture) {
  tools::data::Mask mask = tools::data::BlankMask();
  tools::data::StampText(mask, 300, -10, "WWWW", FontSize::Large, 4, 3);
  tools::data::StampText(mask, -40, 190, "ABC", FontSize::Large, 3);
  EXPECT_EQ(mask.size(), platform::kImageBytes);
  int set = 0;
  for (std::uint8_t flag : mask) {
    set += flag;
  }
  EXPECT_GT(set, 0);
  EXPECT_EQ(mask[platform::PixelOffset(0, 0)], 0);
}

}  // namespace
