// The race view's frame, step by step in the order the game has always drawn it.
#include "render/RenderView.h"

#include <bit>

#include "platform/Palette.h"
#include "render/Cockpit.h"
#include "render/RoadDrawing.h"
#include "render/RoadWalk.h"
#include "render/RoadWalkLanes.h"
#include "render/Scenery.h"
#include "render/SpriteList.h"

namespace render {

namespace {

std::uint16_t ViewedIndex(const state::GameState& state) {
  return state.CameraCar < state::kCarCount ? state.CameraCar : 0;
}

// True at the offsets where a step records something whatever its row: a tunnel end, a roadside
// object's place, the next car slice and the start line.
constexpr bool IsMarkedOffset(const state::GameState& state, std::uint16_t offset) {
  return IsTunnelEnd(offset) || (offset & 0x7F) == 0 || offset == state.NextSliceOffset ||
         offset <= 16;
}

// True when a step records nothing and draws nothing: no marked offset and no band above the
// covered rows. Most of a walk's six hundred steps are bare, and this is all they cost beyond
// the stepping.
bool IsBareStep(const state::GameState& state, const state::RoadWalkValues& walk,
                const WalkStep& step) {
  return !IsMarkedOffset(state, step.Offset) && !IsBandVisible(walk, step.Row);
}

// What the walk does at a step that stands: tunnels, roadside objects, opponent cars, then the
// road band (or the start line), the callees reading the state's copy of the walk's values and
// moving on only its cover.
inline void StandAtStep(state::GameState& state, state::RoadWalkValues& walk,
                        const state::CarTable& cars, const RoadSurface& surface,
                        const ViewImages& images, CarSlicesAhead& slicesAhead,
                        std::uint8_t stepCounter, const WalkStep& step) {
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

#if defined(__x86_64__)

// IsMarkedOffset in the lanes of eight offsets.
__attribute__((target("avx2"))) __m128i MarkedOffsets(const state::GameState& state,
                                                      __m128i offsets) {
  const __m128i ends =
      _mm_or_si128(_mm_or_si128(OffsetsAt(offsets, 4000), OffsetsAt(offsets, 4400)),
                   _mm_or_si128(OffsetsAt(offsets, 11000), OffsetsAt(offsets, 11200)));
  const __m128i objects = OffsetsAt(_mm_and_si128(offsets, _mm_set1_epi16(0x7F)), 0);
  const __m128i line = _mm_cmpgt_epi16(_mm_set1_epi16(17), offsets);
  return _mm_or_si128(_mm_or_si128(ends, objects),
                      _mm_or_si128(line, OffsetsAt(offsets, state.NextSliceOffset)));
}

// Moves the walk on by `steps` bare steps of the eight from `first`.
__attribute__((target("avx2"))) inline void MoveOnBareSteps(state::GameState& state,
                                                            state::RoadWalkValues& walk,
                                                            const BendSums& sums,
                                                            std::uint16_t first, int steps) {
  MoveOnBySums(walk, sums, steps);
  walk.RoadDepth = static_cast<std::uint16_t>(walk.RoadDepth + steps);
  walk.WalkOffset = static_cast<std::uint16_t>(first + 2 * (steps - 1));
  state.StepInTunnel = InTunnelStretch(walk.WalkOffset) ? 1 : 0;
}

// Moves the walk on over the bare steps ahead, eight at a time, and stops before the first step
// that is not bare or ends the walk, which the caller steps. A step of the eight is bare unless
// its offset is marked or its row, projected in lanes, lies above the covered rows or in rows
// 0..49: the same test as IsBareStep and StepRoadWalk's, the cover standing still over bare
// steps. Stops, leaving the rest to the plain steps, where the eight would reach beyond depth
// 600 or their offsets wrap round the ring.
__attribute__((target("avx2"))) inline void PassBareSteps(state::GameState& state,
                                                          state::RoadWalkValues& walk,
                                                          const resources::TrackProfile& track) {
  while (walk.RoadDepth + kLaneSteps <= kFarthestDepth) {
    const auto first = static_cast<std::uint16_t>((walk.WalkOffset + 2) & sim::kRingMask);
    if (first + 2 * (kLaneSteps - 1) > sim::kRingMask) {
      return;
    }
    const BendSums sums = SumBends(WordsAhead(track, first));
    const __m256i rows =
        ProjectedRows(walk, sums, static_cast<std::uint16_t>(walk.RoadDepth + 1), kViewHorizonRow);
    const __m256i standing = _mm256_or_si256(RowsAbove(rows, walk.CoveredTop),
                                             _mm256_cmpgt_epi32(_mm256_set1_epi32(50), rows));
    const unsigned stops =
        LaneBits(standing) | LaneBits(MarkedOffsets(state, LaneOffsets(first, 2)));
    // Split by a branch, not a selection, so that a bare block's values need not wait for the
    // projection: the next block is worked out while the branch is checked.
    if (stops == 0) {
      MoveOnBareSteps(state, walk, sums, first, kLaneSteps);
      continue;
    }
    const int bare = std::countr_zero(stops);
    if (bare > 0) {
      MoveOnBareSteps(state, walk, sums, first, bare);
    }
    return;
  }
}

// WalkTheRoad with the bare steps passed over in lanes. Tried only after a bare step: near the
// car, where nearly every step draws a band, the lanes would find the next step standing.
__attribute__((target("avx2"))) void WalkTheRoadInLanes(
    state::GameState& state, const state::CarTable& cars, const resources::TrackProfile& track,
    const ViewImages& images, CarSlicesAhead& slicesAhead, std::uint8_t stepCounter) {
  const RoadSurface surface{images.TexturePage, state.RoadTextureOption != 0};
  state::RoadWalkValues walk = state.RoadWalk;
  WalkStep step;
  while (StepRoadWalk(walk, track, step)) {
    if (IsBareStep(state, walk, step)) [[likely]] {
      state.StepInTunnel = InTunnelStretch(step.Offset) ? 1 : 0;
      PassBareSteps(state, walk, track);
      continue;
    }
    StandAtStep(state, walk, cars, surface, images, slicesAhead, stepCounter, step);
  }
  HandOverWalk(state.RoadWalk, walk);
}
#endif

// The walk steps on a local copy of its values, handed over to the state's copy for the steps
// that stand. The bare steps are marked the likely ones: without that the compiler spares the
// calls and keeps some of the walk's values in memory, stepping them there.
void WalkTheRoad(state::GameState& state, const state::CarTable& cars,
                 const resources::TrackProfile& track, const ViewImages& images,
                 CarSlicesAhead& slicesAhead, std::uint8_t stepCounter) {
#if defined(__x86_64__)
  if (ProcessorHasWalkLanes()) {
    WalkTheRoadInLanes(state, cars, track, images, slicesAhead, stepCounter);
    return;
  }
#endif
  const RoadSurface surface{images.TexturePage, state.RoadTextureOption != 0};
  state::RoadWalkValues walk = state.RoadWalk;
  WalkStep step;
  while (StepRoadWalk(walk, track, step)) {
    if (IsBareStep(state, walk, step)) [[likely]] {
      state.StepInTunnel = InTunnelStretch(step.Offset) ? 1 : 0;
      continue;
    }
    StandAtStep(state, walk, cars, surface, images, slicesAhead, stepCounter, step);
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
