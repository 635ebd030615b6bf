// Our own bitmap letters for the front-end pictures, in two sizes, and how they are painted:
// stamped into a mask at a whole-number scale, then filled, outlined and shadowed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Image.h"
#include "tools/data/pictures/Canvas.h"

namespace tools::data::frontend_art {

enum class FontSize {
  // 3 pixels wide (5 for M, N, W and the up and down arrows, 7 for left and right), 5 high:
  // labels in narrow boxes
  Small,
  Large,  // 5 pixels wide, 7 high: running text, and big lettering when scaled
  // The large letters, some redrawn to keep their shape on a receding plane: diagonals that
  // run their whole height, legs that stand apart (the introduction's crawl, the result)
  Plane,
};

// 320x200 flags, 1 where lettering covers the pixel.
using Mask = std::vector<std::uint8_t>;
Mask BlankMask();

// How big a glyph's pixel is drawn: a block `X` columns wide and `Y` rows high, and `Gap`
// columns left between two letters. Scale n is the block {n, n, n}; lettering laid on a
// receding plane takes blocks wider than high, since the plane narrows a picture more than it
// shortens it.
struct GlyphBlock {
  int X = 1;
  int Y = 1;
  int Gap = 1;
};
constexpr GlyphBlock Scaled(int scale) {
  return GlyphBlock{scale, scale, scale};
}

// Text is upper case; lower case is drawn as upper case, unknown characters as a space.
// '{', '}', '^' and '~' are arrows left, right, up and down.
int TextWidth(std::string_view text, FontSize size, GlyphBlock block);
int TextWidth(std::string_view text, FontSize size, int scale = 1);
int TextHeight(FontSize size, GlyphBlock block);
int TextHeight(FontSize size, int scale = 1);

// Sets the mask under the text with its top-left corner at (x, y). A slant above 0 leans the
// letters right, moving a row one pixel for every `slant` rows above the baseline.
void StampText(Mask& mask, int x, int y, std::string_view text, FontSize size, GlyphBlock block,
               int slant = 0);
void StampText(Mask& mask, int x, int y, std::string_view text, FontSize size, int scale = 1,
               int slant = 0);

struct LetteringStyle {
  pictures::Paint Fill;  // 0 leaves a pixel as it was
  int Outline = -1;      // colour all round the letters; negative: none
  int Shadow = -1;       // colour of a copy offset down and right; negative: none
  int ShadowOffset = 1;  // columns right and rows down
};

// Paints the lettering the mask covers, its flags laid out like the canvas's pixels.
void PaintLettering(pictures::Canvas& canvas, const Mask& mask, const LetteringStyle& style);

// One line of text in one style.
void DrawText(pictures::Canvas& canvas, int x, int y, std::string_view text, FontSize size,
              GlyphBlock block, const LetteringStyle& style, int slant = 0);
void DrawText(pictures::Canvas& canvas, int x, int y, std::string_view text, FontSize size,
              int scale, const LetteringStyle& style, int slant = 0);
// The same, centred on column `centreX`.
void DrawTextCentred(pictures::Canvas& canvas, int centreX, int y, std::string_view text,
                     FontSize size, GlyphBlock block, const LetteringStyle& style, int slant = 0);
void DrawTextCentred(pictures::Canvas& canvas, int centreX, int y, std::string_view text,
                     FontSize size, int scale, const LetteringStyle& style, int slant = 0);

// Splits text into lines no wider than `width` pixels, breaking at spaces, and inside a word
// only when the word alone is wider.
std::vector<std::string> WrapText(std::string_view text, FontSize size, int scale, int width);

}  // namespace tools::data::frontend_art
