// Laying a row of pixels onto another where they are not colour 0, a register at a time.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/Image.h"

namespace platform {

namespace transparent_row {

// kChunk pixels in one vector register (a vector of the compiler's, where the processor has
// none the compiler works it out a part at a time).
using PixelVector16 = std::uint8_t __attribute__((vector_size(16)));
using PixelVector8 = std::uint8_t __attribute__((vector_size(8)));

template <int kChunk>
using PixelVector = std::conditional_t<kChunk == 16, PixelVector16, PixelVector8>;

// Pixels from..from + kChunk - 1 of `line` laid where they are not colour 0: one compare against
// colour 0 and one choice by its mask for all of them.
template <int kChunk>
void LayChunk(const std::uint8_t* line, std::uint8_t* to, int from) {
  PixelVector<kChunk> over;
  PixelVector<kChunk> under;
  std::memcpy(&over, line + from, sizeof over);
  std::memcpy(&under, to + from, sizeof under);
  const auto clear = reinterpret_cast<PixelVector<kChunk>>(over == 0);
  const PixelVector<kChunk> laid = (under & clear) | (over & ~clear);
  std::memcpy(to + from, &laid, sizeof laid);
}

// The last kChunk pixels of a row laid round `layRest`, which lays the others and may overlap
// them. Each pixel laid depends only on the line and the row as it was, so these are chosen
// against the row before `layRest` stores anything and stored after it: read back after, the
// row would wait for the overlapping stores to land, which costs more than the lay.
template <int kChunk, typename LayRest>
void LayOverlappingEnd(const std::uint8_t* line, std::uint8_t* to, int width, LayRest layRest) {
  std::array<std::uint8_t, kChunk> end{};
  std::memcpy(end.data(), to + width - kChunk, end.size());
  LayChunk<kChunk>(line + width - kChunk, end.data(), 0);
  layRest();
  std::memcpy(to + width - kChunk, end.data(), end.size());
}

}  // namespace transparent_row

// `width` pixels of `line` laid onto `to` where they are not colour 0; the two must not
// overlap. Sixteen pixels at a time; since laying a pixel twice changes nothing, the last
// sixteen (or, on a row of 8 to 15 pixels, the first and last eight) are laid from the row's
// end instead of one by one, which saves the branches.
inline void LayTransparentRow(const std::uint8_t* line, std::uint8_t* to, int width) {
  using transparent_row::LayChunk;
  using transparent_row::LayOverlappingEnd;
  if (width >= 16) {
    LayOverlappingEnd<16>(line, to, width, [line, to, width] {
      for (int j = 0; j + 16 <= width; j += 16) {
        LayChunk<16>(line, to, j);
      }
    });
  } else if (width >= 8) {
    LayOverlappingEnd<8>(line, to, width, [line, to] { LayChunk<8>(line, to, 0); });
  } else {
    for (int j = 0; j < width; ++j) {
      to[j] = line[j] != 0 ? line[j] : to[j];
    }
  }
}

// `rows` rows of `width` pixels from `from` laid onto `to` where they are not colour 0, each row
// an image's row below the last in both; the two must not overlap. Where the processor has AVX2,
// rows of 32 pixels or more are laid 32 at a time, the last 32 from the row's end (a cockpit
// picture's 38 pixels are two lays, not three of sixteen); else row by row as LayTransparentRow.
void LayTransparentRows(const std::uint8_t* from, std::uint8_t* to, int width, int rows);

}  // namespace platform
