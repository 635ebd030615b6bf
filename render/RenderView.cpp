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

// True when a step records nothing and draws nothing: no tunnel end, no roadside object, no
// car slice, no start line and no band above the covered rows. Most of a walk's six hundred
// steps are bare, and this is all they cost beyond the stepping.
bool IsBareStep(const state::GameState& state, const state::RoadWalkValues& walk,
                const WalkStep& step) {
  return !IsTunnelEnd(step.Offset) && (step.Offset & 0x7F) != 0 &&
         step.Offset != state.NextSliceOffset && step.Offset > 16 && !IsBandVisible(walk, step.Row);
}

// What the walk does at a step that stands: tunnels, roadside objects, opponent cars, then the
// road band (or the start line). The walk steps on a local copy of its values, handed over to
// the state's copy for the callees, which move on only its cover. The bare steps are marked the
// likely ones: without that the compiler spares the calls and keeps some of the walk's values
// in memory, stepping them there.
void WalkTheRoad(state::GameState& state, const state::CarTable& cars,
                 const resources::TrackProfile& track, const ViewImages& images,
                 CarSlicesAhead& slicesAhead, std::uint8_t stepCounter) {
  const RoadSurface surface{images.TexturePage, state.RoadTextureOption != 0};
  state::RoadWalkValues walk = state.RoadWalk;
  WalkStep step;
  while (StepRoadWalk(walk, track, step)) {
    if (IsBareStep(state, walk, step)) [[likely]] {
      state.StepInTunnel = InTunnelStretch(step.Offset) ? 1 : 0;
      continue;
    }
    HandOverStep(state.RoadWalk, walk);
    RecordTunnel(state, step);
    RecordRoadsideObjects(state, step, stepCounter);
    if (step.Offset == state.NextSliceOffset) {
      FindCarSlices(state, cars, slicesAhead, step, stepCounter);
    }
    if (step.Offset <= 16) {
      PaintStartLine(images.BackBuffer, state.RoadWalk, step.Row);
    } else if (IsBandVisible(state.RoadWalk, step.Row)) {
      DrawRoadBand(images.BackBuffer, surface, state.RoadWalk, step);
    }
    TakeBackCover(walk, state.RoadWalk);
  }
  HandOverWalk(state.RoadWalk, walk);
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
  CarSlicesAhead slicesAhead(cars, viewedIndex, viewed.TrackPos);
  WalkTheRoad(state, cars, track, images, slicesAhead, stepCounter);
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
