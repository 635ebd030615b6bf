// Eight steps of a road walk at once, in the 32-bit and 16-bit lanes of AVX2 registers: their
// bends summed, their rows projected, and the lanes picked out that stand, so that the walks
// take only those one by one and pass over the bare ones, where nothing is recorded and nothing
// drawn, by the sums. Only on x86-64.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "render/Projection.h"
#include "resources/Buffers.h"
#include "sim/TrackStep.h"
#include "state/RenderFields.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace render {

// True when the walks take their steps eight at a time in lanes: on an x86-64 processor with
// AVX2 (looked for once), unless the plain paths are asked for (platform::UsePlainPaths).
bool WalkLanesInUse();

#if defined(__x86_64__)

inline constexpr int kLaneSteps = 8;

// The reciprocals of ProjectAt in 32 bits, for the depths 2..600 the lanes project (depth 1's,
// 2^32, needs 33 bits; no walk projects it in lanes).
inline constexpr auto kLaneReciprocals = [] {
  std::array<std::uint32_t, kFarthestDepth + 1> reciprocals{};
  for (std::size_t depth = 2; depth < reciprocals.size(); ++depth) {
    reciprocals[depth] = static_cast<std::uint32_t>(kDepthReciprocals[depth]);
  }
  return reciprocals;
}();

// The bends of eight steps, summed from the first step to each: 16-bit lane k of Once's low and
// high half is the sum of the turn and rise steps of steps 1..k+1, and lane k of Twice's halves
// the sum of those sums. From them the walk's four values after any of the eight steps follow
// without the steps between: after k steps the turn rate has moved on by 4096 x the turn sum
// of k steps, and the lateral position by k x the turn rate before the first step plus 4096 x
// the sum of sums; the rise rate and height alike. The sums are exact in 16 bits (eight steps
// of -128..127 sum within +-1024, their sums within +-4608), and the walk's values wrap modulo
// 2^32 at every step, so adding the sums wraps to the same.
struct BendSums {
  __m256i Once;
  __m256i Twice;
};

// Each 16-bit lane plus the lanes below it in its half of the register.
__attribute__((target("avx2"))) inline __m256i SummedUpEachHalf(__m256i lanes) {
  lanes = _mm256_add_epi16(lanes, _mm256_slli_si256(lanes, 2));
  lanes = _mm256_add_epi16(lanes, _mm256_slli_si256(lanes, 4));
  return _mm256_add_epi16(lanes, _mm256_slli_si256(lanes, 8));
}

// Sums the bends of eight step words, the first step's word in the lowest lane.
__attribute__((target("avx2"))) inline BendSums SumBends(__m128i words) {
  const __m128i turns = _mm_srai_epi16(_mm_slli_epi16(words, 8), 8);
  const __m128i rises = _mm_srai_epi16(words, 8);
  const __m256i once = SummedUpEachHalf(_mm256_set_m128i(rises, turns));
  return {once, SummedUpEachHalf(once)};
}

// The eight step words from a byte offset on, the way the view walks (offsets rising), or
// toward it, the way the mirror walks (offsets falling), each ordered first step lowest. The
// offsets are the steps' own, none wrapping round the ring.
__attribute__((target("avx2"))) inline __m128i WordsAhead(const resources::TrackProfile& track,
                                                          std::uint16_t firstOffset) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(track.data() + firstOffset));
}
__attribute__((target("avx2"))) inline __m128i WordsBehind(const resources::TrackProfile& track,
                                                           std::uint16_t firstOffset) {
  const __m128i lastFirst = _mm_loadu_si128(
      reinterpret_cast<const __m128i*>(track.data() + firstOffset - 2 * (kLaneSteps - 1)));
  return _mm_shuffle_epi8(lastFirst,
                          _mm_setr_epi8(14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1));
}

// Eight steps summed and their rows projected, ahead of taking them: the walks project the next
// eight from the values after these before taking these, so that the next eight's rows are
// under way while these draw, and a wrong guess about whether any of them stand costs little.
struct ProjectedSteps {
  BendSums Sums;
  __m256i Rows;
};

// Moves the walk's turn rate, lateral position, rise rate and height on by `steps` of the
// summed steps, the sums of `steps` steps and of their sums given, as FollowStepWord at each
// would.
inline void MoveOnByStepSums(state::RoadWalkValues& walk, int steps, std::int32_t turn,
                             std::int32_t twiceTurn, std::int32_t rise, std::int32_t twiceRise) {
  const auto scaled = [](std::int32_t sum) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) * 4096u);
  };
  const auto times = [steps](std::int32_t rate) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(steps) *
                                     static_cast<std::uint32_t>(rate));
  };
  walk.WalkLateral = platform::WrapAdd32(
      platform::WrapAdd32(walk.WalkLateral, times(walk.WalkTurn)), scaled(twiceTurn));
  walk.WalkTurn = platform::WrapAdd32(walk.WalkTurn, scaled(turn));
  walk.WalkHeight = platform::WrapAdd32(platform::WrapAdd32(walk.WalkHeight, times(walk.WalkRise)),
                                        scaled(twiceRise));
  walk.WalkRise = platform::WrapAdd32(walk.WalkRise, scaled(rise));
}

// The first `steps` (1..8) of the summed steps, their sums taken from memory, for a walk that
// ends among the eight. Apart from SteppedOnByEight, which the walks take every eight steps.
__attribute__((target("avx2"))) inline void MoveOnBySums(state::RoadWalkValues& walk,
                                                         const BendSums& sums, int steps) {
  alignas(32) std::array<std::int16_t, 2 * kLaneSteps> once{};
  alignas(32) std::array<std::int16_t, 2 * kLaneSteps> twice{};
  _mm256_store_si256(reinterpret_cast<__m256i*>(once.data()), sums.Once);
  _mm256_store_si256(reinterpret_cast<__m256i*>(twice.data()), sums.Twice);
  MoveOnByStepSums(walk, steps, once[steps - 1], twice[steps - 1], once[kLaneSteps + steps - 1],
                   twice[kLaneSteps + steps - 1]);
}

// A walk value after each of the eight steps, lane k after step k + 1: `value` plus k + 1 times
// `rate` (each in every lane) plus 4096 x 16-bit lane k of `twice` (a half of BendSums::Twice),
// wrapping modulo 2^32 as the steps do. The lateral positions follow from the turn rate and sums
// so, the heights from the rise rate.
__attribute__((target("avx2"))) inline __m256i ValuesAfterEachStep(__m256i value, __m256i rate,
                                                                   __m128i twice) {
  const __m256i sums = _mm256_slli_epi32(_mm256_cvtepi16_epi32(twice), 12);
  const __m256i rates = _mm256_mullo_epi32(rate, _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 8));
  return _mm256_add_epi32(_mm256_add_epi32(value, rates), sums);
}

// The walk's four stepped values kept in the 32-bit lanes of one register across its eights,
// lowest first: the lateral position, the turn rate, the height and the rise rate.
__attribute__((target("avx2"))) inline __m128i SteppedValues(const state::RoadWalkValues& walk) {
  return _mm_setr_epi32(walk.WalkLateral, walk.WalkTurn, walk.WalkHeight, walk.WalkRise);
}
__attribute__((target("avx2"))) inline void StoreSteppedValues(state::RoadWalkValues& walk,
                                                               __m128i values) {
  walk.WalkLateral = _mm_extract_epi32(values, 0);
  walk.WalkTurn = _mm_extract_epi32(values, 1);
  walk.WalkHeight = _mm_extract_epi32(values, 2);
  walk.WalkRise = _mm_extract_epi32(values, 3);
}

// One of the stepped values in every lane.
template <int Lane>
__attribute__((target("avx2"))) inline __m256i EveryLane(__m128i values) {
  return _mm256_broadcastd_epi32(_mm_shuffle_epi32(values, Lane * 0x55));
}

// The stepped values after all eight summed steps, as MoveOnByStepSums moves them: each rate
// times eight added to its value, and 4096 x the last lane's sums, the turn's and rise's sums of
// sums to the position and height, their sums to the rates.
__attribute__((target("avx2"))) inline __m128i SteppedOnByEight(__m128i values,
                                                                const BendSums& sums) {
  // Words 6 and 7 of each half: the last step's sum of sums and sum, turn's low, rise's high.
  const __m256i lastPairs = _mm256_permutevar8x32_epi32(
      _mm256_unpackhi_epi16(sums.Twice, sums.Once), _mm256_setr_epi32(3, 7, 3, 7, 3, 7, 3, 7));
  const __m128i lastSums =
      _mm_slli_epi32(_mm_cvtepi16_epi32(_mm256_castsi256_si128(lastPairs)), 12);
  const __m128i ratesTimesEight = _mm_slli_epi32(_mm_srli_epi64(values, 32), 3);
  return _mm_add_epi32(_mm_add_epi32(values, ratesTimesEight), lastSums);
}

// The lateral positions after each of the eight steps.
__attribute__((target("avx2"))) inline __m256i LateralsAfterEachStep(__m128i values,
                                                                     const BendSums& sums) {
  return ValuesAfterEachStep(EveryLane<0>(values), EveryLane<1>(values),
                             _mm256_castsi256_si128(sums.Twice));
}

// The road's screen rows at the eight steps, ProjectAt of the height after each at the depths
// firstDepth.. (2..600 all), taken unsigned in 32-bit lanes. The is ProjectAt's in lanes: the
// magnitude times 6 in 64 bits, shifted down by 16, times the depth's reciprocal in 64 bits,
// shifted down by 32, given the distance's sign; the even and the odd lanes multiplied apart, as
// the 64-bit products need two lanes each.
__attribute__((target("avx2"))) inline __m256i ProjectedRows(__m128i values, const BendSums& sums,
                                                             std::uint16_t firstDepth, int origin) {
  const __m256i heights = ValuesAfterEachStep(EveryLane<2>(values), EveryLane<3>(values),
                                              _mm256_extracti128_si256(sums.Twice, 1));
  const __m256i magnitudes = _mm256_abs_epi32(heights);
  const __m256i reciprocals =
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kLaneReciprocals.data() + firstDepth));
  const __m256i six = _mm256_set1_epi32(6);
  const auto quotients = [six](__m256i magnitude, __m256i reciprocal)
      __attribute__((target("avx2"))) {
    const __m256i shifted = _mm256_srli_epi64(_mm256_mul_epu32(magnitude, six), 16);
    return _mm256_mul_epu32(shifted, reciprocal);
  };
  const __m256i even = quotients(magnitudes, reciprocals);
  const __m256i odd =
      quotients(_mm256_srli_epi64(magnitudes, 32), _mm256_srli_epi64(reciprocals, 32));
  const __m256i quotient = _mm256_blend_epi32(_mm256_srli_epi64(even, 32), odd, 0xAA);
  const __m256i projected =
      _mm256_add_epi32(_mm256_sign_epi32(quotient, heights), _mm256_set1_epi32(origin));
  return _mm256_and_si256(projected, _mm256_set1_epi32(0xFFFF));
}

// The covered rows before each of eight steps: lane k the least of `coveredTop` and the rows,
// taken unsigned, of the k steps before it. Both walks cover just so: a step whose row lies
// above the cover stands and covers up to that row (a band, a mirror row or the start line
// drawn), and no other step moves the cover. So the steps among eight that draw, and the cover
// each reads, are known before the first is taken, and none waits for the one before to have
// drawn. The rows shifted up a lane, the cover in lane 0, then the least of each lane and those
// below it: within each half of the register by two shifts, then the low half's top lane into
// the high half.
__attribute__((target("avx2"))) inline __m256i CoversBefore(__m256i rows,
                                                            std::uint16_t coveredTop) {
  const __m256i cover = _mm256_set1_epi32(coveredTop);
  __m256i least = _mm256_blend_epi32(
      _mm256_permutevar8x32_epi32(rows, _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6)), cover, 0x01);
  least = _mm256_min_epi32(least, _mm256_alignr_epi8(least, cover, 12));
  least = _mm256_min_epi32(least, _mm256_alignr_epi8(least, cover, 8));
  return _mm256_min_epi32(
      least, _mm256_permutevar8x32_epi32(least, _mm256_setr_epi32(0, 0, 0, 0, 3, 3, 3, 3)));
}

// The cover after all eight steps.
__attribute__((target("avx2"))) inline std::uint16_t CoverAfter(__m256i rows, __m256i covers) {
  return static_cast<std::uint16_t>(_mm256_extract_epi32(_mm256_min_epi32(rows, covers), 7));
}

// What the steps among eight that stand read of their own lane, stored once for all of them
// rather than picked out of the registers at each: the step's row (unsigned, in the low 16 bits),
// its lateral position and the cover before it.
struct StandingStepValues {
  alignas(32) std::array<std::int32_t, kLaneSteps> Row;
  alignas(32) std::array<std::int32_t, kLaneSteps> Lateral;
  alignas(32) std::array<std::int32_t, kLaneSteps> Cover;
};

__attribute__((target("avx2"))) inline void StoreStandingStepValues(StandingStepValues& values,
                                                                    __m256i rows, __m256i laterals,
                                                                    __m256i covers) {
  _mm256_store_si256(reinterpret_cast<__m256i*>(values.Row.data()), rows);
  _mm256_store_si256(reinterpret_cast<__m256i*>(values.Lateral.data()), laterals);
  _mm256_store_si256(reinterpret_cast<__m256i*>(values.Cover.data()), covers);
}

// One bit a lane, lane 0 lowest, from 32-bit lanes of all ones or all zeros.
__attribute__((target("avx2"))) inline unsigned LaneBits(__m256i lanes) {
  return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(lanes)));
}

// The lanes of rows, taken unsigned, above the covered rows.
__attribute__((target("avx2"))) inline __m256i RowsAbove(__m256i rows, std::uint16_t coveredTop) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(coveredTop), rows);
}

// The bit of the lane whose offset is `at`, among eight from firstOffset by `stride` (2 or -2)
// a step in 16 bits; 0 when no lane's is.
inline unsigned LaneAtOffset(std::uint16_t firstOffset, int stride, std::uint16_t at) {
  const auto distance =
      static_cast<std::uint16_t>(stride > 0 ? at - firstOffset : firstOffset - at);
  return distance <= 2 * (kLaneSteps - 1) && distance % 2 == 0 ? 1u << (distance / 2) : 0u;
}

#endif

}  // namespace render
