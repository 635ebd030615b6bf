// Transparent scaled spans by the byte shuffle, their picks worked out once: every pixel where
// the step puts it and colour 0 leaving the row's pixel, for every pair of widths the shuffle
// takes, with nothing touched beside the span.
#include "platform/ShuffledSpan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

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

// Destination widths 16..320, each enlarged from every narrower or equal source width (pixel j
// takes (j x Ws) div Wd, the step being Ws / Wd rounded up in 32.32) and shrunk from every
// wider one the shuffle takes (the 16.16 step's pixel j takes (j x step) >> 16), laid twice
// over a row between guard pixels that must stay as they were.
TEST(ShuffledSpan, EveryWidthPairPutsEachPixelWhereItsStepDoes) {
  const std::vector<std::uint8_t> source = HoledSource();
  std::array<std::uint8_t, kImageWidth + 64> row{};
  std::array<std::uint8_t, kImageWidth + 64> expected{};
  constexpr std::size_t kGuard = 32;
  const auto check = [&](int sourceWidth, int width, std::uint64_t step, int fractionBits,
                         auto pick) {
    if (!ShuffledSpan::Suits(step, fractionBits, width)) {
      return testing::AssertionFailure() << "declined " << sourceWidth << " onto " << width;
    }
    const ShuffledSpan span(step, fractionBits, width);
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
  if (!ShuffledSpan::Suits(std::uint64_t{1} << 32, 32, 16)) {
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

}  // namespace
}  // namespace platform
