// Scaled copies: a source row segment onto a destination row segment of any length, and a
// source rectangle onto a destination rectangle, with nearest-pixel integer stepping.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Image.h"

namespace platform {

// How many of a row's run starts RunHolding searches.
inline constexpr int kRunsSearched = 24;

// A row of an image as runs of one colour: run k covers columns Starts[k] to Starts[k + 1] - 1,
// and Starts[Count] is the row's width, as are the places after it up to kRunsSearched. RunOf[c] is
// the run holding column c, so a clipped span finds its first and last runs without a search. The
// count comes first, so that with the first starts it fills one line of the cache: a span of a
// whole row of a few runs reads no other.
struct RowRuns {
  int Count = 0;
  std::array<std::uint16_t, kImageWidth + 1> Starts{};
  std::array<std::uint16_t, kImageWidth> RunOf{};
};

// A row whose runs are not known.
inline constexpr RowRuns kNoRowRuns{};

// The run of `runs` (at least one) holding column `column` of its row. A row of up to
// kRunsSearched runs has its count and starts in the line of the cache they begin in, and is
// searched there rather than looked up in RunOf, whose entries for the row lie in lines of their
// own that a row read once a frame has to fetch.
int RunHolding(const RowRuns& runs, int column);

// The runs of the 320 pixels from `row`.
void FindRowRuns(const std::uint8_t* row, RowRuns& runs);

// Source columns s1..s2 of row sy onto destination columns x1..x2 of row y, clipped to the
// destination image. The transparent form leaves the destination where the source is colour 0.
void ScaleSpan(const Image& source, std::int16_t sy, std::int16_t s1, std::int16_t s2,
               Image& destination, std::int16_t y, std::int16_t x1, std::int16_t x2);
void ScaleSpanTransparent(const Image& source, std::int16_t sy, std::int16_t s1, std::int16_t s2,
                          Image& destination, std::int16_t y, std::int16_t x1, std::int16_t x2);

// ScaleSpan for a source row whose runs are known (`runs` describes row sy): each run becomes
// one fill of the destination pixels it covers, found by the same stepping, so a row of a few
// wide runs costs a few fills instead of a step for every pixel; a span too narrow for its
// row's runs to pay (or given no runs at all) is stepped a pixel at a time. Where the processor
// lays rows by the 64-byte shuffle (WideShufflesRows), a span it takes is laid so and the runs
// go unread. Same pixels as ScaleSpan.
void ScaleSpanByRuns(const Image& source, const RowRuns& runs, std::int16_t sy, std::int16_t s1,
                     std::int16_t s2, Image& destination, std::int16_t y, std::int16_t x1,
                     std::int16_t x2);

// The source rectangle (sx, sy, sw x sh) onto the destination rectangle (dx, dy, dw x dh).
void ScaleRect(const Image& source, std::int16_t sx, std::int16_t sy, std::uint16_t sw,
               std::uint16_t sh, Image& destination, std::int16_t dx, std::int16_t dy,
               std::uint16_t dw, std::uint16_t dh);
// Drawing only the destination rows in `window`, the others left alone.
void ScaleRectTransparent(const Image& source, std::int16_t sx, std::int16_t sy, std::uint16_t sw,
                          std::uint16_t sh, Image& destination, std::int16_t dx, std::int16_t dy,
                          std::uint16_t dw, std::uint16_t dh, RowWindow window = {});

}  // namespace platform
