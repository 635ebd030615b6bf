// A transparent span enlarged onto row after row, sixteen destination pixels at a time by the
// processor's byte shuffle, where it has one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Image.h"

namespace platform {

// Sixteen destination pixels of a span enlarged (or copied at its own width) take their pixels
// from within sixteen neighbouring source pixels, so one load and one byte shuffle gather them
// and one compare against colour 0 lays them. Which of the sixteen each takes is the same on
// every row of a rectangle, so the picks are worked out once for all its rows.
class ShuffledSpan {
 public:
  static constexpr int kChunk = 16;

  // True when the processor shuffles bytes; the caller takes its other way when it does not.
  static bool Available();

  // The picks of a span of `width` destination pixels, 16 to 320, where destination pixel j
  // takes source pixel (j x step) >> 32, the step at most 1.0.
  ShuffledSpan(std::uint64_t step, int width);

  // How many bytes from the span's first source pixel LayOnto reads: a row is laid only where
  // they all lie inside the source image.
  std::size_t SourceReach() const { return chunks_[count_ - 1].First + kChunk; }

  // The source row segment at `from` laid onto the destination row at `to`, where not colour 0.
  void LayOnto(const std::uint8_t* from, std::uint8_t* to) const;

 private:
  // Destination pixels At..At + 15 take source pixels First + Picks[k]; the last sixteen end at
  // the span's end and may overlap the ones before (laying a pixel twice changes nothing).
  struct Chunk {
    alignas(kChunk) std::array<std::uint8_t, kChunk> Picks{};
    std::size_t First = 0;
    std::size_t At = 0;
  };
  std::array<Chunk, kImageWidth / kChunk> chunks_{};
  int count_ = 0;
};

}  // namespace platform
