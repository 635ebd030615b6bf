// Drawing the road from the walk: bands of rows, the start line, ground and panorama.
#include "render/RoadDrawing.h"

#include <algorithm>
#include <cstring>

#include "platform/Draw.h"
#include "platform/Scale.h"
#include "render/Projection.h"
#include "render/RoadTexture.h"

namespace render {

namespace {

// A plain run of whole pixels; callers keep it inside the row.
void FillRun(platform::Image& image, int row, int first, int count, std::uint8_t colour) {
  if (row < 0 || row >= platform::kImageHeight || count <= 0) {
    return;
  }
  platform::FillPixels(image.data() + platform::PixelOffset(first, row), count, colour);
}

std::int16_t Narrow(int value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

int FloorHalf(int value) {
  return value >= 0 ? value / 2 : -((1 - value) / 2);
}

// How a step's rows are surfaced: its texture row and that row's runs, or the flat road.
struct StepSurface {
  const RoadSurface& Surface;
  std::int16_t TextureRow = 0;
  const platform::RowRuns* Runs = nullptr;  // null for the flat road
};

StepSurface SurfaceAt(const RoadSurface& surface, std::uint16_t offset) {
  if (!surface.Textured) {
    return {surface};
  }
  const auto textureRow = static_cast<std::int16_t>((offset / 2) % kRoadTextureRows);
  if (!surface.FindsRuns) {
    return {surface, textureRow, &platform::kNoRowRuns};
  }
  RoadTextureRuns& kept = surface.Kept;
  const auto checked = static_cast<std::size_t>(textureRow);
  if (surface.RunsChecked[checked]) {
    if (const platform::RowRuns* runs = kept.KeptFor(surface.TexturePage, textureRow)) {
      return {surface, textureRow, runs};
    }
  }
  surface.RunsChecked[checked] = true;
  return {surface, textureRow, &kept.Of(surface.TexturePage, textureRow)};
}

// The flat road's row: grey, a white middle line every other stretch, and kerbs.
void DrawFlatRoadRow(platform::Image& image, std::int16_t y, int left, int right,
                     std::uint16_t offset) {
  platform::FillSpan(image, y, Narrow(left), Narrow(right), kRoadGrey);
  const int quarter = (right - left) / 32;
  if ((offset & 0x40) != 0) {
    const int middle = FloorHalf(left + right);
    platform::FillSpan(image, y, Narrow(middle - quarter), Narrow(middle + quarter), kWhite);
  }
  const auto kerb = static_cast<std::uint8_t>(kWhite + (offset & 8) * 4);
  platform::FillSpan(image, y, Narrow(left), Narrow(left + quarter), kerb);
  platform::FillSpan(image, y, Narrow(right - quarter), Narrow(right), kerb);
}

// The road's row, then its verges either side, which it never overlaps. In that order because
// the textured road's run fills keep aside the pixels just past the road and put them back: read
// straight after the right verge's stores, those pixels would wait for the stores to land.
void DrawRoadRowOn(platform::Image& image, const StepSurface& surface, int row, int left, int right,
                   std::uint16_t depth, std::uint16_t offset, int viewWidth,
                   std::uint8_t rightVergeBase) {
  const std::int16_t y = Narrow(row);
  if (surface.Runs != nullptr) {
    platform::ScaleSpanByRuns(surface.Surface.TexturePage, *surface.Runs, surface.TextureRow, 0,
                              319, image, y, Narrow(left), Narrow(right));
  } else {
    DrawFlatRoadRow(image, y, left, right, offset);
  }
  const int shade = depth / 20;
  if (left > 0) {
    FillRun(image, row, 0, std::min(left, viewWidth),
            static_cast<std::uint8_t>(kLeftVergeBase + shade));
  }
  const int gap = viewWidth - 1 - right;
  if (gap > 0) {
    const int count = std::min(gap, viewWidth);
    FillRun(image, row, viewWidth - count, count,
            static_cast<std::uint8_t>(rightVergeBase + shade));
  }
}

}  // namespace

void DrawRoadRow(platform::Image& image, const RoadSurface& surface, int row, int left, int right,
                 std::uint16_t depth, std::uint16_t offset, int viewWidth,
                 std::uint8_t rightVergeBase) {
  DrawRoadRowOn(image, SurfaceAt(surface, offset), row, left, right, depth, offset, viewWidth,
                rightVergeBase);
}

void DrawRoadBand(const ViewCanvas& canvas, const RoadSurface& surface, state::RoadWalkValues& walk,
                  const WalkStep& step) {
  if (!IsBandVisible(walk, step.Row)) {
    return;
  }
  const int exactLeft = RoadLeftEdge(walk);
  const int exactRight = exactLeft + RoadWidth(step.Depth);
  if (step.Row <= surface.LastDrawnRow) {
    // Each row's edges follow from the row above's, so the rows not drawn, all at the bottom,
    // are simply where the joining stops.
    const int lastRow = std::min<int>(walk.CoveredTop - 1, surface.LastDrawnRow);
    int left = exactLeft;
    int right = exactRight;
    const StepSurface stepSurface = SurfaceAt(surface, step.Offset);
    DrawRoadRowOn(canvas.Row(step.Row), stepSurface, step.Row, left, right, step.Depth, step.Offset,
                  kViewWidth, kViewRightVergeBase);
    for (int k = walk.CoveredTop - step.Row - 1, row = step.Row + 1; row <= lastRow; --k, ++row) {
      left = DivideTowardZero(walk.PrevLeft + k * left, k + 1);
      right = DivideTowardZero(walk.PrevRight + k * right, k + 1);
      DrawRoadRowOn(canvas.Row(row), stepSurface, row, left, right, step.Depth, step.Offset,
                    kViewWidth, kViewRightVergeBase);
    }
  }
  CoverRows(walk, step.Row, Narrow(exactLeft), Narrow(exactRight));
}

void PaintStartLine(const ViewCanvas& canvas, state::RoadWalkValues& walk, std::int16_t row) {
  if (static_cast<std::uint16_t>(row) > walk.CoveredTop) {
    return;
  }
  int y = row;
  do {
    platform::FillSpan(canvas.Row(y), Narrow(y), 0, 319, kWhite);
    ++y;
  } while (y < walk.CoveredTop);
  walk.CoveredTop = static_cast<std::uint16_t>(row);
}

void FillGroundAndSky(const ViewCanvas& canvas, const platform::Image& texturePage,
                      std::uint16_t coveredTop, std::uint16_t horizonScroll) {
  const int top = std::clamp<int>(coveredTop, 50, 200);
  int panoramaEnd = top;
  if (top > kViewHorizonRow) {
    canvas.ForEachStretch(
        kViewHorizonRow, top - 1, [&](platform::Image& image, platform::RowWindow rows) {
          const int first = std::max(rows.First, kViewHorizonRow);
          const int end = std::min(rows.End, top);
          std::memset(image.data() + platform::PixelOffset(0, first), kGround,
                      static_cast<std::size_t>(end - first) * platform::kImageWidth);
        });
    panoramaEnd = kViewHorizonRow;
  }
  const int rows = panoramaEnd - 50;
  if (rows <= 0) {
    return;
  }
  // Each row is its picture row turned right by `scroll`. Apart from the first `scroll` pixels
  // of each, the rows together are the picture's rows moved on by `scroll` as one block: one
  // long copy lays them all, then a short copy a row puts its first pixels from its own end.
  const int scroll = horizonScroll % platform::kImageWidth;
  const std::uint8_t* picture = texturePage.data() + platform::PixelOffset(0, 150);
  // The panorama's rows all lie above the dashboard's, so on one image.
  static_assert(kViewHorizonRow <= ViewCanvas::kFirstDashboardRow);
  std::uint8_t* view = canvas.Row(50).data() + platform::PixelOffset(0, 50);
  const auto block = static_cast<std::size_t>(rows * platform::kImageWidth);
  const auto turn = static_cast<std::size_t>(scroll);
  std::memcpy(view + turn, picture, block - turn);
  for (std::size_t start = 0; start < block; start += platform::kImageWidth) {
    platform::CopyPixels(view + start, picture + start + platform::kImageWidth - turn, scroll);
  }
}

}  // namespace render
