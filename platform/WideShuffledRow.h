// An opaque scaled span laid sixty-four destination pixels at a time by the processor's 64-byte
// byte permute, each sixty-four's picks worked out as it is laid, in vector lanes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Whether this processor has the 64-byte byte permute LayWideShuffledRow lays rows with (and
// the plain paths are not in use): where it has, a row of a textured road costs less so than
// filled a run of one colour at a time, so its runs need not be found.
bool WideShufflesRows();

// Destination pixels 0..width - 1 from `to` take source pixel (j x step) >> fractionBits from
// `from`, as LayShuffledRow's: `fractionBits` is 16 for a shrinking span's 16.16 step and 32 for
// an enlarging one's 32.32 step (at most 1). Lays the span and returns true when the processor
// has the permute, the span is 1 to 320 pixels wide, shrunk by no more than about four, and all
// it reads lies in the `readable` bytes from `from`; otherwise leaves the row alone and returns
// false. It writes nothing past the span. `from` and `to` must not overlap.
bool LayWideShuffledRow(const std::uint8_t* from, std::size_t readable, std::uint64_t step,
                        int fractionBits, int width, std::uint8_t* to);

}  // namespace platform
