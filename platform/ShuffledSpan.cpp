// Enlarged transparent spans by the processor's byte shuffle: SSSE3 on x86-64, looked for once;
// elsewhere the same picks a pixel at a time.
#include "platform/ShuffledSpan.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

ShuffledSpan::ShuffledSpan(std::uint64_t step, int width) {
  const auto sourceOf = [step](int j) {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(j) * step) >> 32);
  };
  for (int at = 0; at < width; at += kChunk) {
    Chunk& chunk = chunks_[static_cast<std::size_t>(count_++)];
    const int start = at + kChunk <= width ? at : width - kChunk;
    chunk.At = static_cast<std::size_t>(start);
    chunk.First = sourceOf(start);
    for (int k = 0; k < kChunk; ++k) {
      chunk.Picks[static_cast<std::size_t>(k)] =
          static_cast<std::uint8_t>(sourceOf(start + k) - chunk.First);
    }
  }
}

#if defined(__x86_64__)

bool ShuffledSpan::Available() {
  static const bool shuffles = __builtin_cpu_supports("ssse3") != 0;
  return shuffles;
}

namespace {

// Sixteen source pixels from `from` shuffled by `picks` and laid onto sixteen destination
// pixels `under` where not colour 0.
__attribute__((target("ssse3"))) __m128i LayChunk(const std::uint8_t* from, const void* picks,
                                                  __m128i under) {
  const __m128i source =
      _mm_loadu_si128(static_cast<const __m128i*>(static_cast<const void*>(from)));
  const __m128i pixels =
      _mm_shuffle_epi8(source, _mm_load_si128(static_cast<const __m128i*>(picks)));
  const __m128i clear = _mm_cmpeq_epi8(pixels, _mm_setzero_si128());
  return _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, pixels));
}

__m128i* AsChunk(std::uint8_t* at) {
  return static_cast<__m128i*>(static_cast<void*>(at));
}

}  // namespace

// The last sixteen pixels are chosen against the row as it was, before the others are stored:
// read back after, the row would wait for the overlapping stores to land.
__attribute__((target("ssse3"))) void ShuffledSpan::LayOnto(const std::uint8_t* from,
                                                            std::uint8_t* to) const {
  const Chunk& last = chunks_[static_cast<std::size_t>(count_ - 1)];
  const __m128i end =
      LayChunk(from + last.First, last.Picks.data(), _mm_loadu_si128(AsChunk(to + last.At)));
  for (int c = 0; c + 1 < count_; ++c) {
    const Chunk& chunk = chunks_[static_cast<std::size_t>(c)];
    std::uint8_t* at = to + chunk.At;
    _mm_storeu_si128(AsChunk(at), LayChunk(from + chunk.First, chunk.Picks.data(),
                                           _mm_loadu_si128(AsChunk(at))));
  }
  _mm_storeu_si128(AsChunk(to + last.At), end);
}

#else

// Elsewhere the picks are followed a pixel at a time.
bool ShuffledSpan::Available() {
  return true;
}

void ShuffledSpan::LayOnto(const std::uint8_t* from, std::uint8_t* to) const {
  for (int c = 0; c < count_; ++c) {
    const Chunk& chunk = chunks_[static_cast<std::size_t>(c)];
    for (std::size_t k = 0; k < chunk.Picks.size(); ++k) {
      const std::uint8_t pixel = from[chunk.First + chunk.Picks[k]];
      to[chunk.At + k] = pixel != 0 ? pixel : to[chunk.At + k];
    }
  }
}

#endif

}  // namespace platform
