// The race view's frame, step by step in the order the game has always drawn it.
#include "render/RenderView.h"

#include <array>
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

// The view's road surface, drawing no rows that the screen never shows.
RoadSurface ViewSurface(const state::GameState& state, const ViewImages& images) {
  return {.TexturePage = images.TexturePage,
          .Textured = state.RoadTextureOption != 0,
          .LastDrawnRow = LastShownViewRow(state)};
}

// True at the offsets where a step records something whatever its row and wherever the cars
// are: a tunnel end, a roadside object's place and the start line.
constexpr bool IsFixedMarkedOffset(std::uint16_t offset) {
  return IsTunnelEnd(offset) || (offset & 0x7F) == 0 || offset <= 16;
}

// True at the offsets where a step records something whatever its row: the fixed ones and the
// next car slice.
constexpr bool IsMarkedOffset(const state::GameState& state, std::uint16_t offset) {
  return IsFixedMarkedOffset(offset) || offset == state.NextSliceOffset;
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
    PaintStartLine(images.Canvas(), state.RoadWalk, step.Row);
  } else if (IsBandVisible(state.RoadWalk, step.Row)) {
    DrawRoadBand(images.Canvas(), surface, state.RoadWalk, step);
  }
  TakeBackCover(walk, state.RoadWalk);
}

#if defined(__x86_64__)

// IsFixedMarkedOffset of every offset of the ring as one bit a step, the even offsets' and the
// odd offsets' apart (a walk's offsets all share the parity of its first): bit k of byte b of
// the parity's bits is the offset 2 x (8b + k) + parity's. Eight steps' bits are then two
// bytes read and shifted, where comparing eight offsets in lanes with each marked one costs
// some thirty instructions every eight steps.
inline constexpr auto kFixedMarkedSteps = [] {
  std::array<std::array<std::uint8_t, (sim::kRingMask + 1) / 16 + 1>, 2> bits{};
  for (int offset = 0; offset <= sim::kRingMask; ++offset) {
    if (IsFixedMarkedOffset(static_cast<std::uint16_t>(offset))) {
      const int step = offset / 2;
      bits[offset % 2][step / 8] =
          static_cast<std::uint8_t>(bits[offset % 2][step / 8] | 1u << (step % 8));
    }
  }
  return bits;
}();

// The lanes of the eight steps from `first` (offsets first, first + 2, .., not wrapping round
// the ring) at a fixed marked offset.
inline unsigned FixedMarkedLanes(std::uint16_t first) {
  const auto& bits = kFixedMarkedSteps[first % 2];
  const unsigned step = first / 2u;
  const unsigned pair = bits[step / 8] | static_cast<unsigned>(bits[step / 8 + 1]) << 8;
  return (pair >> (step % 8)) & 0xFFu;
}

// True when the eight steps after the walk's lie within depth 600 and their offsets do not
// wrap round the ring.
inline bool EightStepsAhead(const state::RoadWalkValues& walk) {
  const auto first = static_cast<std::uint16_t>((walk.WalkOffset + 2) & sim::kRingMask);
  return walk.RoadDepth + kLaneSteps <= kFarthestDepth &&
         first + 2 * (kLaneSteps - 1) <= sim::kRingMask;
}

// What the view's walk passes to its standing steps: all but the eight's own values.
struct ViewWalkers {
  state::GameState& State;
  const state::CarTable& Cars;
  const resources::TrackProfile& Track;
  const RoadSurface& Surface;
  const ViewImages& Images;
  CarSlicesAhead& SlicesAhead;
  std::uint8_t StepCounter;
};

// The standing steps among eight from `firstDepth` and `firstOffset` on, the lanes in
// `standing`, each with its own row, lateral position and cover, which are all the callees
// read of the walk's values; a step that finds slices may stand a later lane at the next slice.
// Returns the lane of the step that ends the walk, kLaneSteps when none does. A call of its own,
// as the mirror's: inlined in the walk, a whole race measured slower.
[[gnu::noinline]] int TakeStandingSteps(const ViewWalkers& walkers, const StandingStepValues& lanes,
                                        unsigned standing, std::uint16_t firstDepth,
                                        std::uint16_t firstOffset) {
  state::GameState& state = walkers.State;
  do {
    const int lane = std::countr_zero(standing);
    standing &= standing - 1;
    const auto row = static_cast<std::int16_t>(lanes.Row[lane]);
    if (row >= 0 && row <= 49) {
      return lane;
    }
    state::RoadWalkValues at;
    at.RoadDepth = static_cast<std::uint16_t>(firstDepth + lane);
    at.WalkOffset = static_cast<std::uint16_t>(firstOffset + 2 * lane);
    at.WalkLateral = lanes.Lateral[lane];
    at.CoveredTop = static_cast<std::uint16_t>(lanes.Cover[lane]);
    const bool findsSlices = at.WalkOffset == state.NextSliceOffset;
    const WalkStep step{at.RoadDepth, at.WalkOffset, sim::TrackWord(walkers.Track, at.WalkOffset),
                        row};
    StandAtStep(state, at, walkers.Cars, walkers.Surface, walkers.Images, walkers.SlicesAhead,
                walkers.StepCounter, step);
    if (findsSlices) {
      standing |= LaneAtOffset(firstOffset, 2, state.NextSliceOffset) & (~1u << lane);
    }
  } while (standing != 0);
  return kLaneSteps;
}

// The eight steps after the walk's depth and offset, projected from its stepped values.
__attribute__((target("avx2"))) inline ProjectedSteps ProjectEightAhead(
    const resources::TrackProfile& track, const state::RoadWalkValues& walk, __m128i values) {
  const auto first = static_cast<std::uint16_t>((walk.WalkOffset + 2) & sim::kRingMask);
  const BendSums sums = SumBends(WordsAhead(track, first));
  return {sums, ProjectedRows(values, sums, static_cast<std::uint16_t>(walk.RoadDepth + 1),
                              kViewHorizonRow)};
}

// The walk's depth and offset after eight steps.
inline void MoveOnByEightSteps(state::RoadWalkValues& walk) {
  walk.RoadDepth = static_cast<std::uint16_t>(walk.RoadDepth + kLaneSteps);
  walk.WalkOffset = static_cast<std::uint16_t>((walk.WalkOffset + 2 * kLaneSteps) & sim::kRingMask);
}

// Eight of the walk's steps at once, projected, from the walk's depth, offset and cover and its
// stepped `values`: only the steps that stand or end the walk taken one by one. Which stand is
// known once for the eight (CoversBefore), but for the next slice. The others are bare: they
// would move the walk's values on and say whether the step is in a tunnel, nothing more, so the
// eight together move the values on by their sums, and whether the last step was in a tunnel is
// said once, when the walk ends (SayWhetherLastStepInTunnel). Returns false when the walk ends
// among them, all its values moved on to the step that ends it, as StepRoadWalk leaves them;
// otherwise moves on the walk's cover alone.
__attribute__((target("avx2"))) inline bool TakeEightSteps(const ViewWalkers& walkers,
                                                           state::RoadWalkValues& walk,
                                                           __m128i values,
                                                           const ProjectedSteps& eight) {
  state::GameState& state = walkers.State;
  const auto first = static_cast<std::uint16_t>((walk.WalkOffset + 2) & sim::kRingMask);
  const auto firstDepth = static_cast<std::uint16_t>(walk.RoadDepth + 1);
  const __m256i rows = eight.Rows;
  // A step whose row lies in rows 0..49 ends the walk; it needs no test of its own, as its row
  // always lies above the cover: the cover starts at row 200 and only a band or the start line
  // moves it, to their own row, row 50 or one below it on the screen, or the walk would have
  // ended there.
  const unsigned fixedLanes = FixedMarkedLanes(first);
  const unsigned sliceLane = LaneAtOffset(first, 2, state.NextSliceOffset);
  const std::uint16_t coveredTop = walk.CoveredTop;
  if ((fixedLanes | sliceLane | LaneBits(RowsAbove(rows, coveredTop))) != 0) {
    const __m256i covers = CoversBefore(rows, coveredTop);
    StandingStepValues lanes;
    StoreStandingStepValues(lanes, rows, LateralsAfterEachStep(values, eight.Sums), covers);
    // Taken before the standing steps, so that the rows and covers need not be kept across them.
    const std::uint16_t coverAfter = CoverAfter(rows, covers);
    const int end = TakeStandingSteps(
        walkers, lanes, fixedLanes | sliceLane | LaneBits(_mm256_cmpgt_epi32(covers, rows)),
        firstDepth, first);
    if (end < kLaneSteps) {
      StoreSteppedValues(walk, values);
      MoveOnBySums(walk, eight.Sums, end + 1);
      walk.RoadDepth = static_cast<std::uint16_t>(firstDepth + end);
      walk.WalkOffset = static_cast<std::uint16_t>(first + 2 * end);
      walk.CoveredTop = static_cast<std::uint16_t>(lanes.Cover[end]);
      return false;
    }
    walk.CoveredTop = coverAfter;
  }
  return true;
}

// The walk's steps eight at a time while eight lie ahead, its stepped values kept in one
// register across the eights and handed back to `walk` when they stop; each eight projected
// before the eight before them are taken. Returns false when the walk ends among them.
__attribute__((target("avx2"))) inline bool WalkEightsAhead(const ViewWalkers& walkers,
                                                            state::RoadWalkValues& walk) {
  __m128i values = SteppedValues(walk);
  ProjectedSteps eight = ProjectEightAhead(walkers.Track, walk, values);
  while (true) {
    const __m128i after = SteppedOnByEight(values, eight.Sums);
    state::RoadWalkValues next = walk;
    MoveOnByEightSteps(next);
    const bool ahead = EightStepsAhead(next);
    const ProjectedSteps nextEight = ahead ? ProjectEightAhead(walkers.Track, next, after) : eight;
    if (!TakeEightSteps(walkers, walk, values, eight)) {
      return false;
    }
    MoveOnByEightSteps(walk);
    values = after;
    if (!ahead) {
      StoreSteppedValues(walk, values);
      return true;
    }
    eight = nextEight;
  }
}

// StepInTunnel as the walk's steps leave it, said at the end of a walk that has `walk`'s values
// and stood at `startDepth` before its first step. Every step but the one that ends the walk
// says whether it is in a tunnel, and only a standing step's own callees read it, after the
// step has said it; so the walk in lanes leaves its bare steps silent and says it once here,
// for the step before the one that ended the walk, if the walk took one.
inline void SayWhetherLastStepInTunnel(state::GameState& state, const state::RoadWalkValues& walk,
                                       std::uint16_t startDepth) {
  if (walk.RoadDepth > startDepth + 1) {
    const auto lastOffset = static_cast<std::uint16_t>((walk.WalkOffset - 2) & sim::kRingMask);
    state.StepInTunnel = InTunnelStretch(lastOffset) ? 1 : 0;
  }
}

// WalkTheRoad eight steps at a time, but where the eight would reach beyond depth 600 or their
// offsets wrap round the ring; each eight projected before the eight before them are taken.
__attribute__((target("avx2"))) void WalkTheRoadInLanes(
    state::GameState& state, const state::CarTable& cars, const resources::TrackProfile& track,
    const ViewImages& images, CarSlicesAhead& slicesAhead, std::uint8_t stepCounter) {
  const RoadSurface surface = ViewSurface(state, images);
  const ViewWalkers walkers{state, cars, track, surface, images, slicesAhead, stepCounter};
  state::RoadWalkValues walk = state.RoadWalk;
  const std::uint16_t startDepth = walk.RoadDepth;
  WalkStep step;
  while (true) {
    if (EightStepsAhead(walk)) {
      if (!WalkEightsAhead(walkers, walk)) {
        break;
      }
      continue;
    }
    if (!StepRoadWalk(walk, track, step)) {
      break;
    }
    if (IsBareStep(state, walk, step)) [[likely]] {
      continue;
    }
    StandAtStep(state, walk, cars, surface, images, slicesAhead, stepCounter, step);
  }
  SayWhetherLastStepInTunnel(state, walk, startDepth);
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
  if (WalkLanesInUse()) {
    WalkTheRoadInLanes(state, cars, track, images, slicesAhead, stepCounter);
    return;
  }
#endif
  const RoadSurface surface = ViewSurface(state, images);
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
  FillGroundAndSky(images.Canvas(), images.TexturePage, state.RoadWalk.CoveredTop,
                   viewed.HorizonScroll);
  DrawSpriteList(state, images.Canvas(), images.SpritePage);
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
