// The road bands, the start and finish line, the distant ground and the horizon panorama.
#pragma once

#include <bitset>
#include <cstdint>

#include "platform/Image.h"
#include "platform/WideShuffledRow.h"
#include "render/RoadTexture.h"
#include "render/RoadWalk.h"
#include "render/ViewImages.h"
#include "state/RenderFields.h"

namespace render {

// Colours of the road drawing.
inline constexpr std::uint8_t kRoadGrey = 7;
inline constexpr std::uint8_t kWhite = 31;
inline constexpr std::uint8_t kKerbRed = 63;
inline constexpr std::uint8_t kLeftVergeBase = 64;         // green ramp
inline constexpr std::uint8_t kViewRightVergeBase = 128;   // yellow ramp
inline constexpr std::uint8_t kMirrorRightVergeBase = 96;  // blue ramp
inline constexpr std::uint8_t kGround = 95;
inline constexpr int kViewWidth = 320;
inline constexpr int kMirrorWidth = 160;

// How one row of road is surfaced. A surface lives for one walk, during which the texture
// stays as it is: each texture row's kept runs are checked against it once, the first time the
// walk draws the row.
struct RoadSurface {
  const platform::Image& TexturePage;
  bool Textured = false;  // the road texture option
  // The lowest row a road band draws; the race view's rows below it never reach the screen.
  int LastDrawnRow = platform::kImageHeight - 1;
  mutable std::bitset<kRoadTextureRows> RunsChecked{};
  RoadTextureRuns& Kept = ThreadRoadTextureRuns();  // found once a walk, not once a row
  // Whether the texture rows' runs are worth finding: not where the processor lays a textured
  // row for less by its 64-byte shuffle, which needs none.
  bool FindsRuns = !platform::WideShufflesRows();
};

// One row of road between columns left and right, with its verges, for a step at `depth` and
// track `offset`; `viewWidth` is 320 in the race view and 160 in the mirror, `rightVergeBase` the
// right verge's colour ramp.
void DrawRoadRow(platform::Image& image, const RoadSurface& surface, int row, int left, int right,
                 std::uint16_t depth, std::uint16_t offset, int viewWidth,
                 std::uint8_t rightVergeBase);

// The rows a step newly covers, its edges joined row by row to those of the previous band; it
// covers them all, but draws only those down to the surface's LastDrawnRow.
void DrawRoadBand(const ViewCanvas& canvas, const RoadSurface& surface, state::RoadWalkValues& walk,
                  const WalkStep& step);

// A full-width white band for a step on the start and finish line (offsets 0..16).
void PaintStartLine(const ViewCanvas& canvas, state::RoadWalkValues& walk, std::int16_t row);

// Ground and panorama above the last road band; `horizonScroll` turns the panorama right.
void FillGroundAndSky(const ViewCanvas& canvas, const platform::Image& texturePage,
                      std::uint16_t coveredTop, std::uint16_t horizonScroll);

}  // namespace render
