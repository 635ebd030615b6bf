// A transparent span scaled onto row after row, sixteen destination pixels at a time by the
// processor's byte shuffle, where it has one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Image.h"

namespace platform {

// Sixteen destination pixels of a scaled span take their pixels from a few neighbouring
// sixteens of the source row (one when the span is enlarged or copied at its own width, up to
// four when shrunk by up to four), so a load and a byte shuffle of each gather them and one
// compare against colour 0 lays them. Which source pixel each takes is the same on every row of
// a rectangle, so the picks are worked out once for all its rows.
class ShuffledSpan {
 public:
  static constexpr int kChunk = 16;
  static constexpr int kMostParts = 4;

  // True when a span of `width` destination pixels stepping by `step` (a fixed-point source step
  // with `fractionBits` fraction bits) can be laid this way: the processor shuffles bytes, the
  // span is 16 to 320 pixels wide and no sixteen of it reaches over more than four sixteens of
  // the source.
  static bool Suits(std::uint64_t step, int fractionBits, int width);

  // The picks of a span that Suits: destination pixel j takes source pixel
  // (j x step) >> fractionBits.
  ShuffledSpan(std::uint64_t step, int fractionBits, int width);

  // How many bytes from the span's first source pixel LayOnto reads: a row is laid only where
  // they all lie inside the source image.
  std::size_t SourceReach() const { return reach_; }

  // The source row segment at `from` laid onto the destination row at `to`, where not colour 0.
  void LayOnto(const std::uint8_t* from, std::uint8_t* to) const;

 private:
  // Destination pixels At..At + 15 take, for each part p, the source pixels
  // First + 16 p + Picks[p][k] where that pick is below 16 (a pick with its top bit set takes
  // nothing). The last sixteen end at the span's end and may overlap the ones before (laying a
  // pixel twice changes nothing).
  // Only the first Parts of Picks are set, and only the first count_ chunks: a span is made for
  // every rectangle drawn, and clearing the rest would cost more than the span saves.
  struct Chunk {
    alignas(kChunk) std::array<std::array<std::uint8_t, kChunk>, kMostParts> Picks;
    std::size_t First;
    std::size_t At;
    int Parts;
  };
  std::array<Chunk, kImageWidth / kChunk> chunks_;
  int count_ = 0;
  std::size_t reach_ = 0;
};

}  // namespace platform
