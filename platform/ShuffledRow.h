// An opaque scaled span laid sixteen destination pixels at a time by the processor's byte
// shuffle, each sixteen's picks worked out as it is laid, in vector lanes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Destination pixels 0..width - 1 from `to` take source pixel (j x step) >> fractionBits from
// `from`: `fractionBits` is 16 for a shrinking span's 16.16 step and 32 for an enlarging one's
// 32.32 step (at most 1). Made for rows that differ in scale from one to the next, like the
// road's, where picks worked out once for many rows would not pay.
//
// Lays the span and returns true when the processor shuffles bytes, the span is 16 to 320
// pixels wide, shrunk by no more than about four, and all it reads lies in the `readable` bytes
// from `from`; otherwise leaves the row alone and returns false. `from` and `to` must not
// overlap.
bool LayShuffledRow(const std::uint8_t* from, std::size_t readable, std::uint64_t step,
                    int fractionBits, int width, std::uint8_t* to);

}  // namespace platform
