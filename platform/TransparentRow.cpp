// Transparent rows between two images, 32 pixels a register where the processor has AVX2.
#include "platform/TransparentRow.h"

#include "platform/ProcessorFeatures.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

#if defined(__x86_64__)

// 32 pixels of `from` over those of `to`, where not colour 0.
__attribute__((target("avx2"))) __m256i Laid32(const std::uint8_t* from, const std::uint8_t* to) {
  const __m256i over = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
  const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
  return _mm256_blendv_epi8(over, under, _mm256_cmpeq_epi8(over, _mm256_setzero_si256()));
}

// Rows at least 32 pixels wide. The last 32 are chosen against the row as it was, before the
// others are stored: read back after, the row would wait for the overlapping stores to land.
__attribute__((target("avx2"))) void LayRows32(const std::uint8_t* from, std::uint8_t* to,
                                               int width, int rows) {
  const auto end = static_cast<std::size_t>(width - 32);
  for (int row = 0; row < rows; ++row, from += kImageWidth, to += kImageWidth) {
    const __m256i last = Laid32(from + end, to + end);
    for (std::size_t j = 0; j < end; j += 32) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + j), Laid32(from + j, to + j));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + end), last);
  }
}

#endif

}  // namespace

void LayTransparentRows(const std::uint8_t* from, std::uint8_t* to, int width, int rows) {
#if defined(__x86_64__)
  if (width >= 32 && ProcessorHasAvx2()) {
    LayRows32(from, to, width, rows);
    return;
  }
#endif
  for (int row = 0; row < rows; ++row, from += kImageWidth, to += kImageWidth) {
    LayTransparentRow(from, to, width);
  }
}

}  // namespace platform
