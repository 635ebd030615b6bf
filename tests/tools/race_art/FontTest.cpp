// The game's font: its size and order, and glyphs that read on the gauges and in the view.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tools/data/race_art/Font.h"
#include "tools/data/race_art/RaceArt.h"

namespace {

using tools::data::race_art::kFontPaper;

std::vector<std::uint8_t> GlyphOf(const std::vector<std::uint8_t>& font, char code) {
  const auto start = font.begin() + (code - 32) * 64;
  return {start, start + 64};
}

int InkOf(const std::vector<std::uint8_t>& glyph) {
  int ink = 0;
  for (const std::uint8_t pixel : glyph) {
    ink += pixel != kFontPaper ? 1 : 0;
  }
  return ink;
}

TEST(RaceArtFont, HoldsCodes32To127AsTheMemberPoliceOne) {
  const tools::data::pictures::RawMember font = tools::data::race_art::DrawFont();
  EXPECT_EQ(font.Name, "POLICE1.POL");
  EXPECT_EQ(font.Bytes.size(), 96u * 64u);
  EXPECT_EQ(InkOf(GlyphOf(font.Bytes, ' ')), 0);
}

TEST(RaceArtFont, EveryCharacterTheRaceDrawsHasItsOwnInkedGlyph) {
  const std::vector<std::uint8_t> font = tools::data::race_art::DrawFont().Bytes;
  const std::string drawn = "0123456789:/AFHILNPS";
  std::set<std::string> distinct;
  for (const char code : drawn) {
    const std::vector<std::uint8_t> glyph = GlyphOf(font, code);
    EXPECT_GE(InkOf(glyph), 6) << code;
    distinct.insert(std::string(glyph.begin(), glyph.end()));
    // The eighth column and row stay paper: the gap between cells and between rows of text.
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(glyph[static_cast<std::size_t>(i * 8 + 7)], kFontPaper) << code;
      EXPECT_EQ(glyph[static_cast<std::size_t>(56 + i)], kFontPaper) << code;
    }
  }
  EXPECT_EQ(distinct.size(), drawn.size());
}

TEST(RaceArtFont, EveryCapitalAndDigitIsDrawnAndSmallLettersReadAsCapitals) {
  const std::vector<std::uint8_t> font = tools::data::race_art::DrawFont().Bytes;
  for (char code = 33; code <= 'Z'; ++code) {
    EXPECT_GT(InkOf(GlyphOf(font, code)), 0) << code;
  }
  for (char code = 'a'; code <= 'z'; ++code) {
    EXPECT_EQ(GlyphOf(font, code), GlyphOf(font, static_cast<char>(code - 32))) << code;
  }
}

TEST(RaceArtFont, InkIsBrightAndPaperDarkSoFiguresReadEvenDimmed) {
  const std::vector<std::uint8_t> font = tools::data::race_art::DrawFont().Bytes;
  for (const std::uint8_t pixel : font) {
    // Paper is the darkest blue; ink the upper greys.
    EXPECT_TRUE(pixel == kFontPaper || (pixel >= 20 && pixel <= 31)) << int{pixel};
  }
}

}  // namespace
