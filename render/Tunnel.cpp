// The tunnel's portal pillars, roof spans and wall columns, interpolated from mouth to exit.
#include "render/Tunnel.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/Draw.h"

namespace render {

namespace {

constexpr std::uint8_t kTunnelColour = 31;

// One end of the tunnel as the walk saw it.
struct TunnelEnd {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Clip = 0;
  int Right() const { return Left + Width; }
};

// Columns x1..x2 of rows y1..y2, whatever lies outside the image dropped.
void FillBlock(const ViewCanvas& canvas, int x1, int x2, int y1, int y2) {
  x1 = std::max(x1, 0);
  x2 = std::min(x2, platform::kImageWidth - 1);
  y1 = std::max(y1, 0);
  y2 = std::min(y2, platform::kImageHeight - 1);
  if (x1 > x2) {
    return;
  }
  for (int y = y1; y <= y2; ++y) {
    platform::FillPixels(canvas.Row(y).data() + platform::PixelOffset(x1, y), x2 - x1 + 1,
                         kTunnelColour);
  }
}

int Interpolate(int from, int to, std::int64_t j, std::int64_t span) {
  return from + static_cast<int>((static_cast<std::int64_t>(to - from) * j) / span);
}

void DrawPillars(const ViewCanvas& canvas, const TunnelEnd& mouth) {
  if (mouth.Top < 0 || mouth.Top > mouth.Clip) {
    return;
  }
  const int thickness = mouth.Width / 4;
  if (thickness == 0) {
    return;
  }
  const int rightStart = mouth.Right();
  if (rightStart >= 0 && rightStart <= 319) {
    const int width = std::min(thickness, 320 - rightStart);
    FillBlock(canvas, rightStart, rightStart + width - 1, mouth.Top, mouth.Clip);
  }
  int leftStart = mouth.Left + 1 - thickness;
  int width = thickness;
  if (leftStart < 0) {
    width += leftStart;
    leftStart = 0;
  }
  if (width > 0) {
    FillBlock(canvas, leftStart, leftStart + width - 1, mouth.Top, mouth.Clip);
  }
}

void DrawRoof(const ViewCanvas& canvas, const TunnelEnd& mouth, const TunnelEnd& exit) {
  if (exit.Top == mouth.Top) {
    return;
  }
  const TunnelEnd& a = exit.Top < mouth.Top ? exit : mouth;
  const TunnelEnd& b = exit.Top < mouth.Top ? mouth : exit;
  const int span = b.Top - a.Top;
  // Rows above the screen or below the far end's clip row are skipped, so only the rows in
  // 0..min(clip, 199) are walked.
  const int first = std::max(0, -a.Top);
  const int last = std::min(span, std::min(b.Clip, platform::kImageHeight - 1) - a.Top);
  for (int j = last; j >= first; --j) {
    const int row = a.Top + j;
    const int x = Interpolate(a.Left, b.Left, j, span);
    const int width = Interpolate(a.Width, b.Width, j, span) + 1;
    const int start = x - width / 4 + 1;
    const int length = width + 2 * (width / 4) - 2;
    if (start > 319 || length <= 0) {
      continue;
    }
    FillBlock(canvas, start, start + length - 1, row, row);
  }
}

using ColumnLanes = std::uint8_t __attribute__((vector_size(16)));
constexpr int kColumnLanes = sizeof(ColumnLanes);

// A wall standing on one road edge, in the columns from end p's edge column (the smaller) to end
// q's, its top following the roof line and its foot the clip rows from p to q.
//
// Filled row by row sixteen columns at a store, rather than a column at a time, which would
// write a byte on a different row of the image for every pixel: each sixteen's column tops and
// feet are worked out first, and each of its rows then sets the pixels whose column holds the
// row, leaving the others as they were, the same pixels the columns on their own would set.
// The last sixteen ends at the screen's right edge where the wall reaches it, overlapping the
// one before (a pixel set twice is set once).
void DrawWall(const ViewCanvas& canvas, const TunnelEnd& p, const TunnelEnd& q, int pEdge,
              int qEdge) {
  const int span = qEdge - pEdge;
  if (span <= 1) {
    return;
  }
  const int first = std::max(1, -pEdge);
  const int last = std::min(span, 319 - pEdge);
  for (int start = first; start <= last; start += kColumnLanes) {
    const int at = std::min(start, platform::kImageWidth - kColumnLanes - pEdge);
    // A column the wall leaves alone gets a top below its foot.
    ColumnLanes top;
    ColumnLanes bottom;
    int firstRow = platform::kImageHeight;
    int lastRow = -1;
    for (int k = 0; k < kColumnLanes; ++k) {
      const int j = at + k;
      top[k] = 255;
      bottom[k] = 0;
      if (j < first || j > last) {
        continue;
      }
      const int columnTop = Interpolate(p.Top, q.Top, j - 1, span - 1);
      const int columnBottom = Interpolate(p.Clip, q.Clip, j - 1, span - 1);
      if (columnTop < 0 || columnTop > 199 || columnBottom < columnTop) {
        continue;
      }
      top[k] = static_cast<std::uint8_t>(columnTop);
      bottom[k] = static_cast<std::uint8_t>(std::min(columnBottom, platform::kImageHeight - 1));
      firstRow = std::min<int>(firstRow, top[k]);
      lastRow = std::max<int>(lastRow, bottom[k]);
    }
    for (int y = firstRow; y <= lastRow; ++y) {
      std::uint8_t* row = canvas.Row(y).data() + platform::PixelOffset(pEdge + at, y);
      ColumnLanes pixels;
      std::memcpy(&pixels, row, sizeof pixels);
      const auto row8 = static_cast<std::uint8_t>(y);
      const auto covered = reinterpret_cast<ColumnLanes>((top <= row8) & (bottom >= row8));
      pixels = (pixels & ~covered) | (kTunnelColour & covered);
      std::memcpy(row, &pixels, sizeof pixels);
    }
  }
}

}  // namespace

void DrawTunnel(const ViewCanvas& canvas, const state::SpriteEntry& entry) {
  const TunnelEnd mouth{entry.MouthX, entry.MouthTop, entry.MouthWidth, entry.MouthClip};
  const TunnelEnd exit{entry.ExitX, entry.ExitTop, entry.ExitWidth, entry.ExitClip};
  DrawPillars(canvas, mouth);
  DrawRoof(canvas, mouth, exit);
  if (exit.Right() < mouth.Right()) {
    DrawWall(canvas, exit, mouth, exit.Right(), mouth.Right());
  } else {
    DrawWall(canvas, mouth, exit, mouth.Right(), exit.Right());
  }
  if (mouth.Left < exit.Left) {
    DrawWall(canvas, mouth, exit, mouth.Left, exit.Left);
  } else {
    DrawWall(canvas, exit, mouth, exit.Left, mouth.Left);
  }
}

}  // namespace render
