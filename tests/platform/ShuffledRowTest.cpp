// Opaque scaled rows by the byte shuffle: every pixel where the step puts it, for every pair of
// widths the shuffle takes, and nothing touched where it declines.
#include "platform/ShuffledRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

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

// Destination widths 16..320, each enlarged from every narrower or equal source width (pixel j
// takes (j x Ws) div Wd, the step being Ws / Wd rounded up in 32.32) and shrunk from every
// wider one up to four times as wide (the 16.16 step's pixel j takes (j x step) >> 16); both
// laid between guard pixels that must stay as they were.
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
  for (int width = 16; width <= kImageWidth; ++width) {
    const auto wide = static_cast<std::uint64_t>(width);
    for (int sourceWidth = 1; sourceWidth <= width; ++sourceWidth) {
      const auto narrow = static_cast<std::uint64_t>(sourceWidth);
      const std::uint64_t step = ((narrow << 32) + wide - 1) / wide;
      ASSERT_TRUE(check(sourceWidth, width, step, 32, [&](int j) {
        return static_cast<std::size_t>(static_cast<std::uint64_t>(j) * narrow / wide);
      }));
    }
    for (int sourceWidth = width + 1; sourceWidth <= std::min(kImageWidth, 4 * width - 4);
         ++sourceWidth) {
      const auto broad = static_cast<std::uint64_t>(sourceWidth);
      const std::uint64_t step = ((broad / wide) << 16) + ((broad % wide) << 16) / wide;
      ASSERT_TRUE(check(sourceWidth, width, step, 16, [&](int j) {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(j) * step) >> 16);
      }));
    }
  }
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
