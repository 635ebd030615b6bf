// Scaled transparent spans by the processor's byte shuffle: two sixteens a register by AVX2 on
// x86-64, looked for once; elsewhere the same picks a pixel at a time.
#include "platform/ShuffledSpan.h"

#include <algorithm>
#include <type_traits>

#include "platform/PickLanes.h"
#include "platform/ProcessorFeatures.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

constexpr std::uint8_t kNoPick = 0x80;

// Where there is no shuffle the picks are taken a pixel at a time instead.
bool ProcessorShuffles() {
#if defined(__x86_64__)
  return ProcessorHasAvx2();
#else
  return true;
#endif
}

std::size_t SourceOf(std::uint64_t step, int fractionBits, int j) {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(j) * step) >> fractionBits);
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
  constexpr int kPair = 2 * kChunk;
  const int lastAt = std::max(width - kPair, 0);
  laneGap_ = static_cast<std::size_t>(width >= kPair ? kChunk : width - kChunk);
  for (int at = 0;; at += kPair) {
    Pair& pair = pairs_[static_cast<std::size_t>(count_++)];
    pair.At = static_cast<std::size_t>(std::min(at, lastAt));
    for (std::size_t lane = 0; lane < 2; ++lane) {
      const int start = static_cast<int>(pair.At + lane * laneGap_);
      pair.First[lane] = SourceOf(step, fractionBits, start);
      const std::size_t spread =
          SourceOf(step, fractionBits, start + kChunk - 1) - pair.First[lane];
      parts_ = std::max(parts_, static_cast<int>(spread / kChunk) + 1);
    }
    if (at >= lastAt) {
      break;
    }
  }
  // The last lane starts furthest along the source.
  reach_ = pairs_[static_cast<std::size_t>(count_ - 1)].First[1] +
           static_cast<std::size_t>(parts_ * kChunk);
  SetPicks(step, fractionBits);
}

bool NarrowShuffledSpan::Suits(std::uint64_t step, int fractionBits, int width) {
  return width >= 1 && width < ShuffledSpan::kChunk && ProcessorHasAvx2() &&
         SourceOf(step, fractionBits, width - 1) <
             static_cast<std::size_t>(ShuffledSpan::kMostParts * ShuffledSpan::kChunk);
}

#if defined(__x86_64__)

namespace {

const __m128i* AsChunk(const void* at) {
  return static_cast<const __m128i*>(at);
}
__m128i* AsChunk(void* at) {
  return static_cast<__m128i*>(at);
}
const __m256i* AsPair(const void* at) {
  return static_cast<const __m256i*>(at);
}
__m256i* AsPair(void* at) {
  return static_cast<__m256i*>(at);
}

// The pixels laid over the row's where they are not colour 0.
__attribute__((target("avx2"))) __m256i Over(__m256i pixels, __m256i under) {
  return _mm256_blendv_epi8(pixels, under, _mm256_cmpeq_epi8(pixels, _mm256_setzero_si256()));
}

}  // namespace

// Each sixteen's picks worked out at once in vector lanes, exact for the shrinking and enlarging
// steps a span is made with (PickLanes), then split into its parts.
void ShuffledSpan::SetPicks(std::uint64_t step, int fractionBits) {
  const PickLanes lanes(step, fractionBits);
  for (int c = 0; c < count_; ++c) {
    Pair& pair = pairs_[static_cast<std::size_t>(c)];
    for (std::size_t lane = 0; lane < 2; ++lane) {
      const __m128i picks = lanes.PicksFrom(static_cast<int>(pair.At + lane * laneGap_));
      for (int part = 0; part < parts_; ++part) {
        _mm_store_si128(AsChunk(pair.Picks[static_cast<std::size_t>(part)].data() + kChunk * lane),
                        PicksInPart(picks, part));
      }
    }
  }
}

// Each half of a 32-byte register is loaded from its own lane's source and shuffled by its own
// picks. The last pair is chosen against the row as it was, before the others are stored: read
// back after, the row would wait for the overlapping stores to land.
template <int kParts>
__attribute__((target("avx2"), always_inline)) inline void ShuffledSpan::LayPairs(
    const std::uint8_t* from, std::uint8_t* to) const {
  const auto gathered = [from](const Pair& pair) __attribute__((target("avx2"))) {
    __m256i pixels = _mm256_setzero_si256();
    for (std::size_t part = 0; part < kParts; ++part) {
      const std::size_t offset = kChunk * part;
      const __m256i source = _mm256_loadu2_m128i(AsChunk(from + pair.First[1] + offset),
                                                 AsChunk(from + pair.First[0] + offset));
      pixels = _mm256_or_si256(
          pixels, _mm256_shuffle_epi8(source, _mm256_load_si256(AsPair(pair.Picks[part].data()))));
    }
    return pixels;
  };
  if (count_ == 1) {
    std::uint8_t* first = to + pairs_[0].At;
    std::uint8_t* second = first + laneGap_;
    const __m256i under = _mm256_loadu2_m128i(AsChunk(second), AsChunk(first));
    _mm256_storeu2_m128i(AsChunk(second), AsChunk(first), Over(gathered(pairs_[0]), under));
    return;
  }
  const Pair& last = pairs_[static_cast<std::size_t>(count_ - 1)];
  const __m256i end = Over(gathered(last), _mm256_loadu_si256(AsPair(to + last.At)));
  for (int c = 0; c + 1 < count_; ++c) {
    const Pair& pair = pairs_[static_cast<std::size_t>(c)];
    _mm256_storeu_si256(AsPair(to + pair.At),
                        Over(gathered(pair), _mm256_loadu_si256(AsPair(to + pair.At))));
  }
  _mm256_storeu_si256(AsPair(to + last.At), end);
}

// The sixteen picks from the span's first pixel, those past its end taking nothing.
NarrowShuffledSpan::NarrowShuffledSpan(std::uint64_t step, int fractionBits, int width)
    : parts_(static_cast<int>(SourceOf(step, fractionBits, width - 1) / ShuffledSpan::kChunk) + 1) {
  const PickLanes lanes(step, fractionBits);
  const __m128i picks = lanes.PicksFrom(0);
  const __m128i beyond =
      _mm_cmpgt_epi8(_mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                     _mm_set1_epi8(static_cast<char>(width - 1)));
  for (int part = 0; part < parts_; ++part) {
    _mm_store_si128(AsChunk(picks_[static_cast<std::size_t>(part)].data()),
                    _mm_or_si128(PicksInPart(picks, part), beyond));
  }
}

template <int kParts>
__attribute__((target("avx2"), always_inline)) inline void NarrowShuffledSpan::LayParts(
    const std::uint8_t* from, std::uint8_t* to) const {
  __m128i pixels = _mm_setzero_si128();
  for (std::size_t part = 0; part < kParts; ++part) {
    pixels = _mm_or_si128(pixels, _mm_shuffle_epi8(_mm_loadu_si128(AsChunk(from + 16 * part)),
                                                   _mm_load_si128(AsChunk(picks_[part].data()))));
  }
  const __m128i under = _mm_loadu_si128(AsChunk(to));
  _mm_storeu_si128(AsChunk(to),
                   _mm_blendv_epi8(pixels, under, _mm_cmpeq_epi8(pixels, _mm_setzero_si128())));
}

template <int kParts>
__attribute__((target("avx2"))) void ShuffledSpan::LayPairRows(const SpanRows& rows) const {
  ForEachSpanRow(
      rows, [this](const std::uint8_t* from, std::uint8_t* to)
                __attribute__((target("avx2"))) { LayPairs<kParts>(from, to); });
}

template <int kParts>
__attribute__((target("avx2"))) void NarrowShuffledSpan::LayPartRows(const SpanRows& rows) const {
  ForEachSpanRow(
      rows, [this](const std::uint8_t* from, std::uint8_t* to)
                __attribute__((target("avx2"))) { LayParts<kParts>(from, to); });
}

void NarrowShuffledSpan::LayRows(const SpanRows& rows) const {
  WithParts(parts_, [&](auto parts) { LayPartRows<decltype(parts)::value>(rows); });
}

void ShuffledSpan::LayRows(const SpanRows& rows) const {
  WithParts(parts_, [&](auto parts) { LayPairRows<decltype(parts)::value>(rows); });
}

void NarrowShuffledSpan::LayOnto(const std::uint8_t* from, std::uint8_t* to) const {
  LayRows({.From = from, .To = to, .Count = 1});
}

void ShuffledSpan::LayOnto(const std::uint8_t* from, std::uint8_t* to) const {
  LayRows({.From = from, .To = to, .Count = 1});
}

#else

void ShuffledSpan::SetPicks(std::uint64_t step, int fractionBits) {
  for (int c = 0; c < count_; ++c) {
    Pair& pair = pairs_[static_cast<std::size_t>(c)];
    for (std::size_t lane = 0; lane < 2; ++lane) {
      const int start = static_cast<int>(pair.At + lane * laneGap_);
      for (int part = 0; part < parts_; ++part) {
        std::fill_n(pair.Picks[static_cast<std::size_t>(part)].data() + kChunk * lane, kChunk,
                    kNoPick);
      }
      for (int k = 0; k < kChunk; ++k) {
        const std::size_t from = SourceOf(step, fractionBits, start + k) - pair.First[lane];
        pair.Picks[from / kChunk][kChunk * lane + static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(from % kChunk);
      }
    }
  }
}

void ShuffledSpan::LayOnto(const std::uint8_t* from, std::uint8_t* to) const {
  for (int c = 0; c < count_; ++c) {
    const Pair& pair = pairs_[static_cast<std::size_t>(c)];
    for (std::size_t lane = 0; lane < 2; ++lane) {
      std::uint8_t* onto = to + pair.At + lane * laneGap_;
      for (int part = 0; part < parts_; ++part) {
        const std::uint8_t* source = from + pair.First[lane] + kChunk * part;
        const std::uint8_t* picks =
            pair.Picks[static_cast<std::size_t>(part)].data() + kChunk * lane;
        for (std::size_t k = 0; k < kChunk; ++k) {
          if (picks[k] != kNoPick && source[picks[k]] != 0) {
            onto[k] = source[picks[k]];
          }
        }
      }
    }
  }
}

// Never chosen where there is no shuffle (Suits), but kept exact: the picks a pixel at a time.
NarrowShuffledSpan::NarrowShuffledSpan(std::uint64_t step, int fractionBits, int width)
    : parts_(static_cast<int>(SourceOf(step, fractionBits, width - 1) / ShuffledSpan::kChunk) + 1) {
  for (auto& part : picks_) {
    part.fill(kNoPick);
  }
  for (int k = 0; k < width; ++k) {
    const std::size_t from = SourceOf(step, fractionBits, k);
    picks_[from / 16][static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(from % 16);
  }
}

void NarrowShuffledSpan::LayOnto(const std::uint8_t* from, std::uint8_t* to) const {
  for (std::size_t part = 0; part < static_cast<std::size_t>(parts_); ++part) {
    for (std::size_t k = 0; k < 16; ++k) {
      const std::uint8_t pick = picks_[part][k];
      if (pick != kNoPick && from[16 * part + pick] != 0) {
        to[k] = from[16 * part + pick];
      }
    }
  }
}

#endif

#if !defined(__x86_64__)
void ShuffledSpan::LayRows(const SpanRows& rows) const {
  ForEachSpanRow(rows, [this](const std::uint8_t* from, std::uint8_t* to) { LayOnto(from, to); });
}
void NarrowShuffledSpan::LayRows(const SpanRows& rows) const {
  ForEachSpanRow(rows, [this](const std::uint8_t* from, std::uint8_t* to) { LayOnto(from, to); });
}
#endif

}  // namespace platform
