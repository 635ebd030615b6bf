// Transparent scaled spans by the byte shuffle, their picks worked out once: every pixel where
// the step puts it and colour 0 leaving the row's pixel, for every pair of widths the shuffle
// takes, with nothing touched beside the span.
#include "platform/ShuffledSpan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "ShuffledWidthPairs.h"
#include "platform/Image.h"

namespace platform {
namespace {

// A source row of distinct neighbours with a transparent hole every seventh pixel, and room
// past it for the sixteens the shuffle reads.
std::vector<std::uint8_t> HoledSource() {
  std::vector<std::uint8_t> source(kImageWidth + 64);
  for (std::size_t i = 0; i < source.size(); ++i) {
    source[i] = i % 7 == 3 ? 0 : static_cast<std::uint8_t>(1 + i % 251);
  }
  return source;
}

// A check of one pair of widths for a span of type Span: laid twice over a row between guard
// pixels that must stay as they were.
template <typename Span>
auto LaysEachPixelWhereItsStepDoes(const std::vector<std::uint8_t>& source) {
  constexpr std::size_t kGuard = 32;
  return [&source, row = std::array<std::uint8_t, kImageWidth + 64>{},
          expected = std::array<std::uint8_t, kImageWidth + 64>{}](
             int sourceWidth, int width, std::uint64_t step, int fractionBits, auto pick) mutable {
    if (!Span::Suits(step, fractionBits, width)) {
      return testing::AssertionFailure() << "declined " << sourceWidth << " onto " << width;
    }
    const Span span(step, fractionBits, width);
    if (span.SourceReach() > source.size()) {
      return testing::AssertionFailure()
             << "reads past the source " << sourceWidth << " onto " << width;
    }
    row.fill(3);
    expected.fill(3);
    for (int j = 0; j < width; ++j) {
      const std::uint8_t pixel = source[pick(j)];
      expected[kGuard + static_cast<std::size_t>(j)] = pixel != 0 ? pixel : 3;
    }
    span.LayOnto(source.data(), row.data() + kGuard);
    span.LayOnto(source.data(), row.data() + kGuard);
    if (row != expected) {
      return testing::AssertionFailure() << sourceWidth << " onto " << width;
    }
    return testing::AssertionSuccess();
  };
}

// Every pair of widths the shuffle takes, 16 pixels wide and more; and every narrower span from
// up to four sixteens of the source, where the processor shuffles pairs of sixteens.
TEST(ShuffledSpan, EveryWidthPairPutsEachPixelWhereItsStepDoes) {
  const std::vector<std::uint8_t> source = HoledSource();
  if (!ShuffledSpan::Suits(std::uint64_t{1} << 32, 32, 16)) {
    GTEST_SKIP() << "this processor has no byte shuffle";
  }
  ASSERT_TRUE(EveryShuffledWidthPair(LaysEachPixelWhereItsStepDoes<ShuffledSpan>(source)));
  if (NarrowShuffledSpan::Suits(std::uint64_t{1} << 32, 32, 1)) {
    ASSERT_TRUE(EveryNarrowWidthPair(LaysEachPixelWhereItsStepDoes<NarrowShuffledSpan>(source)));
  }
}

}  // namespace
}  // namespace platform
