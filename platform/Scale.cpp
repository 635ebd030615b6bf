// Scaled copies: nearest-pixel stepping of source row segments onto destination row segments.
#include "platform/Scale.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/FixedPoint.h"
#include "platform/ShuffledRow.h"
#include "platform/ShuffledSpan.h"
#include "platform/TransparentRow.h"
#include "platform/WideShuffledRow.h"

namespace platform {

namespace {

// A span's columns once clipped: source columns from `First`, `SourceWidth` of them, onto
// destination columns from `Left`, `Width` of them.
struct ClippedColumns {
  int First = 0;
  int SourceWidth = 0;
  int Left = 0;
  int Width = 0;
};

// The source pixels cut off with `excess` of a span's `destinationWidth` columns, of
// `sourceWidth` source pixels: excess x Ws div Wd in 32 bits. Ws is at most the image's 320
// columns (2^9) and the destination columns of a 16-bit span or a rectangle of 16-bit width from
// a 16-bit column stay below 2^17, so the products stay below 2^26. The excess is less than Wd
// (a span lying wholly off the image is not cut), so for Wd up to kReciprocalsUpTo (600), the
// road's rows from depth 10 on, the product stays below 600 x 320 < 2^18 and divides by Wd's
// reciprocal (DivideByReciprocal) instead.
int CutSourcePixels(int excess, int sourceWidth, int destinationWidth) {
  const std::uint32_t product =
      static_cast<std::uint32_t>(excess) * static_cast<std::uint32_t>(sourceWidth);
  const auto divisor = static_cast<std::uint32_t>(destinationWidth);
  return static_cast<int>(divisor <= kReciprocalsUpTo ? DivideByReciprocal(product, divisor)
                                                      : product / divisor);
}

// Clips source columns s1..s2 onto destination columns x1..x2 to the destination's columns;
// no columns (Width 0) when nothing is left to draw, returned in registers rather than through
// memory the caller reads straight back. Coordinates come in as plain integers so that a
// rectangle's right column may lie beyond the 16-bit range without wrapping round to the wrong
// side. A span the caller got backwards, or a source outside its image, draws nothing. Laid out
// in its callers, since a call costs about as much as the clip of a span that needs no cutting,
// the road's usual row.
[[gnu::always_inline]] inline ClippedColumns ClipColumns(int s1, int s2, int x1, int x2) {
  if (s1 > s2 || x1 > x2 || s1 < 0 || s2 >= kImageWidth || x2 < 0 || x1 > kImageWidth - 1) {
    return {};
  }
  if (x2 > kImageWidth - 1) {
    s2 -= CutSourcePixels(x2 - (kImageWidth - 1), s2 - s1 + 1, x2 - x1 + 1);
    x2 = kImageWidth - 1;
  }
  if (x1 < 0) {
    s1 += CutSourcePixels(-x1, s2 - s1 + 1, x2 - x1 + 1);
    x1 = 0;
  }
  return {s1, s2 - s1 + 1, x1, x2 - x1 + 1};
}

// How far the fill of a road run may store past its end (FillLineRun).
constexpr int kRunSpill = 64;

// A scratch row for one scaled span, with room past its last column for the whole-word stores
// of the scaling below (up to kRunSpill bytes past it).
using ScaledLine = std::array<std::uint8_t, kImageWidth + kRunSpill>;

// Where pixel k of a word stored to memory sits in the word.
constexpr int ByteShift(int k) {
  return std::endian::native == std::endian::little ? 8 * k : 8 * (7 - k);
}

// Eight pixels of a scaled span gathered into a word, destination pixel k of them taking source
// pixel position >> kFractionBits, the position stepping on by `step` a pixel: gathered and
// stored together, since a store a pixel is what costs.
template <int kFractionBits, typename Position>
std::uint64_t GatherWord(const std::uint8_t* from, Position& position, Position step) {
  std::uint64_t word = 0;
  for (int k = 0; k < 8; ++k) {
    word |= std::uint64_t{from[position >> kFractionBits]} << ByteShift(k);
    position += step;
  }
  return word;
}

// Each byte of `over` that is not colour 0 laid onto `under`: a byte's top bit is set in
// ((b & 0x7f) + 0x7f) | b exactly when the byte is not 0, and no sum carries into the next byte.
std::uint64_t OverlayWord(std::uint64_t over, std::uint64_t under) {
  constexpr std::uint64_t kLow = 0x7f7f7f7f7f7f7f7f;
  const std::uint64_t opaque = (((over & kLow) + kLow) | over) & ~kLow;
  const std::uint64_t mask = (opaque >> 7) * 0xff;
  return (over & mask) | (under & ~mask);
}

// A span gathered onto `to`, eight pixels at a store: into a scratch line, or in the transparent
// form straight onto its row, each word overlaid on the row's word, so the pixels are never
// stored to a line and read back (a read of a line just written by narrower stores waits for
// all of them to land). The words stay within the span's `width` pixels.
template <bool kTransparent, int kFractionBits, typename Position>
void GatherOnto(const std::uint8_t* from, Position step, int width, std::uint8_t* to) {
  Position position = 0;
  int j = 0;
  for (; j + 8 <= width; j += 8) {
    std::uint64_t word = GatherWord<kFractionBits>(from, position, step);
    if constexpr (kTransparent) {
      std::uint64_t row = 0;
      std::memcpy(&row, to + j, sizeof row);
      word = OverlayWord(word, row);
    }
    std::memcpy(to + j, &word, sizeof word);
  }
  if (!kTransparent && j < width && width >= 8) {
    // The last pixels as one more word ending at the span's end: storing a pixel twice with
    // its own value changes nothing, and the tail's count, which changes from span to span,
    // would guess wrong.
    Position last = static_cast<Position>(width - 8) * step;
    const std::uint64_t word = GatherWord<kFractionBits>(from, last, step);
    std::memcpy(to + width - 8, &word, sizeof word);
    return;
  }
  for (; j < width; ++j) {
    const std::uint8_t pixel = from[position >> kFractionBits];
    to[j] = !kTransparent || pixel != 0 ? pixel : to[j];
    position += step;
  }
}

// A transparent span narrower than a sixteen, laid a word or two a row: which source pixel each
// of its pixels takes is worked out once for all the rows of a rectangle, and a row is then
// laid with no branch on its pixels (a branch a pixel on colour 0 is one the processor cannot
// foresee) and none on its width but one that goes the same way on every row. From 8 pixels
// wide it is two words, the first from the span's start and the second ending at its end, both
// read off the row before either is stored (read back after, the row would wait for the
// overlapping store to land; laying a pixel twice changes nothing). Narrower, it is one word
// whose pixels past the span are masked to colour 0, so they leave the row as it was, though
// the word reads and writes those 8 bytes of it.
class NarrowSpan {
 public:
  static constexpr int kWidest = 15;

  // Destination pixel j of 0..width - 1 (at most kWidest) takes source pixel
  // (j x step) >> fractionBits.
  NarrowSpan(std::uint64_t step, int fractionBits, int width) : width_(width) {
    const int second = std::max(width - 8, 0);
    for (int k = 0; k < 8; ++k) {
      const auto offset = [&](int j) {
        return static_cast<std::uint16_t>((static_cast<std::uint64_t>(j) * step) >> fractionBits);
      };
      offsets_[static_cast<std::size_t>(k)] = k < width ? offset(k) : 0;
      offsets_[static_cast<std::size_t>(8 + k)] = offset(std::min(second + k, width - 1));
      shown_ |= k < width ? std::uint64_t{0xff} << ByteShift(k) : 0;
    }
  }

  void LayRows(const SpanRows& rows) const {
    ForEachSpanRow(rows, [this](const std::uint8_t* from, std::uint8_t* to) { LayOnto(from, to); });
  }

  // Whether a row laid at `start` of the image has the 8 bytes a word reads and writes.
  bool FitsAt(std::size_t start) const { return start + 8 <= kImageBytes; }

  void LayOnto(const std::uint8_t* from, std::uint8_t* to) const {
    const std::size_t second = static_cast<std::size_t>(std::max(width_ - 8, 0));
    std::uint64_t firstRow = 0;
    std::uint64_t secondRow = 0;
    std::memcpy(&firstRow, to, sizeof firstRow);
    std::memcpy(&secondRow, to + second, sizeof secondRow);
    const std::uint64_t first = OverlayWord(Gathered(from, 0) & shown_, firstRow);
    if (width_ >= 8) {
      const std::uint64_t last = OverlayWord(Gathered(from, 8), secondRow);
      std::memcpy(to, &first, sizeof first);
      std::memcpy(to + second, &last, sizeof last);
    } else {
      std::memcpy(to, &first, sizeof first);
    }
  }

 private:
  std::uint64_t Gathered(const std::uint8_t* from, std::size_t word) const {
    std::uint64_t pixels = 0;
    for (int k = 0; k < 8; ++k) {
      pixels |= std::uint64_t{from[offsets_[word + static_cast<std::size_t>(k)]]} << ByteShift(k);
    }
    return pixels;
  }

  std::array<std::uint16_t, 16> offsets_{};  // of the first word's pixels, then the second's
  std::uint64_t shown_ = 0;                  // the first word's bytes that lie in the span
  int width_;
};

// Shrinking: a whole step q = Ws div Wd and a 16-bit fraction f = (Ws mod Wd) x 65536 div Wd
// whose carry adds one more source pixel, so destination pixel j takes source pixel
// j x q + (j x f) div 65536, which is (j x (q x 65536 + f)) div 65536: one 16.16 step. That
// step q x 65536 + f is (Ws x 65536) div Wd, taken in one division (Ws x 65536 stays below
// 2^32 for any 16-bit width).
constexpr int kShrinkFractionBits = 16;

constexpr std::uint32_t ShrinkStep(int sourceWidth, int destinationWidth) {
  return (static_cast<std::uint32_t>(sourceWidth) << 16) /
         static_cast<std::uint32_t>(destinationWidth);
}

// Enlarging or equal: destination pixel j takes source pixel (j x Ws) div Wd exactly. The step
// Ws / Wd is kept as a 32.32 fraction rounded up; its error stays below 1 / Wd over the whole
// span, which never moves a quotient since every fraction of j x Ws / Wd is a multiple of 1 / Wd
// below 1.
constexpr int kEnlargeFractionBits = 32;

// The step of a span up to 320 columns wide, as every clipped one is, comes without the 64-bit
// division: with 2^32 = Q x Wd + r, Ws x 2^32 / Wd is Ws x Q + Ws x r / Wd, so the step rounded
// up is Ws x Q plus Ws x r / Wd rounded up, a dividend below 320 x 320 + 320 < 2^22 that
// DivideByReciprocal divides exactly.
struct WholeSteps {
  std::uint32_t Quotient = 0;   // Q
  std::uint32_t Remainder = 0;  // r
};

constexpr auto kWholeSteps = [] {
  std::array<WholeSteps, kImageWidth + 1> steps{};
  for (std::size_t width = 1; width < steps.size(); ++width) {
    const std::uint64_t divisor = width;
    steps[width] = {static_cast<std::uint32_t>((std::uint64_t{1} << 32) / divisor),
                    static_cast<std::uint32_t>((std::uint64_t{1} << 32) % divisor)};
  }
  return steps;
}();

std::uint64_t EnlargeStep(int sourceWidth, int destinationWidth) {
  const auto from = static_cast<std::uint32_t>(sourceWidth);
  const auto wide = static_cast<std::uint32_t>(destinationWidth);
  if (wide <= kImageWidth && from <= wide) {
    const WholeSteps& whole = kWholeSteps[wide];
    return std::uint64_t{from} * whole.Quotient +
           DivideByReciprocal(from * whole.Remainder + wide - 1, wide);
  }
  return ((std::uint64_t{from} << 32) + wide - 1) / wide;
}

// Enlarging by less than eight: source pixel i covers destination pixels from
// ceil(i x Wd / Ws) to the next one's start, the same pixels as the enlarging step gives, a run of
// at most eight. Each run is written as one 8-byte store of the pixel repeated, the next run
// overwriting what spills past it, so the work is per source pixel instead of per destination
// pixel; it writes up to 7 bytes past the span, into the line's slack. The start is
// (i x Wd + Ws - 1) div Ws, taken as a product with R = ceil(2^32 / Ws) shifted down by 32: exact
// while the dividend stays below 2^17 (R x Ws exceeds 2^32 by less than Ws < 2^9), and the
// product grows by Wd x R a pixel, so no division and no carried test is left in the loop. R
// comes from the table of reciprocals (kReciprocals).
void EnlargeByRuns(const std::uint8_t* from, int sourceWidth, int destinationWidth,
                   std::uint8_t* line) {
  const std::uint64_t reciprocal = kReciprocals[static_cast<std::size_t>(sourceWidth)];
  const std::uint64_t advance = static_cast<std::uint64_t>(destinationWidth) * reciprocal;
  std::uint64_t start = static_cast<std::uint64_t>(sourceWidth - 1) * reciprocal;
  for (int i = 0; i < sourceWidth; ++i) {
    const std::uint64_t repeated = from[i] * std::uint64_t{0x0101010101010101};
    std::memcpy(line + (start >> 32), &repeated, sizeof repeated);
    start += advance;
  }
}

// How a clipped span is scaled: shrinking or enlarging, by less than eight or more, and its step,
// worked out once (it takes a division) for every row of a rectangle.
class LineScaler {
 public:
  explicit LineScaler(const ClippedColumns& columns)
      : destinationWidth_(columns.Width),
        sourceWidth_(columns.SourceWidth),
        shrinks_(sourceWidth_ > destinationWidth_),
        byRuns_(!shrinks_ && destinationWidth_ < 8 * sourceWidth_),
        step_(shrinks_ ? ShrinkStep(sourceWidth_, destinationWidth_)
                       : EnlargeStep(sourceWidth_, destinationWidth_)) {}

  bool Shrinks() const { return shrinks_; }

  // The step from one destination pixel's source pixel to the next's: 16.16 when shrinking,
  // 32.32 otherwise.
  std::uint64_t Step() const { return step_; }

  // The span from `from` laid straight onto the row at `to`, where not colour 0.
  void ScaleTransparentOnto(const std::uint8_t* from, std::uint8_t* to) const {
    if (shrinks_) {
      GatherOnto<true, kShrinkFractionBits>(from, static_cast<std::uint32_t>(step_),
                                            destinationWidth_, to);
    } else {
      GatherOnto<true, kEnlargeFractionBits>(from, step_, destinationWidth_, to);
    }
  }

  // The span from `from` scaled into `line`, columns from 0.
  void Scale(const std::uint8_t* from, ScaledLine& line) const {
    if (shrinks_) {
      GatherOnto<false, kShrinkFractionBits>(from, static_cast<std::uint32_t>(step_),
                                             destinationWidth_, line.data());
    } else if (byRuns_) {
      EnlargeByRuns(from, sourceWidth_, destinationWidth_, line.data());
    } else {
      GatherOnto<false, kEnlargeFractionBits>(from, step_, destinationWidth_, line.data());
    }
  }

 private:
  int destinationWidth_;
  int sourceWidth_;
  bool shrinks_;
  bool byRuns_;
  std::uint64_t step_;  // 16.16 when shrinking, 32.32 when enlarging
};

// The clipped span scaled into `line`, columns from 0.
void ScaleIntoLine(const std::uint8_t* from, const ClippedColumns& columns, ScaledLine& line) {
  LineScaler(columns).Scale(from, line);
}

// Where the source columns of a scaled span begin on the destination. Destination pixel j takes
// source column (j x Numerator) div Denominator counted from the span's first: a 16.16 step over
// 65536 when shrinking, Ws over Wd when enlarging (as ScaleIntoLine's paths take them). So
// source column a begins at the least j with j x Numerator >= a x Denominator, the quotient
// ceil(a x Denominator / Numerator). Both stay below 2^25, so that quotient is one product with
// the reciprocal m = ceil(2^(26 + l) / Numerator), l = ceil(log2 Numerator), shifted down by
// 26 + l: exact for every dividend below 2^26, since m x Numerator exceeds 2^(26 + l) by less
// than 2^l. The product (a x Denominator + Numerator - 1) x m stays below 2^53, so it is taken
// as a x (Denominator x m) + (Numerator - 1) x m: one multiply a run, no division.
struct PlacementReciprocal {
  std::uint64_t Reciprocal = 0;  // m
  int Shift = 0;                 // 26 + l
};

constexpr PlacementReciprocal PlacementReciprocalOf(std::uint64_t numerator) {
  constexpr int kDividendBits = 26;
  const int shift = kDividendBits + static_cast<int>(std::bit_width(numerator - 1));
  return {((std::uint64_t{1} << shift) + numerator - 1) / numerator, shift};
}

// An enlarging span's numerator is its source width, 1..320, so its reciprocal comes from this
// table instead of a division a span.
constexpr auto kSourceWidthReciprocals = [] {
  std::array<PlacementReciprocal, kImageWidth + 1> reciprocals{};
  for (int width = 1; width <= kImageWidth; ++width) {
    reciprocals[static_cast<std::size_t>(width)] =
        PlacementReciprocalOf(static_cast<std::uint64_t>(width));
  }
  return reciprocals;
}();

// A whole row of 320 source columns shrunk onto Wd of 1..319 columns, the road's row once it is
// narrower than the screen: its 16.16 step and that step's reciprocal by Wd, instead of two
// divisions for the step and one for the reciprocal a row.
struct WholeRowShrink {
  std::uint32_t Step = 0;
  PlacementReciprocal Placement;
};

constexpr auto kWholeRowShrinks = [] {
  std::array<WholeRowShrink, kImageWidth> shrinks{};
  for (int width = 1; width < kImageWidth; ++width) {
    const std::uint32_t step = ShrinkStep(kImageWidth, width);
    shrinks[static_cast<std::size_t>(width)] = {step, PlacementReciprocalOf(step)};
  }
  return shrinks;
}();

// The 16.16 step of a shrinking span, from the table for a whole row.
std::uint32_t ShrinkStepOf(const ClippedColumns& columns) {
  return columns.SourceWidth == kImageWidth
             ? kWholeRowShrinks[static_cast<std::size_t>(columns.Width)].Step
             : ShrinkStep(columns.SourceWidth, columns.Width);
}

class ColumnStarts {
 public:
  // Takes the source columns as columns of the row, from the span's first column `First`: the
  // product for a column c is (c - First) x (Denominator x m) + (Numerator - 1) x m, which is
  // c x (Denominator x m) plus the constant below in wrapping 64-bit arithmetic, exact since the
  // sum itself is never negative and stays below 2^53.
  explicit ColumnStarts(const ClippedColumns& columns) {
    if (columns.SourceWidth <= columns.Width) {
      Place(static_cast<std::uint64_t>(columns.SourceWidth),
            static_cast<std::uint64_t>(columns.Width),
            kSourceWidthReciprocals[static_cast<std::size_t>(columns.SourceWidth)], columns.First);
    } else if (columns.SourceWidth == kImageWidth) {
      const WholeRowShrink& shrink = kWholeRowShrinks[static_cast<std::size_t>(columns.Width)];
      Place(shrink.Step, 65536, shrink.Placement, columns.First);
    } else {
      const std::uint32_t step = ShrinkStep(columns.SourceWidth, columns.Width);
      Place(step, 65536, PlacementReciprocalOf(step), columns.First);
    }
  }

  // The destination column where column `rowColumn` of the source row begins.
  int Of(int rowColumn) const {
    return static_cast<int>((static_cast<std::uint64_t>(rowColumn) * perColumn_ + roundUp_) >>
                            shift_);
  }

 private:
  void Place(std::uint64_t numerator, std::uint64_t denominator, PlacementReciprocal reciprocal,
             int first) {
    shift_ = reciprocal.Shift;
    perColumn_ = denominator * reciprocal.Reciprocal;
    roundUp_ =
        (numerator - 1) * reciprocal.Reciprocal - static_cast<std::uint64_t>(first) * perColumn_;
  }

  std::uint64_t perColumn_ = 0;
  std::uint64_t roundUp_ = 0;
  int shift_ = 0;
};

// Destination pixels from..to - 1 of `line` in one colour. The first kRunSpill (64) are stored
// whatever the run's length, so that runs up to that long, nearly all of an enlarged road row's,
// take no branch: a loop whose count changes from run to run guesses wrong about as often as
// it runs, which costs more than the stores. Longer runs go on sixteen at a store. The stores
// may spill up to kRunSpill bytes past `to` (a run may be empty and start at the span's end),
// into the line's slack or the next runs' pixels, which those runs then cover.

void FillLineRun(std::uint8_t* line, int from, int to, std::uint8_t colour) {
  const std::uint64_t repeated = colour * std::uint64_t{0x0101010101010101};
  for (int k = 0; k < kRunSpill; k += 8) {
    std::memcpy(line + from + k, &repeated, sizeof repeated);
  }
  for (int j = from + kRunSpill; j < to; j += 16) {
    std::memcpy(line + j, &repeated, sizeof repeated);
    std::memcpy(line + j + 8, &repeated, sizeof repeated);
  }
}

// Lays a scaled line onto a destination row: a plain copy, or in the transparent form a choice
// of the line's byte wherever it is not colour 0, which the compiler makes with whole-register
// compares and masks rather than a byte at a time.
template <bool kTransparent>
void LayLine(const std::uint8_t* line, std::uint8_t* to, int width) {
  if constexpr (kTransparent) {
    LayTransparentRow(line, to, width);
  } else {
    std::memcpy(to, line, static_cast<std::size_t>(width));
  }
}

// Source columns s1..s2 of row sy onto columns x1..x2 of row y, clipped to the destination. The
// span is scaled into a scratch line and laid down from there, which gives the same pixels as
// putting each one in place and lets the scaling write whole words.
template <bool kTransparent>
void ScaleSpanImpl(const Image& source, int sy, int s1, int s2, Image& destination, int y, int x1,
                   int x2) {
  const ClippedColumns columns = ClipColumns(s1, s2, x1, x2);
  if (sy < 0 || sy >= kImageHeight || y < 0 || y >= kImageHeight || columns.Width == 0) {
    return;
  }
  ScaledLine line;
  ScaleIntoLine(source.data() + PixelOffset(columns.First, sy), columns, line);
  LayLine<kTransparent>(line.data(), destination.data() + PixelOffset(columns.Left, y),
                        columns.Width);
}

// A run costs about as much to place as this many pixels cost to step: spans narrower than
// that many times the row's runs are stepped a pixel at a time.
constexpr int kPixelsARunCosts = 4;

// The first and last runs of a row (of at least one run) that a clipped span shows. A span
// reaching either end of the row, as the road's rows nearly all do, starts with its first run
// or ends with its last, which the row's count gives without a look in RunOf: its entries for
// a row lie apart from the starts, in lines of the cache a row read once a frame has to fetch.
struct ShownRuns {
  const std::uint16_t* First = nullptr;
  const std::uint16_t* Last = nullptr;
};

ShownRuns RunsShown(const RowRuns& runs, const ClippedColumns& columns) {
  const int last = columns.First + columns.SourceWidth - 1;
  const std::uint16_t* starts = runs.Starts.data();
  return {starts + (columns.First == 0 ? 0 : RunHolding(runs, columns.First)),
          starts + (last == kImageWidth - 1 ? runs.Count - 1 : RunHolding(runs, last))};
}

// Whether a span is laid for less by the byte shuffle (LayShuffledRow) than by filling its runs:
// measured on road rows, a sixteen costs about as much as filling one run for each sixteen of
// the source it reads from, plus one for working out its picks. The game's road texture shows
// about fourteen runs a row and comes out about even; a busier texture goes by the shuffle.
// The parts read, 15 x Ws div Wd div 16, divide by the reciprocal of Wd: 15 x Ws is below 4800
// and a clipped Wd is 1..320, well within DivideByReciprocal's exact range.
bool ShufflesBetter(const ShownRuns& shown, const ClippedColumns& columns) {
  const auto shownRuns = static_cast<int>(shown.Last - shown.First + 1);
  const int sixteens = (columns.Width + 15) / 16;
  const int partsRead =
      static_cast<int>(DivideByReciprocal(static_cast<std::uint32_t>(15 * columns.SourceWidth),
                                          static_cast<std::uint32_t>(columns.Width)) /
                       16) +
      1;
  return shownRuns > sixteens * (partsRead + 1);
}

// The clipped span scaled a run of the source row at a time into `line`, columns from 0; the
// fills may spill up to kRunSpill pixels past the span. Every run but the last ends inside the
// span, so only the last is cut to the span's end; and no run starts past the span's end: the
// start ceil(a x Denominator / Numerator) of a source column a below Ws is below Wd when
// enlarging, since (Ws - 1) x Wd / Ws < Wd, and at most Wd when shrinking, since the step
// floor(Ws x 65536 / Wd) exceeds Ws x 65536 / Wd - 1, so Wd x step > (Ws - 1) x 65536 for any
// Wd up to 65536.
void ScaleRunsIntoLine(const std::uint8_t* row, const ShownRuns& shown,
                       const ClippedColumns& columns, std::uint8_t* line) {
  const ColumnStarts starts(columns);
  const std::uint16_t* run = shown.First;
  const std::uint16_t* lastRun = shown.Last;
  // Held apart from `columns`: the fills store bytes, which could alias it for the compiler.
  const int width = columns.Width;
  int j = 0;
  for (; run != lastRun; ++run) {
    const int next = starts.Of(run[1]);
    FillLineRun(line, j, next, row[*run]);
    j = next;
  }
  FillLineRun(line, j, width, row[*run]);
}

// The runs filled onto `to`: straight onto the destination row, which saves copying a scratch
// line over, or into a line where the row has no room for the spill (or the source is the
// destination, where a spill must not change a pixel still to be read). The pixels the fills
// spill onto past the span are kept aside first and put back after: on the row they are the
// image's, on a line its slack.
void ScaleRunsOnto(const std::uint8_t* row, const ShownRuns& shown, const ClippedColumns& columns,
                   std::uint8_t* to) {
  std::array<std::uint8_t, kRunSpill> beyond{};
  std::memcpy(beyond.data(), to + columns.Width, beyond.size());
  ScaleRunsIntoLine(row, shown, columns, to);
  std::memcpy(to + columns.Width, beyond.data(), beyond.size());
}

// Calls layRow(sourceRow, row) for each destination row of a rectangle of dh rows from dy that
// lies in the image, with the source row from sy (of sh) it shows: a whole step sh div dh and a
// 16-bit fraction, as the spans' columns step, kept together as one 16.16 step (sh x 65536) div
// dh; the position i x step of row i stays below sh x 65536 < 2^32.
std::uint32_t RectRowStep(int sh, int dh) {
  return (static_cast<std::uint32_t>(sh) << 16) / static_cast<std::uint32_t>(dh);
}

template <typename LayRow>
void ForEachRectRow(int sy, int sh, int dy, int dh, RowWindow window, LayRow layRow) {
  const std::uint32_t step = RectRowStep(sh, dh);
  const int first = std::max(0, window.First - dy);
  std::uint32_t position = static_cast<std::uint32_t>(first) * step;
  for (int i = first; i < dh; ++i, position += step) {
    const int row = dy + i;
    if (row >= window.End) {
      return;
    }
    const int sourceRow = sy + static_cast<int>(position >> 16);
    if (row >= 0 && sourceRow >= 0 && sourceRow < kImageHeight) {
      layRow(sourceRow, row);
    }
  }
}

// A transparent rectangle from another image laid straight onto its rows (a row laid straight
// must not change pixels still to be read): every row by the byte shuffle where the span suits
// it, or a word or two a row where it is narrower than a sixteen; else, when the picture is not
// enlarged upwards so each source row is met once, gathered eight pixels a word. False when
// none applies and the rows go through a line.
bool ScaleRectStraightOnto(const Image& source, const ClippedColumns& columns,
                           const LineScaler& scaler, int sy, int sh, Image& destination, int dy,
                           int dh, RowWindow window) {
  const auto from = [&](int sourceRow) { return PixelOffset(columns.First, sourceRow); };
  const auto to = [&](int row) { return destination.data() + PixelOffset(columns.Left, row); };
  const int fractionBits = scaler.Shrinks() ? kShrinkFractionBits : kEnlargeFractionBits;
  // Only rows at the very end of an image miss the span's reach, so their gathering is kept out
  // of line.
  const auto gather = [&](int sourceRow, int row) __attribute__((noinline)) {
    scaler.ScaleTransparentOnto(source.data() + from(sourceRow), to(row));
  };
  // Every row by `span` where `fits` says its source and destination hold what it reads and
  // writes, else gathered: the rows that lie in both images, those that fit laid by the span in
  // one call. Rows further down read and write further along both images, so the rows that do
  // not fit come last, and those past the source's last row after them.
  const auto layRows = [&](const auto& span, auto fits) {
    const std::uint32_t step = RectRowStep(sh, dh);
    const auto sourceRow = [&](int i) {
      return sy + static_cast<int>((static_cast<std::uint32_t>(i) * step) >> 16);
    };
    int first = std::max(0, window.First - dy);
    int end = std::min(dh, window.End - dy);
    while (first < end && sourceRow(first) < 0) {  // rows above the source image
      ++first;
    }
    for (; first < end; --end) {
      const int last = sourceRow(end - 1);
      if (last < kImageHeight && fits(from(last), PixelOffset(columns.Left, dy + end - 1))) {
        break;
      }
      if (last < kImageHeight) {
        gather(last, dy + end - 1);
      }
    }
    if (first < end) {
      const std::uint32_t position = static_cast<std::uint32_t>(first) * step;
      span.LayRows({.From = source.data() + from(sourceRow(first)),
                    .To = to(dy + first),
                    .Position = position & 0xFFFF,
                    .Step = step,
                    .Count = end - first});
    }
  };
  if (ShuffledSpan::Suits(scaler.Step(), fractionBits, columns.Width)) {
    const ShuffledSpan span(scaler.Step(), fractionBits, columns.Width);
    layRows(span, [&](std::size_t sourceStart, std::size_t) {
      return sourceStart + span.SourceReach() <= kImageBytes;
    });
    return true;
  }
  if (NarrowShuffledSpan::Suits(scaler.Step(), fractionBits, columns.Width)) {
    const NarrowShuffledSpan span(scaler.Step(), fractionBits, columns.Width);
    layRows(span, [&](std::size_t sourceStart, std::size_t rowStart) {
      return sourceStart + span.SourceReach() <= kImageBytes &&
             rowStart + NarrowShuffledSpan::kRowReach <= kImageBytes;
    });
    return true;
  }
  if (columns.Width <= NarrowSpan::kWidest) {
    const NarrowSpan span(scaler.Step(), fractionBits, columns.Width);
    layRows(span, [&](std::size_t, std::size_t rowStart) { return span.FitsAt(rowStart); });
    return true;
  }
  if (sh < dh) {
    return false;
  }
  ForEachRectRow(sy, sh, dy, dh, window, [&](int sourceRow, int row) {
    scaler.ScaleTransparentOnto(source.data() + from(sourceRow), to(row));
  });
  return true;
}

// A rectangle is the rows of ScaleSpan with one column stepping and one clip for all of them, so
// the fast paths clip once; the plain one scales each source row it meets once into a line and
// lays that line onto every destination row that repeats the source row (an enlarged picture
// repeats most of its rows).
template <bool kTransparent>
void ScaleRectImpl(const Image& source, int sx, int sy, int sw, int sh, Image& destination, int dx,
                   int dy, int dw, int dh, RowWindow window) {
  if (sw < 1 || sh < 1 || dw < 1 || dh < 1) {
    return;
  }
  const ClippedColumns columns = ClipColumns(sx, sx + sw - 1, dx, dx + dw - 1);
  if (columns.Width == 0) {
    return;
  }
  const LineScaler scaler(columns);
  if (kTransparent && &source != &destination &&
      ScaleRectStraightOnto(source, columns, scaler, sy, sh, destination, dy, dh, window)) {
    return;
  }
  ScaledLine line;
  int lineRow = -1;
  ForEachRectRow(sy, sh, dy, dh, window, [&](int sourceRow, int row) {
    if (sourceRow != lineRow) {
      scaler.Scale(source.data() + PixelOffset(columns.First, sourceRow), line);
      lineRow = sourceRow;
    }
    LayLine<kTransparent>(line.data(), destination.data() + PixelOffset(columns.Left, row),
                          columns.Width);
  });
}

}  // namespace

void ScaleSpan(const Image& source, std::int16_t sy, std::int16_t s1, std::int16_t s2,
               Image& destination, std::int16_t y, std::int16_t x1, std::int16_t x2) {
  ScaleSpanImpl<false>(source, sy, s1, s2, destination, y, x1, x2);
}

int RunHolding(const RowRuns& runs, int column) {
  if (runs.Count > kRunsSearched) {
    return runs.RunOf[static_cast<std::size_t>(column)];
  }
  // The starts at or before the column, counted over all kRunsSearched places whatever the count
  // so that the compiler compares them a vector at a time; the places past the last run hold the
  // row's width, which lies past every column.
  const auto at = static_cast<std::uint16_t>(column);
  std::uint16_t startsUpTo = 0;
  for (std::size_t k = 0; k < kRunsSearched; ++k) {
    startsUpTo = static_cast<std::uint16_t>(startsUpTo + (runs.Starts[k] <= at ? 1 : 0));
  }
  return startsUpTo - 1;
}

void FindRowRuns(const std::uint8_t* row, RowRuns& runs) {
  int count = 0;
  runs.Starts[0] = 0;
  runs.RunOf[0] = 0;
  for (int x = 1; x < kImageWidth; ++x) {
    if (row[x] != row[x - 1]) {
      runs.Starts[++count] = static_cast<std::uint16_t>(x);
    }
    runs.RunOf[static_cast<std::size_t>(x)] = static_cast<std::uint16_t>(count);
  }
  runs.Count = count + 1;
  std::fill(runs.Starts.begin() + runs.Count,
            runs.Starts.begin() + std::max(runs.Count, kRunsSearched - 1) + 1, kImageWidth);
}

namespace {

// ScaleSpanByRuns once its span is clipped, where the wide shuffle does not lay it: by the
// shuffle of sixteens where it pays against the row's runs, by the runs, or a pixel at a time.
// Kept out of line, so that the rows the wide shuffle lays do not pay for setting up its frame.
[[gnu::noinline]] void ScaleClippedSpanByRuns(const Image& source, const RowRuns& runs,
                                              const std::uint8_t* sourceRow,
                                              const ClippedColumns& columns, Image& destination,
                                              int y) {
  const std::size_t spanStart = PixelOffset(columns.Left, y);
  std::uint8_t* to = destination.data() + spanStart;
  const bool another = &source != &destination;
  const bool shrinks = columns.SourceWidth > columns.Width;
  const std::uint8_t* from = sourceRow + columns.First;
  const ShownRuns shown = runs.Count < 1 ? ShownRuns{} : RunsShown(runs, columns);
  if (another && (runs.Count < 1 || ShufflesBetter(shown, columns)) &&
      LayShuffledRow(
          from, static_cast<std::size_t>(source.data() + kImageBytes - from),
          shrinks ? ShrinkStepOf(columns) : EnlargeStep(columns.SourceWidth, columns.Width),
          shrinks ? kShrinkFractionBits : kEnlargeFractionBits, columns.Width, to)) {
    return;
  }
  ScaledLine line;
  if (runs.Count < 1 || runs.Count * kPixelsARunCosts > columns.Width) {
    if (another && shrinks) {
      // A shrinking span stores exactly its own pixels, so it goes straight onto the row.
      GatherOnto<false, kShrinkFractionBits>(from, ShrinkStepOf(columns), columns.Width, to);
      return;
    }
    ScaleIntoLine(from, columns, line);
    LayLine<false>(line.data(), to, columns.Width);
    return;
  }
  // One call for both, so the run loop is laid out in place rather than called.
  const bool ontoRow =
      another && spanStart + static_cast<std::size_t>(columns.Width + kRunSpill) <= kImageBytes;
  ScaleRunsOnto(sourceRow, shown, columns, ontoRow ? to : line.data());
  if (!ontoRow) {
    LayLine<false>(line.data(), to, columns.Width);
  }
}

}  // namespace

void ScaleSpanByRuns(const Image& source, const RowRuns& runs, std::int16_t sy, std::int16_t s1,
                     std::int16_t s2, Image& destination, std::int16_t y, std::int16_t x1,
                     std::int16_t x2) {
  if (sy < 0 || sy >= kImageHeight || y < 0 || y >= kImageHeight) {
    return;
  }
  const ClippedColumns columns = ClipColumns(s1, s2, x1, x2);
  if (columns.Width == 0) {
    return;
  }
  const std::uint8_t* sourceRow = source.data() + PixelOffset(0, sy);
  const std::uint8_t* from = sourceRow + columns.First;
  // The 64-byte shuffle beats the runs whatever their count.
  if (&source != &destination) {
    const bool shrinks = columns.SourceWidth > columns.Width;
    if (LayWideShuffledRow(
            from, static_cast<std::size_t>(source.data() + kImageBytes - from),
            shrinks ? ShrinkStepOf(columns) : EnlargeStep(columns.SourceWidth, columns.Width),
            shrinks ? kShrinkFractionBits : kEnlargeFractionBits, columns.Width,
            destination.data() + PixelOffset(columns.Left, y))) {
      return;
    }
  }
  ScaleClippedSpanByRuns(source, runs, sourceRow, columns, destination, y);
}

void ScaleSpanTransparent(const Image& source, std::int16_t sy, std::int16_t s1, std::int16_t s2,
                          Image& destination, std::int16_t y, std::int16_t x1, std::int16_t x2) {
  ScaleSpanImpl<true>(source, sy, s1, s2, destination, y, x1, x2);
}

void ScaleRect(const Image& source, std::int16_t sx, std::int16_t sy, std::uint16_t sw,
               std::uint16_t sh, Image& destination, std::int16_t dx, std::int16_t dy,
               std::uint16_t dw, std::uint16_t dh) {
  ScaleRectImpl<false>(source, sx, sy, sw, sh, destination, dx, dy, dw, dh, RowWindow{});
}

void ScaleRectTransparent(const Image& source, std::int16_t sx, std::int16_t sy, std::uint16_t sw,
                          std::uint16_t sh, Image& destination, std::int16_t dx, std::int16_t dy,
                          std::uint16_t dw, std::uint16_t dh, RowWindow window) {
  ScaleRectImpl<true>(source, sx, sy, sw, sh, destination, dx, dy, dw, dh, window);
}

}  // namespace platform
