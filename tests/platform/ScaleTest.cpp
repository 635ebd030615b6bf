// The scaled copies: the shrinking fraction and its carry, exact enlarging, the clips that
// recompute the step, and the rectangle's vertical fixed-point rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/Scale.h"

namespace platform {
namespace {

// A source whose row sy holds the value 100 + column (wrapping), so every pixel tells where it
// came from.
std::unique_ptr<Image> NumberedSource() {
  auto image = std::make_unique<Image>();
  for (int y = 0; y < kImageHeight; ++y) {
    for (int x = 0; x < kImageWidth; ++x) {
      (*image)[PixelOffset(x, y)] = static_cast<std::uint8_t>((x + 3 * y) % 250 + 1);
    }
  }
  return image;
}

int SourceColumnOf(std::uint8_t pixel, int row) {
  return (pixel - 1 - 3 * row + 750) % 250;
}

struct SpanCase {
  const char* Name;
  int S1, S2, X1, X2;
  std::vector<int> Expected;  // source offsets from s1 of destination pixels X1.. (clipped)
  int FirstDrawn;             // the first destination column written
};

TEST(ScaleSpan, StepsBySourceAndDestinationWidths) {
  const std::vector<SpanCase> cases = {
      {"equal widths copy pixel for pixel", 10, 14, 50, 54, {0, 1, 2, 3, 4}, 50},
      {"shrinks six onto four with a half fraction", 10, 15, 50, 53, {0, 1, 3, 4}, 50},
      {"truncated fraction does not carry on the whole pixel",
       10,
       23,
       50,
       55,
       {0, 2, 4, 6, 9, 11},
       50},
      {"enlarges two onto five", 10, 11, 50, 54, {0, 0, 0, 1, 1}, 50},
      {"left clip of twenty pixels", 0, 19, -10, 9, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 0},
  };
  auto source = NumberedSource();
  for (const SpanCase& c : cases) {
    auto target = std::make_unique<Image>();
    ScaleSpan(*source, 7, static_cast<std::int16_t>(c.S1), static_cast<std::int16_t>(c.S2), *target,
              30, static_cast<std::int16_t>(c.X1), static_cast<std::int16_t>(c.X2));
    std::vector<int> got;
    for (int x = 0; x < kImageWidth; ++x) {
      const std::uint8_t pixel = (*target)[PixelOffset(x, 30)];
      if (pixel != 0) {
        got.push_back(SourceColumnOf(pixel, 7) - c.S1);
      }
    }
    EXPECT_EQ(got, c.Expected) << c.Name;
    EXPECT_NE((*target)[PixelOffset(c.FirstDrawn, 30)], 0) << c.Name;
  }
}

TEST(ScaleSpan, EnlargingIsExactForEveryPairOfWidths) {
  auto source = NumberedSource();
  auto target = std::make_unique<Image>();
  for (int sourceWidth = 1; sourceWidth <= 250; ++sourceWidth) {
    for (int destinationWidth = sourceWidth; destinationWidth <= 320; ++destinationWidth) {
      ScaleSpan(*source, 0, 0, static_cast<std::int16_t>(sourceWidth - 1), *target, 0, 0,
                static_cast<std::int16_t>(destinationWidth - 1));
      for (int j = 0; j < destinationWidth; ++j) {
        const int expected = j * sourceWidth / destinationWidth;
        ASSERT_EQ(SourceColumnOf((*target)[PixelOffset(j, 0)], 0), expected)
            << sourceWidth << " onto " << destinationWidth << " at " << j;
      }
    }
  }
}

TEST(ScaleSpan, RightClipRecomputesTheStep) {
  auto source = NumberedSource();
  auto target = std::make_unique<Image>();
  // 100 source pixels onto columns 300..339: 20 columns are cut, so 50 source pixels are dropped
  // and the rest (50) shrink onto the 20 columns left.
  ScaleSpan(*source, 0, 0, 99, *target, 0, 300, 339);
  for (int j = 0; j < 20; ++j) {
    const int column = SourceColumnOf((*target)[PixelOffset(300 + j, 0)], 0);
    const int expected = j * 2 + (j * 32768 >> 16);  // Ws 50 onto Wd 20: q 2, f 32768
    EXPECT_EQ(column, expected) << j;
  }
}

TEST(ScaleSpan, DrawsNothingOffScreen) {
  struct Case {
    int Y, X1, X2;
  };
  const std::vector<Case> cases = {{10, 320, 400}, {10, 500, 600}, {10, -50, -1},
                                   {200, 0, 10},   {-1, 0, 10},    {10, -30000, -20000}};
  auto source = NumberedSource();
  for (const Case& c : cases) {
    auto target = std::make_unique<Image>();
    ScaleSpan(*source, 0, 0, 319, *target, static_cast<std::int16_t>(c.Y),
              static_cast<std::int16_t>(c.X1), static_cast<std::int16_t>(c.X2));
    EXPECT_EQ(std::count(target->begin(), target->end(), 0), static_cast<long>(kImageBytes))
        << c.Y << ": " << c.X1 << ".." << c.X2;
  }
}

TEST(ScaleSpan, WideSpanAcrossBothEdgesFillsTheRow) {
  auto source = NumberedSource();
  auto target = std::make_unique<Image>();
  ScaleSpan(*source, 0, 0, 319, *target, 5, -268, 589);
  for (int x = 0; x < kImageWidth; ++x) {
    EXPECT_NE((*target)[PixelOffset(x, 5)], 0) << x;
  }
  EXPECT_EQ((*target)[PixelOffset(0, 4)], 0);
  EXPECT_EQ((*target)[PixelOffset(0, 6)], 0);
}

TEST(ScaleSpanTransparent, ColourZeroLeavesTheDestination) {
  auto source = std::make_unique<Image>();
  (*source)[PixelOffset(1, 0)] = 9;
  auto target = std::make_unique<Image>();
  target->fill(4);
  // Two source pixels, the first transparent, enlarged onto six: three pixels each.
  ScaleSpanTransparent(*source, 0, 0, 1, *target, 0, 10, 15);
  const std::vector<int> expected = {4, 4, 4, 9, 9, 9};
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ((*target)[PixelOffset(10 + j, 0)], expected[j]) << j;
  }
}

struct RectCase {
  const char* Name;
  int Sh, Dh;
  std::vector<int> SourceRows;
};

TEST(ScaleRect, RowsFollowTheFixedPointFraction) {
  const std::vector<RectCase> cases = {
      {"one row onto four repeats it", 1, 4, {0, 0, 0, 0}},
      {"four rows onto two take rows 0 and 2", 4, 2, {0, 2}},
      {"two rows onto three", 2, 3, {0, 0, 1}},
      // 3 onto 9: the fraction 21845 needs three additions to reach 65535 and never carries
      // there, so the exact row 1 of destination row 3 comes one row late.
      {"truncated fraction enlarges late", 3, 9, {0, 0, 0, 0, 1, 1, 1, 2, 2}},
  };
  auto source = NumberedSource();
  for (const RectCase& c : cases) {
    auto target = std::make_unique<Image>();
    ScaleRect(*source, 0, 20, 4, static_cast<std::uint16_t>(c.Sh), *target, 40, 60, 4,
              static_cast<std::uint16_t>(c.Dh));
    std::vector<int> rows;
    for (int i = 0; i < c.Dh; ++i) {
      const std::uint8_t pixel = (*target)[PixelOffset(40, 60 + i)];
      rows.push_back((pixel - 1 + 250 * 3) % 250 / 3 - 20);
    }
    EXPECT_EQ(rows, c.SourceRows) << c.Name;
  }
}

TEST(ScaleRect, RowsOutsideTheImageAreSkipped) {
  auto source = NumberedSource();
  auto target = std::make_unique<Image>();
  ScaleRect(*source, 0, 0, 10, 10, *target, 0, 200, 10, 10);
  ScaleRect(*source, 0, 0, 10, 10, *target, 0, -30, 10, 10);
  EXPECT_EQ(std::count(target->begin(), target->end(), 0), static_cast<long>(kImageBytes));
  ScaleRect(*source, 0, 0, 10, 10, *target, 0, 195, 10, 10);
  EXPECT_NE((*target)[PixelOffset(0, 199)], 0);
  EXPECT_NE((*target)[PixelOffset(0, 195)], 0);
}

TEST(ScaleRectTransparent, EnlargedTransparentPixelLeavesItsBlock) {
  auto source = std::make_unique<Image>();
  (*source)[PixelOffset(1, 0)] = 9;
  auto target = std::make_unique<Image>();
  target->fill(4);
  ScaleRectTransparent(*source, 0, 0, 2, 1, *target, 10, 10, 6, 3);
  for (int row = 10; row < 13; ++row) {
    for (int j = 0; j < 6; ++j) {
      EXPECT_EQ((*target)[PixelOffset(10 + j, row)], j < 3 ? 4 : 9) << row << "," << j;
    }
  }
}

// The scaled copies written the plain way, a pixel at a time, with the 16-bit accumulators of
// the game's own design: the oracle for the copies' faster row and run handling.
void ReferenceSpan(const Image& source, int sy, int s1, int s2, Image& destination, int y, int x1,
                   int x2, bool transparent) {
  if (y < 0 || y >= kImageHeight || x2 < 0 || sy < 0 || sy >= kImageHeight) {
    return;
  }
  if (x2 > kImageWidth - 1) {
    s2 -= static_cast<int>(static_cast<std::int64_t>(x2 - 319) * (s2 - s1 + 1) / (x2 - x1 + 1));
    x2 = kImageWidth - 1;
  }
  if (x1 < 0) {
    s1 += static_cast<int>(static_cast<std::int64_t>(-x1) * (s2 - s1 + 1) / (x2 - x1 + 1));
    x1 = 0;
  } else if (x1 > kImageWidth - 1) {
    return;
  }
  const int ws = s2 - s1 + 1;
  const int wd = x2 - x1 + 1;
  const auto put = [&](int j, int i) {
    const std::uint8_t pixel = source[PixelOffset(s1 + i, sy)];
    if (!transparent || pixel != 0) {
      destination[PixelOffset(x1 + j, y)] = pixel;
    }
  };
  if (ws > wd) {
    const auto fraction = static_cast<std::uint16_t>(((ws % wd) << 16) / wd);
    std::uint16_t accumulator = 0;
    for (int j = 0, i = 0; j < wd; ++j) {
      put(j, i);
      i += ws / wd + (accumulator + fraction > 0xFFFF ? 1 : 0);
      accumulator = static_cast<std::uint16_t>(accumulator + fraction);
    }
    return;
  }
  auto accumulator = static_cast<std::uint16_t>(65536 - wd);
  for (int i = 0, j = 0; j < wd; ++i) {
    bool carried = false;
    while (!carried && j < wd) {
      put(j++, i);
      carried = accumulator + ws > 0xFFFF;
      accumulator = static_cast<std::uint16_t>(accumulator + ws);
    }
    accumulator = static_cast<std::uint16_t>(accumulator - wd);
  }
}

void ReferenceRect(const Image& source, int sx, int sy, int sw, int sh, Image& destination, int dx,
                   int dy, int dw, int dh, bool transparent) {
  const auto fraction = static_cast<std::uint16_t>(((sh % dh) << 16) / dh);
  std::uint16_t accumulator = 0;
  for (int i = 0, row = sy; i < dh; ++i) {
    ReferenceSpan(source, row, sx, sx + sw - 1, destination, dy + i, dx, dx + dw - 1, transparent);
    row += sh / dh + (accumulator + fraction > 0xFFFF ? 1 : 0);
    accumulator = static_cast<std::uint16_t>(accumulator + fraction);
  }
}

// Rectangles of every shape the race throws at the copies: road rows and pictures enlarged up to
// forty times and shrunk below one pixel, cut at either screen edge, above the top or below the
// bottom, source rows above the sheet's first or past its last; every pixel of the image must
// match the oracle, those beside the rectangle included, and those outside the window of rows
// some are drawn on left alone.
TEST(ScaleRect, MatchesThePlainPixelByPixelCopy) {
  auto source = NumberedSource();
  for (std::size_t i = 0; i < kImageBytes; i += 7) {
    (*source)[i] = 0;  // transparent holes
  }
  std::mt19937 random(20);
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto got = std::make_unique<Image>();
  auto expected = std::make_unique<Image>();
  auto whole = std::make_unique<Image>();
  for (int k = 0; k < 3000; ++k) {
    const int sw = k % 4 == 1 ? pick(1, kImageWidth) : pick(1, 64);
    const int sh = pick(1, 49);
    const int sx = pick(0, kImageWidth - sw);
    const int sy = k % 5 == 3 ? pick(-60, -1) : pick(0, 199);
    const int dw = k % 3 == 0 ? pick(1, 8) : pick(1, 900);
    const int dh = k % 3 == 0 ? pick(1, 8) : pick(1, 400);
    const int dx = pick(-dw - 20, 340);
    const int dy = pick(-dh - 20, 220);
    const bool transparent = k % 2 == 0;
    for (std::size_t p = 0; p < kImageBytes; ++p) {
      (*got)[p] = (*expected)[p] = static_cast<std::uint8_t>(p % 13 + 200);
    }
    // Every other transparent one drawn only on a window of rows, the rest left as they were.
    RowWindow window;
    if (transparent && k % 4 == 2) {
      window.First = pick(0, kImageHeight - 1);
      window.End = pick(window.First + 1, kImageHeight);
    }
    *whole = *expected;
    ReferenceRect(*source, sx, sy, sw, sh, *whole, dx, dy, dw, dh, transparent);
    std::copy(whole->begin() + PixelOffset(0, window.First),
              whole->begin() + PixelOffset(0, window.End),
              expected->begin() + PixelOffset(0, window.First));
    const auto to16 = [](int v) { return static_cast<std::int16_t>(v); };
    const auto toU16 = [](int v) { return static_cast<std::uint16_t>(v); };
    if (transparent) {
      ScaleRectTransparent(*source, to16(sx), to16(sy), toU16(sw), toU16(sh), *got, to16(dx),
                           to16(dy), toU16(dw), toU16(dh), window);
    } else {
      ScaleRect(*source, to16(sx), to16(sy), toU16(sw), toU16(sh), *got, to16(dx), to16(dy),
                toU16(dw), toU16(dh));
    }
    ASSERT_TRUE(*got == *expected)
        << sw << "x" << sh << " at " << sx << "," << sy << " onto " << dw << "x" << dh << " at "
        << dx << "," << dy << (transparent ? " transparent" : "") << " rows " << window.First
        << ".." << window.End - 1;
  }
}

// Transparent rectangles narrower than a sixteen, every width from 1 to 15, enlarged from one
// source pixel, copied, and shrunk up to twenty times: in the open, cut at the left edge, and
// in the image's bottom right corner, where a row's span ends at the image's last pixel; every
// pixel of the image must match the oracle.
TEST(ScaleRectTransparent, NarrowRectanglesMatchThePlainCopy) {
  auto source = NumberedSource();
  for (std::size_t i = 0; i < kImageBytes; i += 5) {
    (*source)[i] = 0;  // transparent holes
  }
  auto got = std::make_unique<Image>();
  auto expected = std::make_unique<Image>();
  struct Place {
    int Dx, Dy;
  };
  for (int width = 1; width <= 15; ++width) {
    for (const int sourceWidth : {1, width, 3 * width + 1, 20 * width}) {
      for (const Place place : {Place{40, 30}, Place{-3, 60}, Place{kImageWidth - width, 192}}) {
        got->fill(7);
        expected->fill(7);
        ReferenceRect(*source, 3, 11, sourceWidth, 9, *expected, place.Dx, place.Dy, width, 8,
                      true);
        ScaleRectTransparent(*source, 3, 11, static_cast<std::uint16_t>(sourceWidth), 9, *got,
                             static_cast<std::int16_t>(place.Dx),
                             static_cast<std::int16_t>(place.Dy), static_cast<std::uint16_t>(width),
                             8);
        ASSERT_TRUE(*got == *expected)
            << sourceWidth << " onto " << width << " at " << place.Dx << "," << place.Dy;
      }
    }
  }
}

// Rows of runs of one colour: a pixel long on row 0, a whole row on row 1, and up to 1 + y % 40
// pixels on the others.
std::unique_ptr<Image> RunsSource(std::mt19937& random) {
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto source = std::make_unique<Image>();
  for (int y = 0; y < kImageHeight; ++y) {
    const int longest = y == 0 ? 1 : y == 1 ? kImageWidth : 1 + y % 40;
    for (int x = 0; x < kImageWidth;) {
      const int length = pick(1, longest);
      const auto colour = static_cast<std::uint8_t>(pick(1, 255));
      for (int end = std::min(x + length, kImageWidth); x < end; ++x) {
        (*source)[PixelOffset(x, y)] = colour;
      }
    }
  }
  return source;
}

// A row's run holding a column, searched for among the first starts of a row of few runs and
// looked up otherwise: the same run as RunOf names for every column, for rows of a run up to a
// few more than are searched, each found over the runs of a busier row before it.
TEST(RowRuns, TheRunHoldingEachColumnIsTheOneRunOfNames) {
  std::array<std::uint8_t, kImageWidth> row{};
  RowRuns runs;
  for (const int count : {1, 2, 3, kRunsSearched - 1, kRunsSearched, kRunsSearched + 1, 40}) {
    for (int x = 0; x < kImageWidth; ++x) {
      row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x);
    }
    FindRowRuns(row.data(), runs);
    // Runs of uneven lengths, the last reaching the row's end.
    for (int x = 0; x < kImageWidth; ++x) {
      row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(
          std::min(count - 1, x * x * count / (kImageWidth * kImageWidth)));
    }
    FindRowRuns(row.data(), runs);
    ASSERT_EQ(runs.Count, count);
    for (int x = 0; x < kImageWidth; ++x) {
      ASSERT_EQ(RunHolding(runs, x), runs.RunOf[static_cast<std::size_t>(x)])
          << "column " << x << " of a row of " << count << " runs";
    }
  }
}

// Rows of runs a pixel to a whole row long, each row's runs found by FindRowRuns, scaled onto
// spans of every width from a pixel to three screens, cut at either edge: the run at a time
// copy must put every pixel where the plain one does, and nothing beside the span; so must a
// copy given no runs at all.
TEST(ScaleSpanByRuns, MatchesThePlainPixelByPixelCopy) {
  std::mt19937 random(7);
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const auto source = RunsSource(random);
  auto got = std::make_unique<Image>();
  auto expected = std::make_unique<Image>();
  RowRuns found;
  const RowRuns none;
  for (int k = 0; k < 20000; ++k) {
    const int sy = k % kImageHeight;
    FindRowRuns(source->data() + PixelOffset(0, sy), found);
    const RowRuns& runs = k % 97 == 0 ? none : found;
    const int s1 = k % 5 == 0 ? 0 : pick(0, 319);
    const int s2 = k % 5 == 0 ? 319 : pick(s1, 319);
    const int width = k % 3 == 0 ? pick(1, 16) : pick(1, 960);
    const int x1 = pick(-width - 10, 330);
    const int x2 = x1 + width - 1;
    got->fill(3);
    expected->fill(3);
    ReferenceSpan(*source, sy, s1, s2, *expected, 9, x1, x2, false);
    const auto to16 = [](int v) { return static_cast<std::int16_t>(v); };
    ScaleSpanByRuns(*source, runs, to16(sy), to16(s1), to16(s2), *got, 9, to16(x1), to16(x2));
    ASSERT_TRUE(*got == *expected) << "row " << sy << " (" << runs.Count << " runs), columns "
                                   << s1 << ".." << s2 << " onto " << x1 << ".." << x2;
  }
}


// The run at a time copy takes its steps from tables: by destination width for a whole row
// shrunk, by source width for a span enlarged. Every width of both, onto the image's left
// edge, against the plain copy, once from rows of runs as long as the run at a time copy takes
// for that width, shifted through every phase so that each column starts a run on some row,
// and once from a row of one-pixel runs, which that width steps a pixel at a time.
TEST(ScaleSpanByRuns, EveryWidthOfTheStepTablesMatchesThePlainCopy) {
  auto source = std::make_unique<Image>();
  auto got = std::make_unique<Image>();
  auto expected = std::make_unique<Image>();
  RowRuns runs;
  constexpr int kRow = 9;
  const auto check = [&](int runLength, int phase, int sourceWidth, int width) {
    for (int x = 0; x < kImageWidth; ++x) {
      (*source)[PixelOffset(x, 0)] =
          static_cast<std::uint8_t>(1 + (x + runLength - phase) / runLength % 250);
    }
    FindRowRuns(source->data(), runs);
    std::fill_n(got->data() + PixelOffset(0, kRow), 2 * kImageWidth, 3);
    std::fill_n(expected->data() + PixelOffset(0, kRow), 2 * kImageWidth, 3);
    ReferenceSpan(*source, 0, 0, sourceWidth - 1, *expected, kRow, 0, width - 1, false);
    ScaleSpanByRuns(*source, runs, 0, 0, static_cast<std::int16_t>(sourceWidth - 1), *got, kRow, 0,
                    static_cast<std::int16_t>(width - 1));
    return std::equal(got->data() + PixelOffset(0, kRow), got->data() + PixelOffset(0, kRow + 2),
                      expected->data() + PixelOffset(0, kRow));
  };
  const auto everyPhase = [&](int sourceWidth, int width) {
    // Few enough runs, at most 320 / length + 2 of them, that the width takes them a run at a
    // time: four pixels a run.
    const int runLength = width > 12 ? (4 * kImageWidth + width - 9) / (width - 8) : kImageWidth;
    for (int phase = 0; phase < runLength; ++phase) {
      ASSERT_TRUE(check(runLength, phase, sourceWidth, width))
          << sourceWidth << " onto " << width << ", runs of " << runLength << " from " << phase;
    }
    ASSERT_TRUE(check(1, 0, sourceWidth, width)) << sourceWidth << " onto " << width;
  };
  for (int width = 1; width <= kImageWidth; ++width) {
    everyPhase(kImageWidth, width);
    everyPhase(width, kImageWidth);
  }
}

// Spans on the image's last rows, ending at or just before its last pixel, where the runs'
// whole-word fills have no room to spill past the span: every pixel must still match the plain
// copy, the pixels just past the span included.
TEST(ScaleSpanByRuns, SpansAtTheImagesEndMatchThePlainCopy) {
  std::mt19937 random(11);
  const auto source = RunsSource(random);
  auto got = std::make_unique<Image>();
  auto expected = std::make_unique<Image>();
  RowRuns runs;
  for (const int y : {197, 198, 199}) {
    for (const int right : {319, 318, 300, 290, 288}) {
      for (const int width : {40, 129, 320}) {
        const int sy = 2 + (y + right + width) % 198;
        FindRowRuns(source->data() + PixelOffset(0, sy), runs);
        got->fill(3);
        expected->fill(3);
        const int x1 = right - width + 1;
        ReferenceSpan(*source, sy, 0, 319, *expected, y, x1, right, false);
        ScaleSpanByRuns(*source, runs, static_cast<std::int16_t>(sy), 0, 319, *got,
                        static_cast<std::int16_t>(y), static_cast<std::int16_t>(x1),
                        static_cast<std::int16_t>(right));
        ASSERT_TRUE(*got == *expected) << "row " << y << " columns " << x1 << ".." << right;
      }
    }
  }
}

}  // namespace
}  // namespace platform
