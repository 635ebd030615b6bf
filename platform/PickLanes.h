// The picks of sixteen destination pixels of a scaled span, worked out at once in 32-bit vector
// lanes: which of the source pixels from its first each takes. x86-64 only.
#pragma once

#if defined(__x86_64__)

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace platform {

// Destination pixel j0 + k of the sixteen from j0 takes source pixel s0 + ((f + k x b) >>
// LaneShift), where s0 and the fraction of j0 x step come from the full-width position and f
// and b are that fraction and the step with their lowest `Drop` bits rounded up, so that the
// sixteen lane sums fit in 32 bits.
//
// A 16.16 step drops nothing, so the lanes give exactly the pixels of stepping the position.
// A 32.32 step (enlarging, at most 1) keeps 24 bits: each lane then exceeds the position's own
// fraction, dropped by 8 bits, by less than 16, which never carries into the next pixel. That
// fraction is, by the enlarging step's rounding, less than 320 above the exact
// (j0 + k) x Ws / Wd's fraction times 2^32, itself a multiple of 2^32 / Wd below 2^32, so it
// stays at least 2^32 / 320 - 320 below the carry, far more than 16 x 2^8.
struct Lanes {
  int FractionBits = 0;
  int Drop = 0;
  int LaneShift = 0;
};

constexpr Lanes LanesFor(int fractionBits) {
  return fractionBits == 16 ? Lanes{16, 0, 16} : Lanes{32, 8, 24};
}

inline std::uint64_t RoundedUp(std::uint64_t value, int drop) {
  return (value + (std::uint64_t{1} << drop) - 1) >> drop;
}

// The sixteens' picks for one step: the step's multiples 0..15 x b held in four registers.
class PickLanes {
 public:
  PickLanes(std::uint64_t step, int fractionBits)
      : step_(step),
        lanes_(LanesFor(fractionBits)),
        fractionMask_((std::uint64_t{1} << fractionBits) - 1) {
    const auto b = static_cast<std::int32_t>(RoundedUp(step, lanes_.Drop));
    firstFour_ = _mm_setr_epi32(0, b, 2 * b, 3 * b);
    four_ = _mm_set1_epi32(4 * b);
    laneShift_ = _mm_cvtsi32_si128(lanes_.LaneShift);
  }

  const Lanes& Of() const { return lanes_; }

  // The first source pixel of the sixteen from destination pixel `start`.
  std::size_t FirstOf(int start) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(start) * step_) >>
                                    lanes_.FractionBits);
  }

  // The sixteen picks from destination pixel `start`, counted from its first source pixel:
  // 0..63 for a step that reaches over at most four sixteens of the source.
  __m128i PicksFrom(int start) const {
    const std::uint64_t position = static_cast<std::uint64_t>(start) * step_;
    const __m128i sums0 = _mm_add_epi32(
        _mm_set1_epi32(static_cast<std::int32_t>(RoundedUp(position & fractionMask_, lanes_.Drop))),
        firstFour_);
    const __m128i sums1 = _mm_add_epi32(sums0, four_);
    const __m128i sums2 = _mm_add_epi32(sums1, four_);
    const __m128i sums3 = _mm_add_epi32(sums2, four_);
    return _mm_packus_epi16(
        _mm_packs_epi32(_mm_srl_epi32(sums0, laneShift_), _mm_srl_epi32(sums1, laneShift_)),
        _mm_packs_epi32(_mm_srl_epi32(sums2, laneShift_), _mm_srl_epi32(sums3, laneShift_)));
  }

 private:
  std::uint64_t step_;
  Lanes lanes_;
  std::uint64_t fractionMask_;
  __m128i firstFour_;  // 0, b, 2 b, 3 b
  __m128i four_;       // 4 b in every lane
  __m128i laneShift_;  // LaneShift, as a shift count
};

// The picks of `picks` that fall in part p, the source's sixteen from 16 p: each minus 16 p where
// that is 0..15, and with its top bit set (taking nothing) where not.
inline __m128i PicksInPart(__m128i picks, int part) {
  const __m128i inPart = _mm_sub_epi8(picks, _mm_set1_epi8(static_cast<char>(16 * part)));
  return _mm_or_si128(inPart, _mm_cmpgt_epi8(inPart, _mm_set1_epi8(15)));
}

// Calls lay with the count of parts, 1 to 4, as a constant, so that each lay's loop over its
// parts is laid out in full.
template <typename Lay>
void WithParts(int parts, Lay lay) {
  switch (parts) {
    case 1:
      lay(std::integral_constant<int, 1>{});
      break;
    case 2:
      lay(std::integral_constant<int, 2>{});
      break;
    case 3:
      lay(std::integral_constant<int, 3>{});
      break;
    default:
      lay(std::integral_constant<int, 4>{});
      break;
  }
}

}  // namespace platform

#endif
