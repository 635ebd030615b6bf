// The perspective plane of the introduction and of the result picture: a picture laid on a
// sheet that narrows toward the horizon, one picture row per depth, with the far rows darker.
#pragma once

#include <cstdint>
#include <span>

#include "platform/Image.h"
#include "state/FrontendFields.h"

namespace frontend {

inline constexpr std::uint16_t kPlaneDepths = 200;   // depth 1 nearest .. 200 farthest
inline constexpr std::int16_t kPlaneFirstRow = 199;  // the row before the nearest depth
inline constexpr std::uint8_t kShadowDarkening = 4;

using PictureRow = std::span<const std::uint8_t, platform::kImageWidth>;

// Row y of a 320-wide picture.
inline PictureRow RowOf(const platform::Image& picture, int y) {
  return PictureRow(picture.data() + platform::PixelOffset(0, y), platform::kImageWidth);
}

// The edges of the plane at a depth: left = 160 - 8000 / (depth + 50), right = 160 + that;
// 4 and 316 at depth 1, 128 and 192 at depth 200.
void SetPlaneEdges(state::PlaneWalk& walk);

// The darkening of the far rows: one shade for every eight depths.
constexpr std::uint8_t DepthShade(std::uint16_t depth) {
  return static_cast<std::uint8_t>(depth / 8);
}

// Lays `picture` across columns left .. right - 1 of row y of `destination`, stepping through
// the picture's 320 columns in 16.16 fixed point; a picture pixel p is written as
// (p - shade) mod 256, and nothing where p is 0 or where that result is 0. Rows and columns
// outside the image are left alone.
void DrawShadedRow(PictureRow picture, platform::Image& destination, std::int16_t y,
                   std::int16_t left, std::int16_t right, std::uint8_t shade);

// The shadow of `picture` sampled as DrawShadedRow does: under each picture pixel that is not
// 0 the destination pixel v becomes (v - 4) mod 256, unless that result is 0.
void DrawShadowRow(PictureRow picture, platform::Image& destination, std::int16_t y,
                   std::int16_t left, std::int16_t right);

// Walks depths 1..200 nearest first. Depth i lies on the row rowOfDepth(i); the rows from there
// down to the previous depth's row show the picture row pictureRowOf(i) (empty: none), each
// drawn by drawRow(picture, y) with walk.Left and walk.Right bent, row after row, toward the
// previous depth's edges. A depth on the same row as the previous one draws nothing.
template <typename RowOfDepth, typename PictureRowOf, typename DrawRow>
void WalkBentPlane(state::PlaneWalk& walk, RowOfDepth rowOfDepth, PictureRowOf pictureRowOf,
                   DrawRow drawRow) {
  walk.PreviousRow = kPlaneFirstRow;
  std::int16_t depthLeft = 0;
  std::int16_t depthRight = platform::kImageWidth - 1;
  for (walk.Depth = 1; walk.Depth <= kPlaneDepths; ++walk.Depth) {
    walk.PreviousLeft = depthLeft;
    walk.PreviousRight = depthRight;
    SetPlaneEdges(walk);
    depthLeft = walk.Left;
    depthRight = walk.Right;
    const std::int16_t depthRow = rowOfDepth(walk.Depth);
    if (depthRow != walk.PreviousRow) {
      const auto picture = pictureRowOf(walk.Depth);
      for (walk.Row = depthRow; walk.Row < walk.PreviousRow;) {
        if (picture) {
          drawRow(*picture, walk.Row);
        }
        ++walk.Row;
        const int rowsLeft = walk.PreviousRow - walk.Row + 1;
        walk.Left =
            static_cast<std::int16_t>(walk.Left + (walk.PreviousLeft - walk.Left) / rowsLeft);
        walk.Right =
            static_cast<std::int16_t>(walk.Right + (walk.PreviousRight - walk.Right) / rowsLeft);
      }
    }
    walk.Left = depthLeft;
    walk.Right = depthRight;
    walk.PreviousRow = depthRow;
  }
}

}  // namespace frontend
