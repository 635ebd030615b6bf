// Opaque scaled rows by the 64-byte byte permute, the picks of each sixty-four worked out in
// 32-bit lanes, sixty-four of them in four registers.
#include "platform/WideShuffledRow.h"

#include "platform/Image.h"
#include "platform/ProcessorFeatures.h"

#if defined(__x86_64__) && !defined(_WIN32)
// GCC 12's AVX-512 intrinsics start some results from a register left unset on purpose, which
// its own warning then takes for a fault.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>

#include <algorithm>
#include <array>

#include "platform/PickLanes.h"
#endif

namespace platform {

bool WideShufflesRows() {
  return ProcessorHasAvx512Vbmi();
}

#if defined(__x86_64__) && !defined(_WIN32)

namespace {

constexpr int kChunk = 64;  // bytes of a register
constexpr int kMostParts = 4;

// Output byte i of a pick register takes byte 0 of lane i mod 32 of a pair of sums registers;
// the byte of the picks is then added.
constexpr auto kLaneBytes = [] {
  std::array<std::uint8_t, kChunk> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(4 * (i % 32));
  }
  return bytes;
}();

// The span laid kPixels (64, 32 or 16) pixels at a time, each lay picked from kParts
// neighbouring sixty-fours of the source: one register, a pair (a pick's top bit unused), or two
// pairs, the pick's top bit choosing between them. A span shrunk by more than four lays fewer
// pixels at a time, so that each lay's picks still reach over no more than four sixty-fours. A
// span at least one lay wide ends with a lay that ends at its end, laying a few pixels twice
// (which changes nothing), since a masked store costs more than a whole one; a narrower span is
// one lay cut to its end by a masked store. The picks are worked out as in PickLanes for
// kFractionBits, kPixels lane sums f + k x b in registers of sixteen, and each pick is its sum's
// byte from LaneShift. With sixty-four lanes an enlarging step's sums exceed the position's
// fraction, dropped by 8 bits, by less than 64, still far below the 2^32 / 320 - 320 the fraction
// stays below its carry (PickLanes), so they pick the same pixels.
template <int kFractionBits, int kParts, int kPixels>
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void LayWideChunks(const std::uint8_t* from,
                                                                          std::uint64_t step,
                                                                          int width,
                                                                          std::uint8_t* to) {
  constexpr Lanes kLanes = LanesFor(kFractionBits);
  constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
  const auto b = static_cast<std::int32_t>(RoundedUp(step, kLanes.Drop));
  const __m512i sums0 =
      _mm512_mullo_epi32(_mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                         _mm512_set1_epi32(b));
  const __m512i sixteen = _mm512_set1_epi32(16 * b);
  const __m512i sums1 = _mm512_add_epi32(sums0, sixteen);
  const __m512i sums2 = _mm512_add_epi32(sums1, sixteen);
  const __m512i sums3 = _mm512_add_epi32(sums2, sixteen);
  const __m512i picked = _mm512_add_epi8(_mm512_loadu_si512(kLaneBytes.data()),
                                         _mm512_set1_epi8(kLanes.LaneShift / 8));
  for (int next = 0; next < width; next += kPixels) {
    const int at = next + kPixels <= width || width < kPixels ? next : width - kPixels;
    const std::uint64_t position = static_cast<std::uint64_t>(at) * step;
    const std::uint8_t* source = from + (position >> kFractionBits);
    const __m512i f = _mm512_set1_epi32(
        static_cast<std::int32_t>(RoundedUp(position & kFractionMask, kLanes.Drop)));
    __m512i picks;
    if constexpr (kPixels == 16) {
      picks = _mm512_permutexvar_epi8(picked, _mm512_add_epi32(sums0, f));
    } else if constexpr (kPixels == 32) {
      picks =
          _mm512_permutex2var_epi8(_mm512_add_epi32(sums0, f), picked, _mm512_add_epi32(sums1, f));
    } else {
      picks = _mm512_mask_blend_epi8(
          0xFFFFFFFF00000000,
          _mm512_permutex2var_epi8(_mm512_add_epi32(sums0, f), picked, _mm512_add_epi32(sums1, f)),
          _mm512_permutex2var_epi8(_mm512_add_epi32(sums2, f), picked, _mm512_add_epi32(sums3, f)));
    }
    __m512i pixels;
    if constexpr (kParts == 1) {
      pixels = _mm512_permutexvar_epi8(picks, _mm512_loadu_si512(source));
    } else if constexpr (kParts == 2) {
      pixels = _mm512_permutex2var_epi8(_mm512_loadu_si512(source), picks,
                                        _mm512_loadu_si512(source + kChunk));
    } else {
      pixels = _mm512_mask_blend_epi8(
          _mm512_movepi8_mask(picks),
          _mm512_permutex2var_epi8(_mm512_loadu_si512(source), picks,
                                   _mm512_loadu_si512(source + kChunk)),
          _mm512_permutex2var_epi8(_mm512_loadu_si512(source + 2 * kChunk), picks,
                                   _mm512_loadu_si512(source + 3 * kChunk)));
    }
    if (width < kPixels) {
      _mm512_mask_storeu_epi8(to, (std::uint64_t{1} << width) - 1, pixels);
    } else if constexpr (kPixels == kChunk) {
      _mm512_storeu_si512(to + at, pixels);
    } else if constexpr (kPixels == 32) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + at), _mm512_castsi512_si256(pixels));
    } else {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), _mm512_castsi512_si128(pixels));
    }
  }
}

// The furthest pick a lay of `pixels` stores from its first source pixel, whatever its
// fraction: the lanes past a narrower span's end pick what they may, since they are never
// stored.
std::uint64_t Spread(std::uint64_t step, const Lanes& lanes, int pixels, int width) {
  const auto lastLane = static_cast<std::uint64_t>(std::min(width, pixels) - 1);
  return ((std::uint64_t{1} << lanes.LaneShift) - 1 + lastLane * RoundedUp(step, lanes.Drop)) >>
         lanes.LaneShift;
}

}  // namespace

bool LayWideShuffledRow(const std::uint8_t* from, std::size_t readable, std::uint64_t step,
                        int fractionBits, int width, std::uint8_t* to) {
  const bool enlarging = fractionBits == 32 && step <= (std::uint64_t{1} << 32);
  if (width < 1 || width > kImageWidth || !(fractionBits == 16 || enlarging) ||
      !ProcessorHasAvx512Vbmi()) {
    return false;
  }
  const Lanes lanes = LanesFor(fractionBits);
  constexpr auto kReach = static_cast<std::uint64_t>(kMostParts * kChunk);
  int pixels = kChunk;
  std::uint64_t spread = Spread(step, lanes, pixels, width);
  while (spread >= kReach && pixels > 16) {
    pixels /= 2;
    spread = Spread(step, lanes, pixels, width);
  }
  // A lay of fewer than sixty-four pixels is for a span shrunk by more than four: two pairs.
  const int parts = pixels < kChunk || spread >= 2 * kChunk ? 4 : spread < kChunk ? 1 : 2;
  const std::uint64_t lastFirst =
      (static_cast<std::uint64_t>((width - 1) / pixels * pixels) * step) >> lanes.FractionBits;
  if (spread >= kReach || lastFirst + static_cast<std::uint64_t>(kChunk * parts) > readable) {
    return false;
  }
  if (fractionBits == 32) {
    // An enlarging step of at most 1 picks within one sixty-four.
    LayWideChunks<32, 1, kChunk>(from, step, width, to);
  } else if (pixels == 16) {
    LayWideChunks<16, 4, 16>(from, step, width, to);
  } else if (pixels == 32) {
    LayWideChunks<16, 4, 32>(from, step, width, to);
  } else if (parts == 1) {
    LayWideChunks<16, 1, kChunk>(from, step, width, to);
  } else if (parts == 2) {
    LayWideChunks<16, 2, kChunk>(from, step, width, to);
  } else {
    LayWideChunks<16, 4, kChunk>(from, step, width, to);
  }
  return true;
}

#else

bool LayWideShuffledRow(const std::uint8_t* /*from*/, std::size_t /*readable*/,
                        std::uint64_t /*step*/, int /*fractionBits*/, int /*width*/,
                        std::uint8_t* /*to*/) {
  return false;
}

#endif

}  // namespace platform
