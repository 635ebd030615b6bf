// The game's 8x8 font, "POLICE1.POL": bold capitals, digits and signs for codes 32..127 that
// read on the gauges and, with every other row left out, in the race view.
#pragma once

#include <cstdint>
#include <vector>

namespace tools::data::race_art {

constexpr int kFirstGlyph = 32;
constexpr int kGlyphCount = 96;          // codes 32..127
constexpr std::uint8_t kFontPaper = 96;  // the gauges' background: the darkest blue

// The font's bytes: glyph g (code 32 + g) at g x 64, eight rows of eight palette indices.
std::vector<std::uint8_t> FontBytes();

}  // namespace tools::data::race_art
