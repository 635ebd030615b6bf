// Every pair of widths the byte shuffle takes, with the steps the scaled copies give them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/Image.h"

namespace platform {

// Calls check(sourceWidth, width, step, fractionBits, pick) for destination widths 16..320,
// each enlarged from every narrower or equal source width (pixel j takes (j x Ws) div Wd, the
// step being Ws / Wd rounded up in 32.32) and shrunk from every wider one up to four times as
// wide (the 16.16 step's pixel j takes (j x step) >> 16); pick(j) is the source pixel that
// destination pixel j takes. Stops at the first failure check returns, and returns it.
template <typename Check>
testing::AssertionResult EveryShuffledWidthPair(Check check) {
  for (int width = 16; width <= kImageWidth; ++width) {
    const auto wide = static_cast<std::uint64_t>(width);
    for (int sourceWidth = 1; sourceWidth <= width; ++sourceWidth) {
      const auto narrow = static_cast<std::uint64_t>(sourceWidth);
      const std::uint64_t step = ((narrow << 32) + wide - 1) / wide;
      testing::AssertionResult result = check(sourceWidth, width, step, 32, [&](int j) {
        return static_cast<std::size_t>(static_cast<std::uint64_t>(j) * narrow / wide);
      });
      if (!result) {
        return result;
      }
    }
    for (int sourceWidth = width + 1; sourceWidth <= std::min(kImageWidth, 4 * width - 4);
         ++sourceWidth) {
      const auto broad = static_cast<std::uint64_t>(sourceWidth);
      const std::uint64_t step = ((broad / wide) << 16) + ((broad % wide) << 16) / wide;
      testing::AssertionResult result = check(sourceWidth, width, step, 16, [&](int j) {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(j) * step) >> 16);
      });
      if (!result) {
        return result;
      }
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace platform
