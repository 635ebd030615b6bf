// Our own bitmap letters for the front-end pictures, in two sizes, and how they are painted.
#include "tools/data/frontend_art/Lettering.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tools::data::frontend_art {

using pictures::Canvas;

namespace {

// A glyph is drawn from rows of '#' (ink) and '.' (paper); its width is that of its rows.
struct GlyphSource {
  // Letters are listed in capitals only, because FindGlyph raises the wanted character before
  // comparing.
  char Character;
  // The rows of one glyph must be equally long: the width is read from the first, and StampText
  // indexes the others by it.
  std::array<std::string_view, 7> Rows;
};

// The space must stay in this table, since FindGlyph falls back on it for characters it cannot
// find. The characters { } ^ ~ are drawn as left, right, up and down arrows, so text cannot show
// them as themselves.
constexpr std::array<GlyphSource, 60> kLargeGlyphs = {{
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {' ', {"..", "..", "..", "..", "..", "..", ".."}},
    {'.', {"..", "..", "..", "..", "..", "##", "##"}},
    {',', {"..", "..", "..", "##", "##", ".#", "#."}},
    {':', {"..", "##", "##", "..", "##", "##", ".."}},
    {';', {"..", "##", "##", "..", "##", "##", ".#"}},
    {'!', {"#", "#", "#", "#", "#", ".", "#"}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'-', {"....", "....", "....", "####", "....", "....", "...."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'\'', {"#", "#", ".", ".", ".", ".", "."}},
    {'"', {"#.#", "#.#", "...", "...", "...", "...", "..."}},
    {'(', {"..#", ".#.", "#..", "#..", "#..", ".#.", "..#"}},
    {')', {"#..", ".#.", "..#", "..#", "..#", ".#.", "#.."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
    {'>', {"#...", ".#..", "..#.", "...#", "..#.", ".#..", "#..."}},
    {'<', {"...#", "..#.", ".#..", "#...", ".#..", "..#.", "...#"}},
    {'&', {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"}},
    {'*', {".....", "#.#.#", ".###.", "#####", ".###.", "#.#.#", "....."}},
    {'{', {".....", "..#..", ".#...", "#####", ".#...", "..#..", "....."}},
    {'}', {".....", "..#..", "...#.", "#####", "...#.", "..#..", "....."}},
    {'^', {"..#..", ".###.", "#.#.#", "..#..", "..#..", "..#..", "....."}},
    {'~', {".....", "..#..", "..#..", "..#..", "#.#.#", ".###.", "..#.."}},
    {'#', {".#.#.", "#####", ".#.#.", ".#.#.", ".#.#.", "#####", ".#.#."}},
}};

// The plane's letters where they differ from the large ones.
constexpr std::array<GlyphSource, 8> kPlaneGlyphs = {{
    {'N', {"#...#", "##..#", "##..#", "#.#.#", "#..##", "#..##", "#...#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#..#.", "#...#", "#...#"}},
    {'V', {"#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#..", "..#.."}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'G', {".###.", "#...#", "#....", "#..##", "#...#", "#...#", ".###."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'S', {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."}},
}};

// A type of its own because the number of rows is part of the array's type; Glyph hides the
// difference from the drawing code.
struct SmallGlyphSource {
  char Character;
  std::array<std::string_view, 5> Rows;
};

// This set is smaller than the large one: the double quote and = > < & * # are absent and come out
// as spaces. Widths vary here too, with M and W at 5 columns, N at 4 and the sideways arrows at 7.
constexpr std::array<SmallGlyphSource, 53> kSmallGlyphs = {{
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
    {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}},
    {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}},
    {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}},
    {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}},
    {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}},
    {'9', {"###", "#.#", "###", "..#", "##."}},
    {' ', {"..", "..", "..", "..", ".."}},
    {'.', {".", ".", ".", ".", "#"}},
    {',', {"..", "..", "..", ".#", "#."}},
    {':', {".", "#", ".", "#", "."}},
    {'!', {"#", "#", "#", ".", "#"}},
    {'-', {"...", "...", "###", "...", "..."}},
    {'+', {"...", ".#.", "###", ".#.", "..."}},
    {'/', {"..#", "..#", ".#.", "#..", "#.."}},
    {'\'', {"#", "#", ".", ".", "."}},
    {'?', {"##.", "..#", ".#.", "...", ".#."}},
    {'(', {".#", "#.", "#.", "#.", ".#"}},
    {')', {"#.", ".#", ".#", ".#", "#."}},
    // Arrows that read as arrows at this size and not as + or a cross: left and right with solid
    // heads and long shafts, up and down with open heads on a shaft their whole height.
    {'{', {"..#....", ".##....", "#######", ".##....", "..#...."}},
    {'}', {"....#..", "....##.", "#######", "....##.", "....#.."}},
    {'^', {"..#..", ".###.", "#.#.#", "..#..", "..#.."}},
    {'~', {"..#..", "..#..", "#.#.#", ".###.", "..#.."}},
    {';', {"..", ".#", "..", ".#", "#."}},
}};

// A glyph's rows as views, whatever its source table.
struct Glyph {
  // Points into one of the constant tables, which last as long as the program, so a Glyph can be
  // copied and returned freely.
  const std::string_view* Rows = nullptr;
  int Height = 0;
  int Width() const { return Rows == nullptr ? 0 : static_cast<int>(Rows[0].size()); }
};

Glyph FindGlyph(char character, FontSize size) {
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  if (size == FontSize::Plane) {
    for (const GlyphSource& glyph : kPlaneGlyphs) {
      if (glyph.Character == wanted) {
        return {glyph.Rows.data(), 7};
      }
    }
    return FindGlyph(character, FontSize::Large);
  }
  if (size == FontSize::Large) {
    for (const GlyphSource& glyph : kLargeGlyphs) {
      if (glyph.Character == wanted) {
        return {glyph.Rows.data(), 7};
      }
    }
    return FindGlyph(' ', size);
  }
  for (const SmallGlyphSource& glyph : kSmallGlyphs) {
    if (glyph.Character == wanted) {
      return {glyph.Rows.data(), 5};
    }
  }
  return FindGlyph(' ', size);
}

// Y counts as a vowel here, so a run of consonants stops at it when a word is searched for a place
// to cut.
bool IsVowel(char character) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  return std::string_view("AEIOUY").find(upper) != std::string_view::npos;
}

// The cast matters: isalpha is undefined for negative values, which a plain char can hold.
bool IsLetter(char character) {
  return std::isalpha(static_cast<unsigned char>(character)) != 0;
}

// The consonants from `start` up to the next vowel; empty when no vowel follows (the end of a
// word cannot begin a part of it).
std::string ConsonantsBefore(const std::string& word, std::size_t start) {
  // Starting on a vowel also gives an empty result, since the run has no length. In SANDSTORM,
  // index 4 gives "ST" and index 3 gives "DST", while index 8, the final M, gives nothing.
  std::size_t end = start;
  while (end < word.size() && IsLetter(word[end]) && !IsVowel(word[end])) {
    ++end;
  }
  if (end == word.size() || !IsLetter(word[end])) {
    return {};
  }
  return word.substr(start, end - start);
}

// Consonants that can open a part of a word: one alone, or a group an English word begins with.
bool OpensAPart(const std::string& consonants) {
  static constexpr std::array<std::string_view, 34> kGroups = {
      "BL", "BR", "CH", "CL", "CR",  "DR",  "FL",  "FR",  "GL",  "GR", "KN", "PH",
      "PL", "PR", "SC", "SH", "SK",  "SL",  "SM",  "SN",  "SP",  "ST", "SW", "TH",
      "TR", "TW", "WH", "WR", "SCR", "SPL", "SPR", "STR", "THR", "SHR"};
  if (consonants.size() == 1) {
    return true;
  }
  const std::string upper = [&consonants] {
    std::string result = consonants;
    for (char& c : result) {
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
  }();
  return std::find(kGroups.begin(), kGroups.end(), upper) != kGroups.end();
}

// A word reads well cut before `keep` where its parts meet: the second part opens with the most
// consonants that can open a part (MEADOW-LANDS, PINE-WOOD, SAND-STORM, not SANDS-TORM).
bool ReadsWellCutAt(const std::string& word, std::size_t keep) {
  // Two characters at least must stay on each side, and the cut must fall between letters, not
  // beside a digit or an existing hyphen.
  if (keep < 2 || word.size() - keep < 2 || !IsLetter(word[keep - 1]) || !IsLetter(word[keep])) {
    return false;
  }
  const std::string opening = ConsonantsBefore(word, keep);
  if (opening.empty() || !OpensAPart(opening)) {
    return false;
  }
  // The cut is refused if moving it one letter left would give the second part a longer valid
  // opening. In SANDSTORM, keep 5 leaves "T", but "ST" is also valid, so it fails. Keep 4 leaves
  // "ST", and "DST" is not valid, so it passes. After a vowel there is no consonant to move
  // across.
  return IsVowel(word[keep - 1]) || !OpensAPart(ConsonantsBefore(word, keep - 1));
}

// Where to cut a word too wide for a line: the longest first part that fits with its hyphen,
// where the word reads well cut if it can be, leaving two letters or more on either side.
std::size_t HyphenationPoint(const std::string& word, FontSize size, int scale, int width) {
  // Starts at 1 so that something is cut off even when no letter fits with its hyphen; the loop in
  // WrapText depends on that to make progress.
  std::size_t anyFit = 1;
  // Zero can stand for "none found" because a good cut keeps at least two characters.
  std::size_t goodFit = 0;
  for (std::size_t keep = 1; keep < word.size(); ++keep) {
    // Each added character widens the text, so once one part is too wide no longer one can fit.
    // With SANDSTORM in large letters at scale 1 and a width of 36, "SANDS-" takes 34 and
    // "SANDST-" takes 40. The longest fit is therefore 5, but the last good cut is 4, and 4 is
    // returned.
    if (TextWidth(word.substr(0, keep) + "-", size, scale) > width) {
      break;
    }
    anyFit = keep;
    if (ReadsWellCutAt(word, keep)) {
      goodFit = keep;
    }
  }
  return goodFit != 0 ? goodFit : anyFit;
}

}  // namespace

// One byte for each pixel, 0 where there is no lettering. StampText only ever sets bytes to 1, so
// several texts can be stamped into one mask and painted together.
Mask BlankMask() {
  return Mask(platform::kImageBytes, 0);
}

int TextHeight(FontSize size, GlyphBlock block) {
  return (size == FontSize::Small ? 5 : 7) * block.Y;
}

int TextHeight(FontSize size, int scale) {
  return TextHeight(size, Scaled(scale));
}

int TextWidth(std::string_view text, FontSize size, GlyphBlock block) {
  int width = 0;
  for (char character : text) {
    width += FindGlyph(character, size).Width() * block.X + block.Gap;
  }
  return text.empty() ? 0 : width - block.Gap;
}

int TextWidth(std::string_view text, FontSize size, int scale) {
  return TextWidth(text, size, Scaled(scale));
}

void StampText(Mask& mask, int x, int y, std::string_view text, FontSize size, GlyphBlock block,
               int slant) {
  const int height = TextHeight(size, block);
  int penX = x;
  for (char character : text) {
    const Glyph glyph = FindGlyph(character, size);
    for (int row = 0; row < glyph.Height; ++row) {
      for (int column = 0; column < glyph.Width(); ++column) {
        if (glyph.Rows[row][static_cast<std::size_t>(column)] != '#') {
          continue;
        }
        for (int dy = 0; dy < block.Y; ++dy) {
          const int py = y + row * block.Y + dy;
          const int lean = slant > 0 ? (height - 1 - (py - y)) / slant : 0;
          for (int dx = 0; dx < block.X; ++dx) {
            const int px = penX + column * block.X + dx + lean;
            if (platform::InsideImage(px, py)) {
              mask[platform::PixelOffset(px, py)] = 1;
            }
          }
        }
      }
    }
    penX += glyph.Width() * block.X + block.Gap;
  }
}

void StampText(Mask& mask, int x, int y, std::string_view text, FontSize size, int scale,
               int slant) {
  StampText(mask, x, y, text, size, Scaled(scale), slant);
}

void PaintLettering(Canvas& canvas, const Mask& mask, const LetteringStyle& style) {
  const auto covered = [&mask](int x, int y) {
    return platform::InsideImage(x, y) && mask[platform::PixelOffset(x, y)] != 0;
  };
  // Whether the letters, grown by a pixel all round when outlined, cover (x, y).
  const auto coveredOutlined = [&](int x, int y) {
    if (style.Outline < 0) {
      return covered(x, y);
    }
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (covered(x + dx, y + dy)) {
          return true;
        }
      }
    }
    return false;
  };
  if (style.Shadow >= 0) {
    for (int y = 0; y < platform::kImageHeight; ++y) {
      for (int x = 0; x < platform::kImageWidth; ++x) {
        if (coveredOutlined(x - style.ShadowOffset, y - style.ShadowOffset)) {
          canvas.Put(x, y, static_cast<std::uint8_t>(style.Shadow));
        }
      }
    }
  }
  if (style.Outline >= 0) {
    for (int y = 0; y < platform::kImageHeight; ++y) {
      for (int x = 0; x < platform::kImageWidth; ++x) {
        if (coveredOutlined(x, y)) {
          canvas.Put(x, y, static_cast<std::uint8_t>(style.Outline));
        }
      }
    }
  }
  for (int y = 0; y < platform::kImageHeight; ++y) {
    for (int x = 0; x < platform::kImageWidth; ++x) {
      if (covered(x, y)) {
        if (const std::uint8_t colour = style.Fill(x, y); colour != 0) {
          canvas.Put(x, y, colour);
        }
      }
    }
  }
}

void DrawText(Canvas& canvas, int x, int y, std::string_view text, FontSize size, GlyphBlock block,
              const LetteringStyle& style, int slant) {
  Mask mask = BlankMask();
  StampText(mask, x, y, text, size, block, slant);
  PaintLettering(canvas, mask, style);
}

void DrawText(Canvas& canvas, int x, int y, std::string_view text, FontSize size, int scale,
              const LetteringStyle& style, int slant) {
  DrawText(canvas, x, y, text, size, Scaled(scale), style, slant);
}

void DrawTextCentred(Canvas& canvas, int centreX, int y, std::string_view text, FontSize size,
                     GlyphBlock block, const LetteringStyle& style, int slant) {
  DrawText(canvas, centreX - TextWidth(text, size, block) / 2, y, text, size, block, style, slant);
}

void DrawTextCentred(Canvas& canvas, int centreX, int y, std::string_view text, FontSize size,
                     int scale, const LetteringStyle& style, int slant) {
  DrawTextCentred(canvas, centreX, y, text, size, Scaled(scale), style, slant);
}

// Fills each line with as many words as fit. Empty text, or text of spaces alone, gives no lines.
std::vector<std::string> WrapText(std::string_view text, FontSize size, int scale, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string word(text.substr(start, end - start));
    // Steps over the space. After the last word this is one past the text's size, which ends the
    // loop.
    start = end + 1;
    // Leading, trailing or repeated spaces produce empty words, which are skipped, so lines never
    // hold more than one space between words.
    if (word.empty()) {
      continue;
    }
    const std::string joined = line.empty() ? word : line + " " + word;
    if (TextWidth(joined, size, scale) <= width) {
      line = joined;
      continue;
    }
    // The finished line must go out before a long word is cut, or the word's first part would
    // appear ahead of it.
    if (!line.empty()) {
      lines.push_back(line);
      line.clear();
    }
    // A word wider than the line is cut with a hyphen, where it reads well if it can be.
    while (TextWidth(word, size, scale) > width && word.size() > 1) {
      // The result lies between 1 and one less than the word's length, so the word gets shorter
      // each time but never empty. A single character wider than the line is kept whole, which
      // ends the loop.
      const std::size_t keep = HyphenationPoint(word, size, scale, width);
      lines.push_back(word.substr(0, keep) + "-");
      word = word.substr(keep);
    }
    // What remains of a cut word opens the next line, and following words may still join it.
    line = word;
  }
  // The last line has no later word to push it out, so it is added here.
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

}  // namespace tools::data::frontend_art
