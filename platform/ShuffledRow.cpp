// Opaque scaled rows by the byte shuffle, the picks of each sixteen worked out in 32-bit lanes.
#include "platform/ShuffledRow.h"

#include "platform/ByteShuffle.h"
#include "platform/Image.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

#if defined(__x86_64__)

namespace {

constexpr int kChunk = 16;
constexpr int kMostParts = 4;

// How the picks of a sixteen are found. Destination pixel j0 + k of the sixteen from j0 takes
// source pixel s0 + ((f + k x b) >> kLaneShift), where s0 and the fraction of j0 x step come
// from the full-width position and f and b are that fraction and the step with their lowest
// `Drop` bits rounded up, so that the sixteen lane sums fit in 32 bits.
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

std::uint64_t RoundedUp(std::uint64_t value, int drop) {
  return (value + (std::uint64_t{1} << drop) - 1) >> drop;
}

__m128i* AsChunk(std::uint8_t* at) {
  return reinterpret_cast<__m128i*>(at);
}
const __m128i* AsChunk(const std::uint8_t* at) {
  return reinterpret_cast<const __m128i*>(at);
}

// The sixteens of a span, the last one ending at the span's end (laying a pixel twice changes
// nothing), each gathered from kParts neighbouring sixteens of the source: a pick in part p is
// the part's pixel where the pick minus 16 p is 0..15, and takes nothing (top bit set) where not.
template <int kParts, int kLaneShift>
__attribute__((target("ssse3"))) void LayChunks(const std::uint8_t* from, std::uint64_t step,
                                                const Lanes& lanes, int width, std::uint8_t* to) {
  const auto b = static_cast<std::int32_t>(RoundedUp(step, lanes.Drop));
  const __m128i steps0 = _mm_setr_epi32(0, b, 2 * b, 3 * b);
  const __m128i four = _mm_set1_epi32(4 * b);
  const __m128i steps1 = _mm_add_epi32(steps0, four);
  const __m128i steps2 = _mm_add_epi32(steps1, four);
  const __m128i steps3 = _mm_add_epi32(steps2, four);
  const std::uint64_t fractionMask = (std::uint64_t{1} << lanes.FractionBits) - 1;
  const __m128i fifteen = _mm_set1_epi8(15);
  for (int at = 0; at < width; at += kChunk) {
    const int start = at + kChunk <= width ? at : width - kChunk;
    const std::uint64_t position = static_cast<std::uint64_t>(start) * step;
    const std::uint8_t* source = from + (position >> lanes.FractionBits);
    const __m128i f =
        _mm_set1_epi32(static_cast<std::int32_t>(RoundedUp(position & fractionMask, lanes.Drop)));
    const __m128i picks =
        _mm_packus_epi16(_mm_packs_epi32(_mm_srli_epi32(_mm_add_epi32(f, steps0), kLaneShift),
                                         _mm_srli_epi32(_mm_add_epi32(f, steps1), kLaneShift)),
                         _mm_packs_epi32(_mm_srli_epi32(_mm_add_epi32(f, steps2), kLaneShift),
                                         _mm_srli_epi32(_mm_add_epi32(f, steps3), kLaneShift)));
    __m128i pixels =
        _mm_shuffle_epi8(_mm_loadu_si128(AsChunk(source)),
                         kParts == 1 ? picks : _mm_or_si128(picks, _mm_cmpgt_epi8(picks, fifteen)));
    for (int part = 1; part < kParts; ++part) {
      const __m128i inPart = _mm_sub_epi8(picks, _mm_set1_epi8(static_cast<char>(kChunk * part)));
      const __m128i pick = _mm_or_si128(inPart, _mm_cmpgt_epi8(inPart, fifteen));
      pixels = _mm_or_si128(
          pixels, _mm_shuffle_epi8(_mm_loadu_si128(AsChunk(source + kChunk * part)), pick));
    }
    _mm_storeu_si128(AsChunk(to + start), pixels);
  }
}

template <int kLaneShift>
void LayInParts(int parts, const std::uint8_t* from, std::uint64_t step, const Lanes& lanes,
                int width, std::uint8_t* to) {
  switch (parts) {
    case 1:
      LayChunks<1, kLaneShift>(from, step, lanes, width, to);
      break;
    case 2:
      LayChunks<2, kLaneShift>(from, step, lanes, width, to);
      break;
    case 3:
      LayChunks<3, kLaneShift>(from, step, lanes, width, to);
      break;
    default:
      LayChunks<4, kLaneShift>(from, step, lanes, width, to);
      break;
  }
}

}  // namespace

bool LayShuffledRow(const std::uint8_t* from, std::size_t readable, std::uint64_t step,
                    int fractionBits, int width, std::uint8_t* to) {
  const bool enlarging = fractionBits == 32 && step <= (std::uint64_t{1} << 32);
  if (width < kChunk || width > kImageWidth || !(fractionBits == 16 || enlarging) ||
      !ProcessorShufflesBytes()) {
    return false;
  }
  const Lanes lanes = LanesFor(fractionBits);
  const std::uint64_t laneStep = RoundedUp(step, lanes.Drop);
  // The furthest pick from a sixteen's first source pixel, whatever its fraction.
  const std::uint64_t spread =
      ((std::uint64_t{1} << lanes.LaneShift) - 1 + (kChunk - 1) * laneStep) >> lanes.LaneShift;
  const int parts = static_cast<int>(spread / kChunk) + 1;
  const std::uint64_t lastFirst =
      (static_cast<std::uint64_t>(width - kChunk) * step) >> lanes.FractionBits;
  if (parts > kMostParts || lastFirst + static_cast<std::uint64_t>(kChunk * parts) > readable) {
    return false;
  }
  if (lanes.LaneShift == 16) {
    LayInParts<16>(parts, from, step, lanes, width, to);
  } else {
    LayInParts<24>(parts, from, step, lanes, width, to);
  }
  return true;
}

#else

bool LayShuffledRow(const std::uint8_t* /*from*/, std::size_t /*readable*/, std::uint64_t /*step*/,
                    int /*fractionBits*/, int /*width*/, std::uint8_t* /*to*/) {
  return false;
}

#endif

}  // namespace platform
