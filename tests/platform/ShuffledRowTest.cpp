// Opaque scaled rows by the byte shuffle: every pixel where the step puts it, for every pair of
// widths the shuffle takes, and nothing touched where it declines.
#include "platform/ShuffledRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "ShuffledWidthPairs.h"
#include "platform/Image.h"

namespace platform {
namespace {

// A source row of distinct neighbours, with room past it for the sixteens the shuffle reads.
std::vector<std::uint8_t> NumberedSource() {
  std::vector<std::uint8_t> source(kImageWidth + 64);
  for (std::size_t i = 0; i < source.size(); ++i) {
    source[i] = static_cast<std::uint8_t>(1 + i % 251);
  }
  return source;
}

// Every pair of widths the shuffle takes, laid between guard pixels that must stay as they
// were.
TEST(ShuffledRow, EveryWidthPairPutsEachPixelWhereItsStepDoes) {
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
    if (!LayShuffledRow(source.data(), source.size(), step, fractionBits, width,
                        row.data() + kGuard)) {
      return testing::AssertionFailure() << "declined " << sourceWidth << " onto " << width;
    }
    if (row != expected) {
      return testing::AssertionFailure() << sourceWidth << " onto " << width;
    }
    return testing::AssertionSuccess();
  };
  if (!LayShuffledRow(source.data(), source.size(), std::uint64_t{1} << 32, 32, 16, row.data())) {
    GTEST_SKIP() << "this processor has no byte shuffle";
  }
  ASSERT_TRUE(EveryShuffledWidthPair(check));
}

// Spans the shuffle does not take come back false with the row untouched: too narrow or too
// wide, shrunk by more than four sixteens can hold, an enlarging step above 1, another fraction,
// and a span whose last sixteens would read past what is readable.
TEST(ShuffledRow, DeclinesWhatItCannotLayAndLeavesTheRowAlone) {
  const std::vector<std::uint8_t> source = NumberedSource();
  std::array<std::uint8_t, 2 * kImageWidth> row{};
  row.fill(3);
  const std::array<std::uint8_t, 2 * kImageWidth> before = row;
  constexpr std::uint64_t kOne32 = std::uint64_t{1} << 32;
  struct Case {
    const char* What;
    std::size_t Readable;
    std::uint64_t Step;
    int FractionBits;
    int Width;
  };
  const std::size_t all = source.size();
  for (const Case& c :
       {Case{"15 wide", all, kOne32, 32, 15}, Case{"321 wide", all, kOne32 / 2, 32, 321},
        Case{"shrunk by five", all, 5 << 16, 16, 64},
        Case{"enlarging step above 1", all, kOne32 + 1, 32, 64},
        Case{"8.8 step", all, 1 << 8, 8, 64}, Case{"reads past the end", 319, kOne32, 32, 320}}) {
    EXPECT_FALSE(
        LayShuffledRow(source.data(), c.Readable, c.Step, c.FractionBits, c.Width, row.data()))
        << c.What;
    EXPECT_EQ(row, before) << c.What;
  }
}

}  // namespace
}  // namespace platform
