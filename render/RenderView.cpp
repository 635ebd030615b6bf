// The race view's frame, step by step in the order the game has always drawn it.
#include "render/RenderView.h"

#include "platform/Palette.h"
#include "render/Cockpit.h"
#include "render/RoadDrawing.h"
#include "render/RoadWalk.h"
#include "render/Scenery.h"
#include "render/SpriteList.h"

namespace render {

namespace {

std::uint16_t ViewedIndex(const state::GameState& state) {
  return state.CameraCar < state::kCarCount ? state.CameraCar : 0;
}

// What the walk does at a step that stands: tunnels, roadside objects, opponent cars, then the
// road band (or the start line).
void WalkTheRoad(state::GameState& state, const state::CarTable& cars,
                 const resources::TrackProfile& track, const ViewImages& images,
                 std::uint16_t viewedIndex, std::uint8_t stepCounter) {
  const RoadSurface surface{images.TexturePage, state.RoadTextureOption != 0};
  WalkStep step;
  while (StepRoadWalk(state.RoadWalk, track, step)) {
    RecordTunnel(state, step);
    RecordRoadsideObjects(state, step, stepCounter);
    if (step.Offset == state.NextSliceOffset) {
      FindCarSlices(state, cars, viewedIndex, step, stepCounter);
    }
    if (step.Offset <= 16) {
      PaintStartLine(images.BackBuffer, state.RoadWalk, step.Row);
    } else if (IsBandVisible(state.RoadWalk, step.Row)) {
      DrawRoadBand(images.BackBuffer, surface, state.RoadWalk, step);
    }
  }
}

}  // namespace

void ComposeRaceView(state::GameState& state, const state::CarTable& cars,
                     const resources::TrackProfile& track, const ViewImages& images,
                     const resources::FontBuffer& font, std::uint8_t stepCounter) {
  const std::uint16_t viewedIndex = ViewedIndex(state);
  const state::CarRecord& viewed = cars[viewedIndex];
  state.SpriteCount = 0;
  state.NextSliceOffset = viewed.TrackPos;
  BeginRoadWalk(state.RoadWalk, viewed);
  ResetTunnelMouth(state, viewed);
  WalkTheRoad(state, cars, track, images, viewedIndex, stepCounter);
  FillGroundAndSky(images.BackBuffer, images.TexturePage, state.RoadWalk.CoveredTop,
                   viewed.HorizonScroll);
  DrawSpriteList(state, images.BackBuffer, images.SpritePage);
  DrawCockpit(state, viewed, images, font);
}

void RenderView(state::GameState& state, state::CarTable& cars,
                const resources::TrackProfile& track, const ViewImages& images,
                const resources::FontBuffer& font, platform::Pc& pc) {
  switch (UpdateTunnelPalette(state, cars[ViewedIndex(state)])) {
    case PaletteChange::Dim:
      platform::DimPalette(pc, state);
      break;
    case PaletteChange::Restore:
      platform::RestorePalette(pc, state);
      break;
    case PaletteChange::None:
      break;
  }
  ComposeRaceView(state, cars, track, images, font, state.StepCounter);
}

}  // namespace render
