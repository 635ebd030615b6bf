// Division by the table of reciprocals.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/FixedPoint.h"

namespace platform {
namespace {

// Both the product and the quotient only grow with the dividend, so agreeing on either side of
// every multiple of the divisor is agreeing on every dividend in the exact range.
TEST(DivideByReciprocal, MatchesThePlainDivisionOverItsWholeRange) {
  for (std::uint32_t d = 1; d <= kReciprocalsUpTo; ++d) {
    for (std::uint32_t multiple = 0; multiple < kReciprocalDividendsBelow; multiple += d) {
      ASSERT_EQ(DivideByReciprocal(multiple, d), multiple / d) << multiple << " / " << d;
      if (multiple > 0) {
        ASSERT_EQ(DivideByReciprocal(multiple - 1, d), (multiple - 1) / d)
            << multiple - 1 << " / " << d;
      }
    }
    const std::uint32_t last = kReciprocalDividendsBelow - 1;
    ASSERT_EQ(DivideByReciprocal(last, d), last / d) << last << " / " << d;
  }
}

}  // namespace
}  // namespace platform
