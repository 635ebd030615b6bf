// Opaque scaled rows by the byte shuffle, sixteen pixels or sixty-four at a time: every pixel
// where the step puts it, for every pair of widths the shuffle takes, and nothing touched where
// it declines.
#include "platform/ShuffledRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "ShuffledWidthPairs.h"
#include "platform/Image.h"
#include "platform/WideShuffledRow.h"

namespace platform {
namespace {

// A source row of distinct neighbours, with room past it for the sixty-fours the shuffles read.
std::vector<std::uint8_t> NumberedSource() {
  std::vector<std::uint8_t> source(kImageWidth + 256);
  for (std::size_t i = 0; i < source.size(); ++i) {
    source[i] = static_cast<std::uint8_t>(1 + i % 251);
  }
  return source;
}

using LayRow = bool (*)(const std::uint8_t*, std::size_t, std::uint64_t, int, int, std::uint8_t*);

// Each pair of widths checked by `lay`, laid between guard pixels that must stay as they were.
template <typename EveryPair>
void CheckEveryWidthPair(LayRow lay, EveryPair everyPair) {
  const std::vector<std::uint8_t> source = NumberedSource();
  std::array<std::uint8_t, kImageWidth + 32> row{};
  std::array<std::uint8_t, kImageWidth + 32> expected{};
  constexpr std::size_t kGuard = 16;
  const auto check = [&](int sourceWidth, int width, std::uint64_t step, int fractionBits,
                         auto pick) {
    row.fill(3);
    expected.fill(3);
    for (int j = 0; j < width; ++j) {
      expected[kGuard + static_cast<std::size_t>(j)] = source[pick(j)];
    }
    if (!lay(source.data(), source.size(), step, fractionBits, width, row.data() + kGuard)) {
      return testing::AssertionFailure() << "declined " << sourceWidth << " onto " << width;
    }
    if (row != expected) {
      return testing::AssertionFailure() << sourceWidth << " onto " << width;
    }
    return testing::AssertionSuccess();
  };
  if (!lay(source.data(), source.size(), std::uint64_t{1} << 32, 32, 16, row.data())) {
    GTEST_SKIP() << "this processor has no such byte shuffle";
  }
  ASSERT_TRUE(everyPair(check));
}

TEST(ShuffledRow, EveryWidthPairPutsEachPixelWhereItsStepDoes) {
  CheckEveryWidthPair(LayShuffledRow, [](auto check) { return EveryShuffledWidthPair(check); });
}

// The sixty-four at a time shuffle also takes spans narrower than one, cut by a masked store,
// and from 20 pixels wide spans shrunk from any source width, a span shrunk by more than four
// laid fewer pixels at a time.
TEST(WideShuffledRow, EveryWidthPairPutsEachPixelWhereItsStepDoes) {
  CheckEveryWidthPair(LayWideShuffledRow, [](auto check) {
    return EveryWidthPair(
        1, kImageWidth,
        [](int width) { return width >= 20 ? kImageWidth : std::max(4 * width - 4, 1); }, check);
  });
}

// Spans the shuffles do not take come back false with the row untouched: too narrow or too
// wide, shrunk by more than four sixteens (or, sixteen pixels at a time, sixty-fours) can hold, an
// enlarging step above 1, another fraction, and a span whose last sixteens would read past what is
// readable.
TEST(ShuffledRow, DeclinesWhatItCannotLayAndLeavesTheRowAlone) {
  const std::vector<std::uint8_t> source = NumberedSource();
  std::array<std::uint8_t, 2 * kImageWidth> row{};
  row.fill(3);
  const std::array<std::uint8_t, 2 * kImageWidth> before = row;
  constexpr std::uint64_t kOne32 = std::uint64_t{1} << 32;
  struct Case {
    const char* What;
    LayRow Lay;
    std::size_t Readable;
    std::uint64_t Step;
    int FractionBits;
    int Width;
  };
  const std::size_t all = source.size();
  for (const Case& c : {
           Case{"15 wide", LayShuffledRow, all, kOne32, 32, 15},
           Case{"321 wide", LayShuffledRow, all, kOne32 / 2, 32, 321},
           Case{"shrunk by five", LayShuffledRow, all, 5 << 16, 16, 64},
           Case{"enlarging step above 1", LayShuffledRow, all, kOne32 + 1, 32, 64},
           Case{"8.8 step", LayShuffledRow, all, 1 << 8, 8, 64},
           Case{"reads past the end", LayShuffledRow, 319, kOne32, 32, 320},
           Case{"wide: none wide", LayWideShuffledRow, all, kOne32, 32, 0},
           Case{"wide: 321 wide", LayWideShuffledRow, all, kOne32 / 2, 32, 321},
           Case{"wide: 18 wide shrunk by eighteen", LayWideShuffledRow, all, 18 << 16, 16, 18},
           Case{"wide: 3 wide shrunk by 130", LayWideShuffledRow, all, 130 << 16, 16, 3},
           Case{"wide: enlarging step above 1", LayWideShuffledRow, all, kOne32 + 1, 32, 64},
           Case{"wide: 8.8 step", LayWideShuffledRow, all, 1 << 8, 8, 64},
           Case{"wide: reads past the end", LayWideShuffledRow, 319, kOne32, 32, 320},
       }) {
    EXPECT_FALSE(c.Lay(source.data(), c.Readable, c.Step, c.FractionBits, c.Width, row.data()))
        << c.What;
    EXPECT_EQ(row, before) << c.What;
  }
}

}  // namespace
}  // namespace platform
