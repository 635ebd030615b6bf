// The mirror's backward walk, its car blocks and the copy of its window.
#include "render/Mirror.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/Draw.h"
#include "platform/FixedPoint.h"
#include "render/Projection.h"
#include "render/RoadDrawing.h"
#include "render/RoadWalk.h"
#include "render/RoadWalkLanes.h"
#include "sim/TrackStep.h"

namespace render {

namespace {

constexpr std::uint8_t kMirrorSky = 127;
constexpr std::uint8_t kCarBodyBase = 32;  // red ramp; the wheels use the grey ramp from 0
constexpr std::uint16_t kFirstMirrorDepth = 23;
constexpr std::uint16_t kMirrorCoveredTop = 49;

std::uint16_t MirrorFront(std::uint16_t trackPos) {
  return static_cast<std::uint16_t>(trackPos + 4) & sim::kRingMask;
}
std::uint16_t MirrorBody(std::uint16_t trackPos) {
  return static_cast<std::uint16_t>(trackPos - 2) & sim::kRingMask;
}

// The nearest slice offset strictly behind a walk's offset, a slice at the offset itself counting
// as a whole ring away.
class NearestSliceBehind {
 public:
  explicit NearestSliceBehind(std::uint16_t from) : from_(from), next_(from) {}

  // Chosen by selection rather than branches: the slices come in no order, so a branch on
  // which is nearer would guess wrong about half the time.
  void Consider(std::uint16_t at) {
    const int masked = (from_ - at) & sim::kRingMask;
    const int distance = masked == 0 ? sim::kRingMask + 1 : masked;
    const bool nearer = distance < best_;
    best_ = nearer ? distance : best_;
    next_ = nearer ? at : next_;
  }

  // The offset found; the walk's own offset when no slice was considered.
  std::uint16_t Next() const { return next_; }

 private:
  std::uint16_t from_;
  std::uint16_t next_;
  int best_ = sim::kRingMask + 2;
};

// Rows `first`.. of `count` rows, columns x .. x + width - 1, cut to the image.
void FillBlock(platform::Image& image, int x, int width, int first, int count,
               std::uint8_t colour) {
  const int left = std::max(x, 0);
  const int right = std::min(x + width - 1, platform::kImageWidth - 1);
  if (left > right) {
    return;
  }
  const int top = std::max(first, 0);
  const int bottom = std::min(first + count - 1, platform::kImageHeight - 1);
  for (int row = top; row <= bottom; ++row) {
    platform::FillPixels(image.data() + platform::PixelOffset(left, row), right - left + 1, colour);
  }
}

}  // namespace

void DrawMirrorCar(platform::Image& image, const state::MirrorSprite& car) {
  const int shade = car.MirrorDepth / 20;
  const int visible = car.MirrorClip - car.MirrorTop;
  if (visible > 0) {
    FillBlock(image, car.MirrorX, car.MirrorWidth, car.MirrorTop,
              std::min<int>(car.MirrorHeight, visible),
              static_cast<std::uint8_t>(kCarBodyBase + shade));
  }
  const int halfHeight = car.MirrorHeight / 2;
  const int wheelTop = car.MirrorTop + halfHeight;
  const int wheelWidth = car.MirrorWidth / 4;
  const int wheelLeft = car.MirrorX - wheelWidth / 2;
  const int wheelRows = std::min(halfHeight, car.MirrorClip - wheelTop);
  if (wheelRows <= 0) {
    return;
  }
  const auto colour = static_cast<std::uint8_t>(shade);
  FillBlock(image, wheelLeft, wheelWidth, wheelTop, wheelRows, colour);
  FillBlock(image, wheelLeft + 4 * wheelWidth, wheelWidth, wheelTop, wheelRows, colour);
}

std::uint16_t NextCarSliceBehind(const state::CarTable& cars, std::uint16_t viewedCar,
                                 std::uint16_t offset) {
  NearestSliceBehind nearest(offset);
  for (int j = 0; j < state::kCarCount; ++j) {
    if (j == viewedCar) {
      continue;
    }
    nearest.Consider(MirrorFront(cars[j].TrackPos));
    nearest.Consider(MirrorBody(cars[j].TrackPos));
  }
  return nearest.Next();
}

void ProjectMirrorCar(state::GameState& state, const state::CarRecord& car, std::uint16_t depth,
                      std::uint16_t offset, std::int16_t row) {
  state.MirrorNear = offset == MirrorFront(car.TrackPos) ? 1 : 0;
  const int near = state.MirrorNear;
  const int width = RoadWidth(depth);
  const int sideways = width * -static_cast<int>(car.Lateral) / 1000;
  const int centre = ProjectAt(state.RoadWalk.WalkLateral, depth, kMirrorAxisColumn) + sideways;
  const int across = (2000 / depth) >> near;
  if (across == 0) {
    return;
  }
  const int size = (4000 / depth) >> near;
  const int lift = size * static_cast<std::uint16_t>(platform::Hi16(car.Height)) / 1000;
  const int tall = size / 4;
  if (tall <= 1) {
    return;
  }
  const int top = row - lift - tall;
  if (top < 0) {
    return;
  }
  int left = centre - (across + 1) / 2;
  int blockWidth = across + 1;
  if (left < 0) {
    blockWidth += left;
    left = 0;
    if (blockWidth < 2) {
      return;
    }
  }
  if (left > kMirrorWidth || state.SpriteCount >= state::kSpriteListSize) {
    return;
  }
  state::MirrorSprite& entry = state.MirrorSprites[state.SpriteCount];
  entry.MirrorX = static_cast<std::int16_t>(left);
  entry.MirrorWidth = static_cast<std::uint16_t>(blockWidth);
  entry.MirrorTop = static_cast<std::uint16_t>(top + 1);
  entry.MirrorHeight = static_cast<std::uint16_t>(tall);
  entry.MirrorDepth = depth;
  entry.MirrorClip = static_cast<std::uint8_t>(state.RoadWalk.CoveredTop);
  ++state.SpriteCount;
}

namespace {

// Where the mirror's walk stands: the depth and offset of its next step, and the walk's values.
struct MirrorWalk {
  std::uint16_t Depth = kFirstMirrorDepth;
  std::uint16_t Offset = 0;
  state::RoadWalkValues Values;
};

// What the mirror's walk does at a step, its values moved on to it: the cars whose slices lie
// there, and a road row above those drawn.
inline void StandAtMirrorStep(state::GameState& state, state::RoadWalkValues& walk,
                              std::int16_t row, const state::CarTable& cars,
                              std::uint16_t viewedIndex, const RoadSurface& surface,
                              platform::Image& image) {
  const std::uint16_t depth = walk.RoadDepth;
  const std::uint16_t offset = walk.WalkOffset;
  if (offset == state.NextSliceOffset) [[unlikely]] {
    HandOverStep(state.RoadWalk, walk);
    for (int j = 0; j < state::kCarCount; ++j) {
      if (j != viewedIndex &&
          (offset == MirrorBody(cars[j].TrackPos) || offset == MirrorFront(cars[j].TrackPos))) {
        ProjectMirrorCar(state, cars[j], depth, offset, row);
      }
    }
    state.NextSliceOffset = NextCarSliceBehind(cars, viewedIndex, offset);
  }
  if (static_cast<std::uint16_t>(row) < walk.CoveredTop) {
    walk.CoveredTop = static_cast<std::uint16_t>(row);
    const int left = ProjectAt(walk.WalkLateral, depth, kMirrorAxisColumn);
    const int right = left + RoadWidth(depth);
    DrawRoadRow(image, surface, row, left, right, depth, offset, kMirrorWidth,
                kMirrorRightVergeBase);
  }
}

// The mirror's step at its depth and offset.
inline void TakeMirrorStep(state::GameState& state, MirrorWalk& at, const state::CarTable& cars,
                           std::uint16_t viewedIndex, const resources::TrackProfile& track,
                           const RoadSurface& surface, platform::Image& image) {
  state::RoadWalkValues& walk = at.Values;
  walk.RoadDepth = at.Depth;
  walk.WalkOffset = at.Offset;
  FollowStepWord(walk, track);
  const std::int16_t row = ProjectAt(walk.WalkHeight, at.Depth, kMirrorHorizonRow);
  at.Depth = static_cast<std::uint16_t>(at.Depth + 1);
  at.Offset = static_cast<std::uint16_t>(at.Offset - 2) & sim::kRingMask;
  StandAtMirrorStep(state, walk, row, cars, viewedIndex, surface, image);
}

#if defined(__x86_64__)

// The standing steps among eight from `firstDepth` and `firstOffset` on, the lanes in
// `standing`, each with its own row, lateral position and cover, which are all
// StandAtMirrorStep reads of the walk's values; a step that finds slices may stand a later lane
// at the next slice. Apart from the eight's walk, which needs none of its values kept in
// registers across the drawing.
[[gnu::noinline]] void TakeStandingMirrorSteps(state::GameState& state,
                                               const StandingStepValues& lanes, unsigned standing,
                                               std::uint16_t firstDepth, std::uint16_t firstOffset,
                                               const state::CarTable& cars,
                                               std::uint16_t viewedIndex,
                                               const RoadSurface& surface, platform::Image& image) {
  do {
    const int lane = std::countr_zero(standing);
    standing &= standing - 1;
    state::RoadWalkValues walk;
    walk.RoadDepth = static_cast<std::uint16_t>(firstDepth + lane);
    walk.WalkOffset = static_cast<std::uint16_t>(firstOffset - 2 * lane);
    walk.WalkLateral = lanes.Lateral[lane];
    walk.CoveredTop = static_cast<std::uint16_t>(lanes.Cover[lane]);
    const bool findsSlices = walk.WalkOffset == state.NextSliceOffset;
    StandAtMirrorStep(state, walk, static_cast<std::int16_t>(lanes.Row[lane]), cars, viewedIndex,
                      surface, image);
    if (findsSlices) {
      standing |= LaneAtOffset(firstOffset, -2, state.NextSliceOffset) & (~1u << lane);
    }
  } while (standing != 0);
}

// True when the eight steps from the walk's depth and offset lie within depth 600 and their
// offsets do not wrap round the ring.
inline bool EightMirrorStepsAhead(const MirrorWalk& at) {
  return at.Depth + kLaneSteps - 1 <= kFarthestDepth && at.Offset >= 2 * (kLaneSteps - 1);
}

// The eight steps from the walk's depth and offset, projected from its stepped values.
__attribute__((target("avx2"))) inline ProjectedSteps ProjectEightBehind(
    const resources::TrackProfile& track, const MirrorWalk& at, __m128i values) {
  const BendSums sums = SumBends(WordsBehind(track, at.Offset));
  return {sums, ProjectedRows(values, sums, at.Depth, kMirrorHorizonRow)};
}

// The walk's depth and offset after eight steps, and the last one's in its values.
inline void MoveOnByEightSteps(MirrorWalk& at) {
  at.Values.RoadDepth = static_cast<std::uint16_t>(at.Depth + kLaneSteps - 1);
  at.Values.WalkOffset = static_cast<std::uint16_t>(at.Offset - 2 * (kLaneSteps - 1));
  at.Depth = static_cast<std::uint16_t>(at.Depth + kLaneSteps);
  at.Offset = static_cast<std::uint16_t>(at.Offset - 2 * kLaneSteps) & sim::kRingMask;
}

// Eight of the mirror's steps at once, projected, from the walk's depth, offset and cover and its
// stepped `values`: only the steps that stand, where a car slice lies or the row lies above
// those drawn, taken one by one. Which stand is known once for the eight (CoversBefore), but
// for the next slice. The others are bare: they would move the walk's values on and nothing
// more, so the eight together move them on by their sums. Moves on the walk's cover alone.
__attribute__((target("avx2"))) inline void TakeEightMirrorSteps(
    state::GameState& state, MirrorWalk& at, __m128i values, const ProjectedSteps& eight,
    const state::CarTable& cars, std::uint16_t viewedIndex, const RoadSurface& surface,
    platform::Image& image) {
  const __m256i rows = eight.Rows;
  const unsigned sliceLane = LaneAtOffset(at.Offset, -2, state.NextSliceOffset);
  const std::uint16_t coveredTop = at.Values.CoveredTop;
  if ((sliceLane | LaneBits(RowsAbove(rows, coveredTop))) != 0) [[unlikely]] {
    const __m256i covers = CoversBefore(rows, coveredTop);
    StandingStepValues lanes;
    StoreStandingStepValues(lanes, rows, LateralsAfterEachStep(values, eight.Sums), covers);
    at.Values.CoveredTop = CoverAfter(rows, covers);
    TakeStandingMirrorSteps(state, lanes, sliceLane | LaneBits(_mm256_cmpgt_epi32(covers, rows)),
                            at.Depth, at.Offset, cars, viewedIndex, surface, image);
  }
}

// The mirror's steps eight at a time while eight lie ahead, its stepped values kept in one
// register across the eights and handed back to the walk when they stop; each eight projected
// before the eight before them are taken.
__attribute__((target("avx2"))) inline void WalkMirrorEights(
    state::GameState& state, MirrorWalk& at, const state::CarTable& cars, std::uint16_t viewedIndex,
    const resources::TrackProfile& track, const RoadSurface& surface, platform::Image& image) {
  __m128i values = SteppedValues(at.Values);
  ProjectedSteps eight = ProjectEightBehind(track, at, values);
  while (true) {
    const __m128i after = SteppedOnByEight(values, eight.Sums);
    MirrorWalk next = at;
    MoveOnByEightSteps(next);
    const bool ahead = EightMirrorStepsAhead(next);
    const ProjectedSteps nextEight = ahead ? ProjectEightBehind(track, next, after) : eight;
    TakeEightMirrorSteps(state, at, values, eight, cars, viewedIndex, surface, image);
    MoveOnByEightSteps(at);
    values = after;
    if (!ahead) {
      StoreSteppedValues(at.Values, values);
      return;
    }
    eight = nextEight;
  }
}

// The mirror's walk eight steps at a time, but where the eight would reach beyond depth 600 or
// their offsets wrap round the ring.
__attribute__((target("avx2"))) void WalkMirrorInLanes(state::GameState& state, MirrorWalk& walker,
                                                       const state::CarTable& cars,
                                                       std::uint16_t viewedIndex,
                                                       const resources::TrackProfile& track,
                                                       const RoadSurface& surface,
                                                       platform::Image& image) {
  MirrorWalk at = walker;
  while (at.Depth <= kFarthestDepth) {
    if (EightMirrorStepsAhead(at)) {
      WalkMirrorEights(state, at, cars, viewedIndex, track, surface, image);
    } else {
      TakeMirrorStep(state, at, cars, viewedIndex, track, surface, image);
    }
  }
  walker = at;
}

#endif

// The walk from depth 23 to 600, stepping on a copy the compiler can keep in registers, handed
// over to the state before a car is projected from it.
void WalkMirror(state::GameState& state, MirrorWalk& walker, const state::CarTable& cars,
                std::uint16_t viewedIndex, const resources::TrackProfile& track,
                const RoadSurface& surface, platform::Image& image) {
#if defined(__x86_64__)
  if (WalkLanesInUse()) {
    WalkMirrorInLanes(state, walker, cars, viewedIndex, track, surface, image);
    return;
  }
#endif
  MirrorWalk at = walker;
  while (at.Depth <= kFarthestDepth) {
    TakeMirrorStep(state, at, cars, viewedIndex, track, surface, image);
  }
  walker = at;
}

}  // namespace

void RenderMirror(state::GameState& state, const state::CarTable& cars,
                  const resources::TrackProfile& track, const ViewImages& images) {
  const std::uint16_t viewedIndex = state.CameraCar < state::kCarCount ? state.CameraCar : 0;
  const state::CarRecord& viewed = cars[viewedIndex];
  const RoadSurface surface{images.TexturePage, state.RoadTextureOption != 0};
  platform::Image& image = images.BackBuffer;

  MirrorWalk walker;
  walker.Offset = static_cast<std::uint16_t>(viewed.TrackPos - 28) & sim::kRingMask;
  state.SpriteCount = 0;
  state.NextSliceOffset = walker.Offset;
  state::RoadWalkValues& walk = walker.Values;
  walk = state.RoadWalk;
  walk.WalkLateral = platform::Make16_16(viewed.Lateral);
  walk.WalkTurn = platform::WrapSub32(0, viewed.Drift);
  walk.WalkHeight = platform::WrapAdd32(viewed.Height, kEyeHeight);
  walk.WalkRise = viewed.SinkRate;
  walk.CoveredTop = kMirrorCoveredTop;
  WalkMirror(state, walker, cars, viewedIndex, track, surface, image);
  HandOverWalk(state.RoadWalk, walk);

  for (int row = kMirrorTop; row < walk.CoveredTop; ++row) {
    platform::FillPixels(image.data() + platform::PixelOffset(kMirrorLeft, row),
                         kMirrorRight - kMirrorLeft + 1, kMirrorSky);
  }
  for (int i = state.SpriteCount - 1; i >= 0; --i) {
    DrawMirrorCar(image, state.MirrorSprites[i]);
  }
  for (int row = kMirrorTop; row <= kMirrorBottom; ++row) {
    const std::size_t at = platform::PixelOffset(kMirrorLeft, row);
    platform::CopyPixels(images.Screen.data() + at, image.data() + at,
                         kMirrorRight - kMirrorLeft + 1);
  }
}

void ClearMirrorWindow(platform::Image& screen) {
  for (int row = kMirrorTop; row <= kMirrorBottom; ++row) {
    std::memset(screen.data() + platform::PixelOffset(kMirrorLeft, row), 0,
                kMirrorRight - kMirrorLeft + 1);
  }
}

}  // namespace render
