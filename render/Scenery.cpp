// Recording tunnels and roadside objects during the walk, the tunnel palette, and the posts.
#include "render/Scenery.h"

#include <algorithm>

#include "platform/Draw.h"
#include "platform/FixedPoint.h"
#include "render/Projection.h"
#include "render/SpriteList.h"

namespace render {

namespace {

// Turns steps of the road walk into sprite list entries and decides when the palette changes for a
// tunnel. The walk runs near to far, so a tunnel's mouth is met before its exit: the mouth is
// parked in the shared TunnelMouth field, and the exit step joins both ends into one entry.
// Roadside objects are appended in pairs, left then right, at the size the road has at their step.
// Drawing happens later from the finished list, where a roadside entry may end up as a plain post.
constexpr std::uint8_t kPostColour = 255;
constexpr std::uint8_t kObjectWidth = 33;
constexpr std::uint8_t kObjectHeight = 49;

// Keeps the low 16 bits, so 40000 becomes -25536 instead of being clamped.
std::int16_t Narrow(int value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

}  // namespace

PaletteChange UpdateTunnelPalette(state::RenderFields& fields, state::CarRecord& viewed) {
  viewed.InTunnel = InTunnelStretch(viewed.TrackPos) ? 1 : 0;
  // A car off the road keeps normal light even within a tunnel stretch, though its InTunnel flag
  // stays set.
  const bool darkWanted = viewed.InTunnel == 1 && viewed.OffRoad != 1;
  if (darkWanted && fields.PaletteNormal == 1) {
    fields.PaletteNormal = 0;
    return PaletteChange::Dim;
  }
  // PaletteNormal changes together with the returned value, so the caller gets each change once
  // and must act on it then.
  if (!darkWanted && fields.PaletteNormal != 1) {
    fields.PaletteNormal = 1;
    return PaletteChange::Restore;
  }
  return PaletteChange::None;
}

void ResetTunnelMouth(state::RenderFields& fields, const state::CarRecord& viewed) {
  fields.TunnelMouth.Left = platform::WrapAdd16(viewed.Lateral, kViewAxisColumn);
  fields.TunnelMouth.Width = 1000;
  // The same formula as in RecordTunnelEnd, for row 199 and width 1000, gives -51. DrawPillars
  // skips a mouth with a negative top, so no portal appears around the eye, while roof and walls
  // still start from here.
  fields.TunnelMouth.Top = 199 - 1000 / 4;
  fields.TunnelMouth.Clip = 199;
}

void RecordTunnelEnd(state::RenderFields& fields, const WalkStep& step) {
  const bool mouth = step.Offset == 4000 || step.Offset == 11000;
  const bool exit = step.Offset == 4400 || step.Offset == 11200;
  if (!mouth && !exit) {
    return;
  }
  const std::int16_t left = RoadLeftEdge(fields.RoadWalk);
  const std::uint16_t width = RoadWidth(step.Depth);
  // The tunnel is a quarter as high as the road is wide: width 200 at row 120 puts the roof at row
  // 70.
  const std::int16_t top = Narrow(step.Row - width / 4);
  const auto clip = static_cast<std::uint8_t>(fields.RoadWalk.CoveredTop);
  if (mouth) {
    fields.TunnelMouth = {left, static_cast<std::int16_t>(width), top, clip};
    return;
  }
  state::SpriteEntry entry;
  entry.Kind = state::SpriteKind::TunnelSprite;
  entry.MouthX = fields.TunnelMouth.Left;
  entry.MouthTop = fields.TunnelMouth.Top;
  entry.MouthWidth = static_cast<std::uint16_t>(fields.TunnelMouth.Width);
  entry.MouthClip = fields.TunnelMouth.Clip;
  entry.ExitX = left;
  entry.ExitTop = top;
  entry.ExitWidth = width;
  entry.ExitClip = clip;
  // Appended at the exit, the entry is drawn before those recorded between mouth and exit, so cars
  // inside the tunnel appear over it.
  AppendSprite(fields, entry);
}

SheetPlace RoadsidePicture(RoadSide side, std::uint16_t word, std::uint16_t offset,
                           std::uint8_t stepCounter) {
  const auto rise = static_cast<std::uint8_t>(word >> 8);
  const auto turn = static_cast<std::uint8_t>(word & 0xFF);
  // Rise is tested before turn, so a step that both climbs or dips and bends shows a rise picture.
  if (rise >= 1 && rise <= 128) {
    return {213, 40};
  }
  if (rise >= 129) {
    return {248, 40};
  }
  if (side == RoadSide::Left && turn >= 1 && turn <= 128) {
    return {143, 40};
  }
  if (side == RoadSide::Right && turn >= 128) {
    return {178, 40};
  }
  // Pictures lie 35 columns apart and repeat after eight counts: a stepCounter of 5 gives 5 / 2 =
  // 2, hence column 73.
  const auto column = static_cast<std::uint16_t>(3 + 35 * ((stepCounter / 2) & 3));
  if (side == RoadSide::Left && offset % 512 == 0) {
    return {column, 94};
  }
  if (side == RoadSide::Right && offset % 1024 == 0) {
    return {column, 148};
  }
  return {column, 40};
}

void PlaceRoadsideObjects(state::RenderFields& fields, const WalkStep& step,
                          std::uint8_t stepCounter) {
  const int width = RoadWidth(step.Depth);
  const int quarter = width / 4;
  const int tall = width / 2;
  // A road under 4 pixels wide is too far off to show objects.
  if (quarter == 0 || tall <= 1) {
    return;
  }
  const int left = RoadLeftEdge(fields.RoadWalk);
  state::SpriteEntry entry;
  entry.DrawWidth = static_cast<std::uint16_t>(quarter + 1);
  entry.DrawHeight = static_cast<std::uint16_t>(tall);
  entry.ClipRow = static_cast<std::uint8_t>(fields.RoadWalk.CoveredTop);
  entry.SrcWidth = kObjectWidth;
  entry.SrcHeight = kObjectHeight;
  entry.Kind = state::SpriteKind::RoadsideObject;
  // Puts the object's last row on the step's row: width 80 at row 100 gives 40 rows, from 61 to
  // 100.
  const int top = step.Row - tall + 1;
  // The left side accepts a top row of 0, the right side does not.
  if (top >= 0) {
    const SheetPlace picture = RoadsidePicture(RoadSide::Left, step.Word, step.Offset, stepCounter);
    entry.DrawX = Narrow(left - width);
    entry.DrawTop = static_cast<std::uint16_t>(top);
    entry.SrcX = picture.X;
    entry.SrcY = picture.Y;
    AppendSprite(fields, entry);
  }
  if (top - 1 >= 0) {
    const SheetPlace picture =
        RoadsidePicture(RoadSide::Right, step.Word, step.Offset, stepCounter);
    // One road width beyond the right edge: with left 100 and width 80 the object starts at column
    // 260, its partner at 20.
    entry.DrawX = Narrow(left + 2 * width);
    entry.DrawTop = static_cast<std::uint16_t>(top);
    entry.SrcX = picture.X;
    entry.SrcY = picture.Y;
    AppendSprite(fields, entry);
  }
}

void DrawPostSprite(const ViewCanvas& canvas, const state::SpriteEntry& entry) {
  const int start = entry.DrawX + entry.DrawWidth / 2 - entry.DrawWidth / 8;
  int thickness = 2 * (entry.DrawWidth / 8);
  if (thickness == 0) {
    thickness = 1;
  }
  const int bottom = std::min(entry.DrawTop + entry.DrawHeight, entry.ClipRow - 1);
  if (bottom < entry.DrawTop) {
    return;
  }
  // A line straight down is its pixels from top to bottom, so it splits between the canvas's
  // images at any row.
  canvas.ForEachStretch(entry.DrawTop, bottom,
                        [&](platform::Image& image, platform::RowWindow rows) {
                          const int top = std::max<int>(entry.DrawTop, rows.First);
                          const int last = std::min(bottom, rows.End - 1);
                          if (top > last) {
                            return;
                          }
                          for (int column = std::max(start, 0);
                               column < start + thickness && column <= 319; ++column) {
                            platform::DrawLine(image, Narrow(column), Narrow(top), Narrow(column),
                                               Narrow(last), kPostColour);
                          }
                        });
}

}  // namespace render
