// Scaled transparent spans by the processor's byte shuffle: SSSE3 on x86-64, looked for once;
// elsewhere the same picks a pixel at a time.
#include "platform/ShuffledSpan.h"

#include <algorithm>

#include "platform/ByteShuffle.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

constexpr std::uint8_t kNoPick = 0x80;

// Where there is no shuffle the picks are taken a pixel at a time instead.
bool ProcessorShuffles() {
#if defined(__x86_64__)
  return ProcessorShufflesBytes();
#else
  return true;
#endif
}

std::size_t SourceOf(std::uint64_t step, int fractionBits, int j) {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(j) * step) >> fractionBits);
}

// The start of each sixteen: every 16 pixels, the last ending at the span's end.
int ChunkStart(int at, int width) {
  return at + ShuffledSpan::kChunk <= width ? at : width - ShuffledSpan::kChunk;
}

}  // namespace

bool ShuffledSpan::Suits(std::uint64_t step, int fractionBits, int width) {
  if (width < kChunk || width > kImageWidth || !ProcessorShuffles()) {
    return false;
  }
  // Sixteen destination pixels from any start reach over at most floor(15 x step) + 2 source
  // pixels, which four sixteens hold when it is at most 64.
  return SourceOf(step, fractionBits, kChunk - 1) + 2 <=
         static_cast<std::size_t>(kMostParts * kChunk);
}

ShuffledSpan::ShuffledSpan(std::uint64_t step, int fractionBits, int width) {
  for (int at = 0; at < width; at += kChunk) {
    Chunk& chunk = chunks_[static_cast<std::size_t>(count_++)];
    const int start = ChunkStart(at, width);
    chunk.At = static_cast<std::size_t>(start);
    chunk.First = SourceOf(step, fractionBits, start);
    const std::size_t spread = SourceOf(step, fractionBits, start + kChunk - 1) - chunk.First;
    chunk.Parts = static_cast<int>(spread / kChunk) + 1;
    for (int part = 0; part < chunk.Parts; ++part) {
      chunk.Picks[static_cast<std::size_t>(part)].fill(kNoPick);
    }
    for (int k = 0; k < kChunk; ++k) {
      const std::size_t from = SourceOf(step, fractionBits, start + k) - chunk.First;
      chunk.Picks[from / kChunk][static_cast<std::size_t>(k)] =
          static_cast<std::uint8_t>(from % kChunk);
    }
    reach_ = std::max(reach_, chunk.First + static_cast<std::size_t>(chunk.Parts * kChunk));
  }
}

#if defined(__x86_64__)

namespace {

const __m128i* AsChunk(const void* at) {
  return static_cast<const __m128i*>(at);
}
__m128i* AsChunk(void* at) {
  return static_cast<__m128i*>(at);
}

}  // namespace

// The last sixteen pixels are chosen against the row as it was, before the others are stored:
// read back after, the row would wait for the overlapping stores to land.
__attribute__((target("ssse3"))) void ShuffledSpan::LayOnto(const std::uint8_t* from,
                                                            std::uint8_t* to) const {
  const auto lay = [from](const Chunk& chunk, __m128i under) __attribute__((target("ssse3"))) {
    const auto shuffled = [ from, &chunk ](int part) __attribute__((target("ssse3"))) {
      const __m128i source = _mm_loadu_si128(AsChunk(from + chunk.First + kChunk * part));
      return _mm_shuffle_epi8(source, _mm_load_si128(AsChunk(chunk.Picks[part].data())));
    };
    // Every sixteen has a first part; enlarged spans have no other.
    __m128i pixels = shuffled(0);
    for (int part = 1; part < chunk.Parts; ++part) {
      pixels = _mm_or_si128(pixels, shuffled(part));
    }
    const __m128i clear = _mm_cmpeq_epi8(pixels, _mm_setzero_si128());
    return _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, pixels));
  };
  const Chunk& last = chunks_[static_cast<std::size_t>(count_ - 1)];
  const __m128i end = lay(last, _mm_loadu_si128(AsChunk(to + last.At)));
  for (int c = 0; c + 1 < count_; ++c) {
    const Chunk& chunk = chunks_[static_cast<std::size_t>(c)];
    _mm_storeu_si128(AsChunk(to + chunk.At), lay(chunk, _mm_loadu_si128(AsChunk(to + chunk.At))));
  }
  _mm_storeu_si128(AsChunk(to + last.At), end);
}

#else

void ShuffledSpan::LayOnto(const std::uint8_t* from, std::uint8_t* to) const {
  for (int c = 0; c < count_; ++c) {
    const Chunk& chunk = chunks_[static_cast<std::size_t>(c)];
    for (int part = 0; part < chunk.Parts; ++part) {
      const std::uint8_t* source = from + chunk.First + kChunk * part;
      for (std::size_t k = 0; k < kChunk; ++k) {
        const std::uint8_t pick = chunk.Picks[static_cast<std::size_t>(part)][k];
        if (pick != kNoPick && source[pick] != 0) {
          to[chunk.At + k] = source[pick];
        }
      }
    }
  }
}

#endif

}  // namespace platform
