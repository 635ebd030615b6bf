// The introduction: loading its pictures, and its 800 steps of shadow and sheet.
#include "frontend/Introduction.h"

#include <optional>

#include "frontend/RecedingPlane.h"
#include "frontend/SpaceKey.h"
#include "platform/Display.h"
#include "resources/ArchiveFields.h"
#include "resources/PictureLoad.h"

namespace frontend {

namespace {

constexpr std::uint16_t kIntroductionSteps = 800;
constexpr int kStripRows = 600;  // the three pictures one under the other
// The steps in which the second picture moves in last two FrameTicks.
constexpr std::uint16_t kSlowFirst = 400;
constexpr std::uint16_t kSlowLast = 600;

std::int16_t ShadowRowOf(std::uint16_t depth) {
  return static_cast<std::int16_t>(5900 / (depth + 50) + 82);
}

std::int16_t SheetRowOf(std::uint16_t depth) {
  return static_cast<std::int16_t>(11500 / (depth + 50) - 30);
}

// The strip row shown at a depth for the walk's distance, if the strip reaches there.
std::optional<PictureRow> StripRowAt(const state::PicturePages& pages, state::PlaneWalk& walk,
                                     std::uint16_t depth) {
  walk.SourceRow = static_cast<std::int16_t>(kIntroductionSteps - depth - walk.Distance);
  const int t = walk.SourceRow;
  if (t < 0 || t >= kStripRows) {
    return std::nullopt;
  }
  if (t < platform::kImageHeight) {
    return RowOf(pages.TexturePage, t);
  }
  if (t < 2 * platform::kImageHeight) {
    return RowOf(pages.IntroPage, t - platform::kImageHeight);
  }
  return RowOf(pages.PcxScratch, t - 2 * platform::kImageHeight);
}

// The shadow: the strip's outline darkens the ground, each depth's rows with its own edges.
void DrawShadowPass(state::PicturePages& pages, state::PlaneWalk& walk) {
  walk.PreviousRow = kPlaneFirstRow;
  for (walk.Depth = 1; walk.Depth <= kPlaneDepths; ++walk.Depth) {
    SetPlaneEdges(walk);
    const std::int16_t depthRow = ShadowRowOf(walk.Depth);
    if (depthRow != walk.PreviousRow) {
      const auto strip = StripRowAt(pages, walk, walk.Depth);
      for (walk.Row = depthRow; strip && walk.Row < walk.PreviousRow; ++walk.Row) {
        DrawShadowRow(*strip, pages.BackBuffer, walk.Row, walk.Left, walk.Right);
      }
    }
    walk.PreviousRow = depthRow;
  }
}

// The sheet: the strip itself, darker with depth, edges bent between depths.
void DrawSheetPass(state::PicturePages& pages, state::PlaneWalk& walk) {
  WalkBentPlane(
      walk, SheetRowOf,
      [&pages, &walk](std::uint16_t depth) { return StripRowAt(pages, walk, depth); },
      [&pages, &walk](PictureRow strip, std::int16_t y) {
        DrawShadedRow(strip, pages.BackBuffer, y, walk.Left, walk.Right, DepthShade(walk.Depth));
      });
}

}  // namespace

void DrawIntroductionStep(state::PicturePages& pages, state::PlaneWalk& walk) {
  pages.BackBuffer = pages.SpritePage;
  DrawShadowPass(pages, walk);
  DrawSheetPass(pages, walk);
}

void Introduction(state::Game& game, resources::Archive& archive) {
  platform::Pc& pc = game.Pc;
  state::GameState& state = game.State;
  state::PicturePages& pages = game.Pages;

  const auto name = [&state](resources::MemberId id) { return resources::MemberNameOf(state, id); };
  platform::SetGraphicsMode(pc);
  resources::LoadPicture(archive, pc, name(resources::MemberId::PresFond), pages.PcxScratch,
                         pages.SpritePage);
  resources::LoadPicture(archive, pc, name(resources::MemberId::Pro1), pages.PcxScratch,
                         pages.TexturePage);
  resources::LoadPicture(archive, pc, name(resources::MemberId::Pro2), pages.PcxScratch,
                         pages.IntroPage);
  // The scratch page receives the member's bytes, so the last picture passes through the
  // BackBuffer on its way there.
  resources::LoadPicture(archive, pc, name(resources::MemberId::Pro3), pages.PcxScratch,
                         pages.BackBuffer);
  pages.PcxScratch = pages.BackBuffer;

  state::PlaneWalk& walk = state.Plane;
  walk.Distance = kIntroductionSteps;
  state.KeyTable[kScanSpace] = 0;
  for (std::uint16_t step = 1;; ++step) {
    state.FrameTick = 0;
    DrawIntroductionStep(pages, walk);
    platform::PresentBackBuffer(pc, pages.BackBuffer);
    while (state.FrameTick == 0) {
      pc.Idle();
    }
    if (walk.Distance >= kSlowFirst && walk.Distance <= kSlowLast) {
      while (state.FrameTick < 2) {
        pc.Idle();
      }
    }
    --walk.Distance;
    if (step == kIntroductionSteps || state.KeyTable[kScanSpace] != 0) {
      return;
    }
  }
}

}  // namespace frontend
