// Opaque scaled rows by the byte shuffle, the picks of each sixteen worked out in 32-bit lanes
// (PickLanes).
#include "platform/ShuffledRow.h"

#include "platform/Image.h"
#include "platform/PickLanes.h"
#include "platform/ProcessorFeatures.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

#if defined(__x86_64__)

namespace {

constexpr int kChunk = 16;
constexpr int kMostParts = 4;

__m128i* AsChunk(std::uint8_t* at) {
  return reinterpret_cast<__m128i*>(at);
}
const __m128i* AsChunk(const std::uint8_t* at) {
  return reinterpret_cast<const __m128i*>(at);
}

// The sixteens of a span, the last one ending at the span's end (laying a pixel twice changes
// nothing), each gathered from kParts neighbouring sixteens of the source: a pick in part p is
// the part's pixel where the pick minus 16 p is 0..15, and takes nothing (top bit set) where not.
template <int kParts>
__attribute__((target("ssse3"))) void LayChunks(const std::uint8_t* from, const PickLanes& lanes,
                                                int width, std::uint8_t* to) {
  for (int at = 0; at < width; at += kChunk) {
    const int start = at + kChunk <= width ? at : width - kChunk;
    const std::uint8_t* source = from + lanes.FirstOf(start);
    const __m128i picks = lanes.PicksFrom(start);
    __m128i pixels = _mm_shuffle_epi8(_mm_loadu_si128(AsChunk(source)),
                                      kParts == 1 ? picks : PicksInPart(picks, 0));
    for (int part = 1; part < kParts; ++part) {
      pixels =
          _mm_or_si128(pixels, _mm_shuffle_epi8(_mm_loadu_si128(AsChunk(source + kChunk * part)),
                                                PicksInPart(picks, part)));
    }
    _mm_storeu_si128(AsChunk(to + start), pixels);
  }
}

}  // namespace

bool LayShuffledRow(const std::uint8_t* from, std::size_t readable, std::uint64_t step,
                    int fractionBits, int width, std::uint8_t* to) {
  const bool enlarging = fractionBits == 32 && step <= (std::uint64_t{1} << 32);
  if (width < kChunk || width > kImageWidth || !(fractionBits == 16 || enlarging) ||
      !ProcessorHasSsse3()) {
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
  const PickLanes pickLanes(step, fractionBits);
  WithParts(parts,
            [&](auto kParts) { LayChunks<decltype(kParts)::value>(from, pickLanes, width, to); });
  return true;
}

#else

bool LayShuffledRow(const std::uint8_t* /*from*/, std::size_t /*readable*/, std::uint64_t /*step*/,
                    int /*fractionBits*/, int /*width*/, std::uint8_t* /*to*/) {
  return false;
}

#endif

}  // namespace platform
