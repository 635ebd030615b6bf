// A transparent span scaled onto row after row, sixteen destination pixels at a time by the
// processor's byte shuffle, where it has one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Image.h"

namespace platform {

// The rows of a rectangle one span lays: destination rows one under another from `To`, row k
// showing the source row segment at `From` moved down as many image rows as the whole part of
// Position + k x Step, the rectangle's 16.16 row step. Laid in one call, with no call, choice of
// path or check of the images' ends a row.
struct SpanRows {
  const std::uint8_t* From = nullptr;
  std::uint8_t* To = nullptr;
  std::uint32_t Position = 0;
  std::uint32_t Step = 0;
  int Count = 0;
};

// Calls lay(from, to) with the source segment and destination row of each row of `rows`.
template <typename Lay>
__attribute__((always_inline)) inline void ForEachSpanRow(const SpanRows& rows, Lay lay) {
  std::uint32_t position = rows.Position;
  std::uint8_t* to = rows.To;
  for (int k = 0; k < rows.Count; ++k, position += rows.Step, to += kImageWidth) {
    lay(rows.From + kImageWidth * static_cast<std::size_t>(position >> 16), to);
  }
}

// Sixteen destination pixels of a scaled span take their pixels from a few neighbouring
// sixteens of the source row (one when the span is enlarged or copied at its own width, up to
// four when shrunk by up to four), so a load and a byte shuffle of each gather them and one
// compare against colour 0 lays them. Which source pixel each takes is the same on every row of
// a rectangle, so the picks are worked out once for all its rows. On x86-64 two sixteens go in
// one register (AVX2, looked for once), whose halves shuffle apart.
class ShuffledSpan {
 public:
  static constexpr int kChunk = 16;
  static constexpr int kMostParts = 4;

  // True when a span of `width` destination pixels stepping by `step` (a fixed-point source step
  // with `fractionBits` fraction bits) can be laid this way: the processor is not an x86-64
  // one without AVX2 (which leaves the rows to the copies' other paths), the span is 16 to 320
  // pixels wide and no sixteen of it reaches over more than four sixteens of the source.
  static bool Suits(std::uint64_t step, int fractionBits, int width);

  // The picks of a span that Suits: destination pixel j takes source pixel
  // (j x step) >> fractionBits. The step is a shrinking span's 16.16 step, or an enlarging
  // one's 32.32 step Ws / Wd rounded up (at most 1): the picks are worked out in vector lanes,
  // exact for those steps.
  ShuffledSpan(std::uint64_t step, int fractionBits, int width);

  // How many bytes from the span's first source pixel LayOnto reads: a row is laid only where
  // they all lie inside the source image.
  std::size_t SourceReach() const { return reach_; }

  // The source row segment at `from` laid onto the destination row at `to`, where not colour 0.
  void LayOnto(const std::uint8_t* from, std::uint8_t* to) const;

  // LayOnto for every row of `rows`, each of whose source segments lies SourceReach inside its
  // image.
  void LayRows(const SpanRows& rows) const;

 private:
  // Destination pixels At + lane x laneGap_ + k (k 0..15) of the two lanes of a pair take, for
  // each part p, the source pixels First[lane] + 16 p + Picks[p][16 lane + k] where that pick
  // is below 16 (a pick with its top bit set takes nothing). A span wider than 32 pixels is
  // cut into 32-pixel pairs (laneGap_ 16), the last ending at the span's end and overlapping
  // the one before; a narrower one is one pair whose second lane ends at the span's end (laying
  // a pixel twice changes nothing). Every sixteen has parts_ parts, the most any of them needs.
  // Only the first parts_ of Picks are set, and only the first count_ pairs: a span is made for
  // every rectangle drawn, and clearing the rest would cost more than the span saves.
  struct Pair {
    alignas(2 * kChunk) std::array<std::array<std::uint8_t, 2 * kChunk>, kMostParts> Picks;
    std::array<std::size_t, 2> First;
    std::size_t At;
  };

  // The picks of every pair, once First and parts_ are known.
  void SetPicks(std::uint64_t step, int fractionBits);

  // LayOnto for sixteens of kParts parts.
  template <int kParts>
  void LayPairs(const std::uint8_t* from, std::uint8_t* to) const;

  // LayRows for sixteens of kParts parts.
  template <int kParts>
  void LayPairRows(const SpanRows& rows) const;

  std::array<Pair, kImageWidth / (2 * kChunk)> pairs_;
  int count_ = 0;
  int parts_ = 1;
  std::size_t laneGap_ = 0;
  std::size_t reach_ = 0;
};

// A transparent span narrower than a sixteen, laid by one byte shuffle a row: its few source
// sixteens are loaded and shuffled into one register, whose lanes past the span pick nothing
// (colour 0), so the 16 bytes of the row it reads and writes back keep their pixels there. On
// x86-64 with AVX2 only: without the shuffle, narrow spans are quicker a word or two a row.
class NarrowShuffledSpan {
 public:
  // Bytes of the destination row from the span's start that LayOnto reads and writes.
  static constexpr std::size_t kRowReach = 16;

  // True when the processor has AVX2 and a span of `width` (1..15) destination pixels stepping
  // by `step` (as for ShuffledSpan) reads within four sixteens of the source.
  static bool Suits(std::uint64_t step, int fractionBits, int width);

  // The picks of a span that Suits.
  NarrowShuffledSpan(std::uint64_t step, int fractionBits, int width);

  // How many bytes from the span's first source pixel LayOnto reads.
  std::size_t SourceReach() const { return static_cast<std::size_t>(parts_) * 16; }

  // The source row segment at `from` laid onto the destination row at `to`, where not colour 0.
  void LayOnto(const std::uint8_t* from, std::uint8_t* to) const;

  // LayOnto for every row of `rows`, each of which holds SourceReach bytes of source and
  // kRowReach of destination inside their images.
  void LayRows(const SpanRows& rows) const;

 private:
  template <int kParts>
  void LayParts(const std::uint8_t* from, std::uint8_t* to) const;

  template <int kParts>
  void LayPartRows(const SpanRows& rows) const;

  // Pick k of part p takes source pixel 16 p + Picks[p][k] where that is below 16; a pick with
  // its top bit set takes nothing. Only the first parts_ are set.
  alignas(16) std::array<std::array<std::uint8_t, 16>, 4> picks_;
  int parts_ = 1;
};

}  // namespace platform
