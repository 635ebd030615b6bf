// The drawing primitives: discs, lines, clipped spans and rectangle copies.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/Draw.h"

namespace platform {
namespace {

using Pixel = std::pair<int, int>;

// Scans the whole image, so a comparison with an expected set catches stray pixels as well as
// absent ones. The colour must differ from the background the test starts with, which is 0 for a
// freshly made image.
std::set<Pixel> PixelsOf(const Image& image, std::uint8_t colour) {
  std::set<Pixel> pixels;
  for (int y = 0; y < kImageHeight; ++y) {
    for (int x = 0; x < kImageWidth; ++x) {
      if (image[PixelOffset(x, y)] == colour) {
        pixels.insert({x, y});
      }
    }
  }
  return pixels;
}

// Both ends are inclusive, and x1 greater than x2 gives an empty set.
std::set<Pixel> Row(int y, int x1, int x2) {
  std::set<Pixel> pixels;
  for (int x = x1; x <= x2; ++x) {
    pixels.insert({x, y});
  }
  return pixels;
}

std::set<Pixel> Union(std::initializer_list<std::set<Pixel>> parts) {
  std::set<Pixel> all;
  for (const auto& part : parts) {
    all.insert(part.begin(), part.end());
  }
  return all;
}

// Expected holds absolute pixels for a disc centred on (50, 20), the centre the loop below passes
// for each case.
struct CircleCase {
  int Radius;
  std::set<Pixel> Expected;
};

// The small radii pin down shapes that are easy to change by accident. Radius 0 still sets one
// pixel, to the right of the centre, radius 1 sets the centre alone, and radius 2 is a single row
// of three. Radius 3 is the first with several rows, 3, 5 and 3 pixels wide.
TEST(FillCircle, SmallRadiiCoverTheirRows) {
  const std::vector<CircleCase> cases = {
      {0, {{51, 20}}},
      {1, {{50, 20}}},
      {2, Row(20, 49, 51)},
      {3, Union({Row(19, 49, 51), Row(20, 48, 52), Row(21, 49, 51)})},
  };
  for (const CircleCase& c : cases) {
    auto image = std::make_unique<Image>();
    FillCircle(*image, 50, 20, static_cast<std::int16_t>(c.Radius), 9);
    EXPECT_EQ(PixelsOf(*image, 9), c.Expected) << "radius " << c.Radius;
  }
}

TEST(FillCircle, LargeDiscHasTheRowsOfItsRadius) {
  auto image = std::make_unique<Image>();
  FillCircle(*image, 160, 100, 22, 5);
  // Rows cy - (r - 2) .. cy + (r - 2), and row cy spans 2r - 1 pixels.
  int top = kImageHeight;
  // The starting values lie outside the image on the opposite sides, so a disc that draws nothing
  // fails both row checks.
  int bottom = -1;
  for (const Pixel& p : PixelsOf(*image, 5)) {
    top = std::min(top, p.second);
    bottom = std::max(bottom, p.second);
  }
  // With r = 22 the disc reaches r - 2 = 20 rows from the centre row 100, hence 80 and 120.
  EXPECT_EQ(top, 80);
  EXPECT_EQ(bottom, 120);
  // Row 100 runs from x = 139 to 181, which is 2 * 22 - 1 = 43 pixels; x = 138 must stay
  // untouched.
  EXPECT_EQ(PixelsOf(*image, 5).count({160 - 21, 100}), 1u);
  EXPECT_EQ(PixelsOf(*image, 5).count({160 + 21, 100}), 1u);
  EXPECT_EQ(PixelsOf(*image, 5).count({160 - 22, 100}), 0u);
}

// The centres are opposite corners of the image, so both discs reach far beyond it. Only the
// corner pixels are checked: clipping must not discard the part that is inside.
TEST(FillCircle, DiscAcrossTheEdgeIsCut) {
  auto image = std::make_unique<Image>();
  FillCircle(*image, 0, 0, 30, 5);
  FillCircle(*image, 319, 199, 30, 5);
  EXPECT_EQ((*image)[PixelOffset(0, 0)], 5);
  EXPECT_EQ((*image)[PixelOffset(319, 199)], 5);
}

struct LineCase {
  int X1, Y1, X2, Y2;
  std::vector<Pixel> Expected;
};

// The first two cases are one line drawn from either end, and they cover different pixels. Halfway
// points round away from the starting end: at x = 1 the exact y is 0.5, which becomes 1 going from
// (0, 0) but 0 going from (4, 2). Swapping the ends to simplify the drawing would therefore change
// the picture. The last case has the same ties with y as the longer axis.
TEST(DrawLine, DrawsBresenhamWithBothEnds) {
  const std::vector<LineCase> cases = {
      {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
      {7, 7, 7, 7, {{7, 7}}},
      {3, 3, 6, 6, {{3, 3}, {4, 4}, {5, 5}, {6, 6}}},
      {10, 0, 10, 3, {{10, 0}, {10, 1}, {10, 2}, {10, 3}}},
      {0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},
  };
  for (const LineCase& c : cases) {
    auto image = std::make_unique<Image>();
    DrawLine(*image, static_cast<std::int16_t>(c.X1), static_cast<std::int16_t>(c.Y1),
             static_cast<std::int16_t>(c.X2), static_cast<std::int16_t>(c.Y2), 7);
    // Comparing sets checks which pixels are covered, not the order in which they were drawn.
    EXPECT_EQ(PixelsOf(*image, 7), std::set<Pixel>(c.Expected.begin(), c.Expected.end()))
        << c.X1 << "," << c.Y1 << " to " << c.X2 << "," << c.Y2;
  }
}

TEST(DrawLine, PixelsOutsideTheImageAreDropped) {
  auto image = std::make_unique<Image>();
  // The line runs through x = -5 to 5, and the five pixels left of the image must not wrap into
  // another row.
  DrawLine(*image, -5, 10, 5, 10, 7);
  EXPECT_EQ(PixelsOf(*image, 7), Row(10, 0, 5));
}

struct SpanCase {
  int Y, X1, X2;
  std::set<Pixel> Expected;
};

// A span needs at least two pixels after clipping, otherwise nothing is drawn. So -5..0 shrinks to
// 0..0 and vanishes, and so does 319..400, while 318..400 keeps 318 and 319. Rows -1 and 200 lie
// just outside the image and draw nothing.
TEST(FillSpan, ClipsAndSkipsNarrowSpans) {
  const std::vector<SpanCase> cases = {
      {10, 5, 5, {}},
      {10, 6, 5, {}},
      {10, -5, 0, {}},
      {10, 318, 400, Row(10, 318, 319)},
      {10, 319, 400, {}},
      {10, 320, 400, {}},
      {10, -10, -2, {}},
      {10, -10, 3, Row(10, 0, 3)},
      {200, 10, 20, {}},
      {-1, 10, 20, {}},
      {199, 10, 11, Row(199, 10, 11)},
      {0, -100, 500, Row(0, 0, 319)},
  };
  for (const SpanCase& c : cases) {
    auto image = std::make_unique<Image>();
    FillSpan(*image, static_cast<std::int16_t>(c.Y), static_cast<std::int16_t>(c.X1),
             static_cast<std::int16_t>(c.X2), 3);
    EXPECT_EQ(PixelsOf(*image, 3), c.Expected) << c.Y << ": " << c.X1 << ".." << c.X2;
  }
}

// Every length a row holds, from every start a word's alignment can take: exactly the run's
// pixels change, whichever of the whole-store, overlapping-word and pixel ways lays them.
TEST(FillPixels, FillsExactlyTheRun) {
  // The furthest run ends at 15 + 320 = 335, well within the 960 bytes, so a store past its end
  // lands in the array and is seen by the check.
  std::array<std::uint8_t, 3 * kImageWidth> row{};
  for (int first = 0; first < 16; ++first) {
    for (int count = 0; count <= kImageWidth; ++count) {
      row.fill(3);
      FillPixels(row.data() + first, count, 9);
      for (int x = 0; x < static_cast<int>(row.size()); ++x) {
        // Every byte is compared, so a count of 0 must leave the whole row at 3.
        ASSERT_EQ(row[static_cast<std::size_t>(x)], x >= first && x < first + count ? 9 : 3)
            << count << " from " << first << " at " << x;
      }
    }
  }
}

TEST(CopyPixels, CopiesExactlyThePart) {
  std::array<std::uint8_t, 3 * kImageWidth> from{};
  for (std::size_t x = 0; x < from.size(); ++x) {
    // Values run from 1 to 251, so no source pixel equals the background 0. The period 251 is odd,
    // so a copy displaced by a word of 2, 4 or 8 bytes does not find the same values again.
    from[x] = static_cast<std::uint8_t>(1 + x % 251);
  }
  std::array<std::uint8_t, 3 * kImageWidth> row{};
  for (int first = 0; first < 16; ++first) {
    for (int count = 0; count <= kImageWidth; ++count) {
      row.fill(0);
      // Source and destination start at the same offset, which is why the check can compare equal
      // indices in both arrays.
      CopyPixels(row.data() + first, from.data() + first, count);
      for (int x = 0; x < static_cast<int>(row.size()); ++x) {
        const auto at = static_cast<std::size_t>(x);
        ASSERT_EQ(row[at], x >= first && x < first + count ? from[at] : 0)
            << count << " from " << first << " at " << x;
      }
    }
  }
}

TEST(CopyRect, CopiesTheInclusiveRectangle) {
  auto source = std::make_unique<Image>();
  auto target = std::make_unique<Image>();
  for (int y = 0; y < kImageHeight; ++y) {
    for (int x = 0; x < kImageWidth; ++x) {
      (*source)[PixelOffset(x, y)] = static_cast<std::uint8_t>(x + y);
    }
  }
  // Columns 10 to 12 and rows 20 to 21 make 3 by 2 pixels, both corners included. The last one, 12
  // + 21 = 33, lands on (102, 51).
  CopyRect(*source, 10, 20, 12, 21, *target, 100, 50);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ((*target)[PixelOffset(100 + x, 50 + y)], 10 + x + 20 + y);
    }
  }
  // The pixels just right of and just below the copy show that it stops at the inclusive corner.
  EXPECT_EQ((*target)[PixelOffset(103, 50)], 0);
  EXPECT_EQ((*target)[PixelOffset(100, 52)], 0);
}

TEST(CopyRect, OverlappingCopyRunsLeftToRight) {
  auto image = std::make_unique<Image>();
  for (int x = 0; x < 4; ++x) {
    (*image)[PixelOffset(x, 0)] = static_cast<std::uint8_t>(x + 1);
  }
  // A copy that buffered the row or ran backwards would leave 1, 1, 2, 3, 4 here instead of all
  // ones.
  CopyRect(*image, 0, 0, 3, 0, *image, 1, 0);
  // Each copied pixel is read after its left neighbour was written: the first one smears.
  for (int x = 0; x < 5; ++x) {
    EXPECT_EQ((*image)[PixelOffset(x, 0)], 1) << x;
  }
}

TEST(CopyRectTransparent, SkipsColourZero) {
  auto source = std::make_unique<Image>();
  auto target = std::make_unique<Image>();
  target->fill(6);
  CopyRectTransparent(*source, 0, 0, 9, 9, *target, 50, 50);
  // The source is still all zero, so the whole target must keep its 6.
  EXPECT_EQ(PixelsOf(*target, 6).size(), kImageBytes);
  (*source)[PixelOffset(2, 3)] = 8;
  CopyRectTransparent(*source, 0, 0, 9, 9, *target, 50, 50);
  EXPECT_EQ(PixelsOf(*target, 8), std::set<Pixel>({{52, 53}}));
}

// Rectangles from one pixel to wider than the screen, in the open and cut at every edge of
// either image, copied transparently between two images: every pixel must be the plain copy's,
// a pixel at a time where both its source and destination lie inside the images.
TEST(CopyRectTransparent, MatchesThePlainPixelByPixelCopy) {
  auto source = std::make_unique<Image>();
  // One pixel in five is transparent, so opaque runs are short and holes fall at changing places
  // within a word.
  for (std::size_t i = 0; i < kImageBytes; ++i) {
    (*source)[i] = i % 5 == 2 ? 0 : static_cast<std::uint8_t>(1 + i % 251);
  }
  auto got = std::make_unique<Image>();
  auto expected = std::make_unique<Image>();
  // The fixed seed repeats the same rectangles on each run with a given standard library; the
  // distribution's mapping may differ between libraries.
  std::mt19937 random(38);
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int k = 0; k < 2000; ++k) {
    const int width = k % 2 == 0 ? pick(1, 70) : pick(1, 400);
    const int height = pick(1, 60);
    const int x1 = pick(-80, 330);
    const int y1 = pick(-70, 210);
    const int dx = pick(-80, 330);
    const int dy = pick(-70, 210);
    got->fill(9);
    expected->fill(9);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (InsideImage(x1 + x, y1 + y) && InsideImage(dx + x, dy + y) &&
            (*source)[PixelOffset(x1 + x, y1 + y)] != 0) {
          (*expected)[PixelOffset(dx + x, dy + y)] = (*source)[PixelOffset(x1 + x, y1 + y)];
        }
      }
    }
    const auto to16 = [](int v) { return static_cast<std::int16_t>(v); };
    // The corners are inclusive, hence the - 1. The largest value, 330 + 400 - 1 = 729, fits in 16
    // bits.
    CopyRectTransparent(*source, to16(x1), to16(y1), to16(x1 + width - 1), to16(y1 + height - 1),
                        *got, to16(dx), to16(dy));
    // Comparing inside ASSERT_TRUE keeps a failure message to the rectangle instead of printing
    // both images.
    ASSERT_TRUE(*got == *expected) << width << "x" << height << " from " << x1 << "," << y1
                                   << " onto " << dx << "," << dy;
  }
}

// The first copy is cut by the target and the second by the source. In both, 320 - 300 = 20
// columns and 200 - 190 = 10 rows remain.
TEST(CopyRect, PartsOutsideEitherImageAreDropped) {
  auto source = std::make_unique<Image>();
  source->fill(4);
  auto target = std::make_unique<Image>();
  CopyRect(*source, 0, 0, 49, 49, *target, 300, 190);
  EXPECT_EQ(PixelsOf(*target, 4).size(), 20u * 10u);
  auto other = std::make_unique<Image>();
  CopyRect(*source, 300, 190, 349, 239, *other, 0, 0);
  EXPECT_EQ(PixelsOf(*other, 4).size(), 20u * 10u);
}

}  // namespace
}  // namespace platform
