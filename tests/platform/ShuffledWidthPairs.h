// Every pair of widths the byte shuffle takes, with the steps the scaled copies give them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/Image.h"

namespace platform {

// Calls check(sourceWidth, width, step, fractionBits, pick) for one pair of widths with the step
// the scaled copies give it: enlarged or copied (pixel j takes (j x Ws) div Wd, the step being
// Ws / Wd rounded up in 32.32) or shrunk (the 16.16 step's pixel j takes (j x step) >> 16);
// pick(j) is the source pixel that destination pixel j takes.
template <typename Check>
testing::AssertionResult CheckWidthPair(int sourceWidth, int width, Check check) {
  const auto wide = static_cast<std::uint64_t>(width);
  const auto from = static_cast<std::uint64_t>(sourceWidth);
  if (sourceWidth <= width) {
    const std::uint64_t step = ((from << 32) + wide - 1) / wide;
    return check(sourceWidth, width, step, 32, [&](int j) {
      return static_cast<std::size_t>(static_cast<std::uint64_t>(j) * from / wide);
    });
  }
  const std::uint64_t step = ((from / wide) << 16) + ((from % wide) << 16) / wide;
  return check(sourceWidth, width, step, 16, [&](int j) {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(j) * step) >> 16);
  });
}

// Every destination width from `narrowest` to `widest`, each from every source width from one
// pixel to widestSource(width). Stops at the first failure check returns, and returns it.
template <typename WidestSource, typename Check>
testing::AssertionResult EveryWidthPair(int narrowest, int widest, WidestSource widestSource,
                                        Check check) {
  for (int width = narrowest; width <= widest; ++width) {
    for (int sourceWidth = 1; sourceWidth <= widestSource(width); ++sourceWidth) {
      testing::AssertionResult result = CheckWidthPair(sourceWidth, width, check);
      if (!result) {
        return result;
      }
    }
  }
  return testing::AssertionSuccess();
}

// Destination widths 16..320, each enlarged from every narrower or equal source width and
// shrunk from every wider one up to four times as wide, less four.
template <typename Check>
testing::AssertionResult EveryShuffledWidthPair(Check check) {
  return EveryWidthPair(
      16, kImageWidth, [](int width) { return std::min(kImageWidth, 4 * width - 4); }, check);
}

// Destination widths 1..15, each from every source width up to four sixteens.
template <typename Check>
testing::AssertionResult EveryNarrowWidthPair(Check check) {
  return EveryWidthPair(
      1, 15, [](int) { return 64; }, check);
}

}  // namespace platform
