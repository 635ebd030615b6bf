// Recording the opponent cars' slices and drawing the sprite list far to near.
#include "render/SpriteList.h"

#include <cstddef>
#include <limits>

#include "platform/FixedPoint.h"
#include "platform/Scale.h"
#include "render/Projection.h"
#include "render/Scenery.h"
#include "render/Tunnel.h"

namespace render {

namespace {

constexpr std::uint8_t kCarPictureWidth = 64;
constexpr std::uint8_t kCarPictureHeight = 39;

SheetPlace CarPicture(CarSlice slice, std::uint8_t stepCounter) {
  switch (slice) {
    case CarSlice::Rear:
      return {static_cast<std::uint16_t>(70 * (stepCounter & 3)), 0};
    case CarSlice::RearMiddle:
    case CarSlice::Middle:
      return {142, 99};
    case CarSlice::Front:
      break;
  }
  return {209, 99};
}

}  // namespace

CarSlicesAhead::CarSlicesAhead(const state::CarTable& cars, std::uint16_t viewedCar,
                               std::uint16_t from)
    : from_(from), asked_(from) {
  // Each slice's place in the sorted order is the count of slices that sort before it, taken
  // over keys of ahead then car in one integer: a count of compares with no branch on their
  // outcome, where a sort of so few would guess about half its compares wrong. A car's four
  // slices lie at four different offsets, so no two keys are equal; the keys past the last
  // slice are the largest, so no slice counts them.
  std::array<std::int32_t, 4 * state::kCarCount> keys{};
  keys.fill(std::numeric_limits<std::int32_t>::max());
  std::array<Slice, 4 * state::kCarCount> unsorted{};
  for (std::size_t j = 0; j < cars.size(); ++j) {
    if (j == viewedCar) {
      continue;
    }
    for (int slice = 0; slice < 4; ++slice) {
      const auto which = static_cast<CarSlice>(slice);
      const auto ahead = static_cast<std::uint16_t>(
          (CarSliceOffset(cars[j].TrackPos, which) - from) & sim::kRingMask);
      keys[count_] = static_cast<std::int32_t>(ahead) << 8 | static_cast<std::int32_t>(j);
      unsorted[count_++] = {ahead, static_cast<std::uint8_t>(j), which};
    }
  }
  for (std::size_t i = 0; i < count_; ++i) {
    std::int32_t place = 0;
    for (const std::int32_t key : keys) {
      place += key < keys[i] ? 1 : 0;
    }
    slices_[static_cast<std::size_t>(place)] = unsorted[i];
  }
}

std::span<const CarSlicesAhead::Slice> CarSlicesAhead::At(std::uint16_t offset) {
  asked_ = offset;
  const auto ahead = static_cast<std::uint16_t>(offset - from_) & sim::kRingMask;
  while (next_ < count_ && slices_[next_].Ahead < ahead) {
    ++next_;
  }
  const std::size_t first = next_;
  while (next_ < count_ && slices_[next_].Ahead == ahead) {
    ++next_;
  }
  return {slices_.begin() + static_cast<std::ptrdiff_t>(first), next_ - first};
}

// Strictly ahead of the offset last asked, the nearest slice is the first beyond it in the
// sorted order; past the last one the ring wraps to the slice nearest the start, which lies
// behind the offset (or at it, a whole ring away).
std::uint16_t CarSlicesAhead::Next() const {
  if (next_ < count_) {
    return OffsetOf(slices_[next_]);
  }
  return count_ > 0 ? OffsetOf(slices_[0]) : asked_;
}

void ProjectCarSlice(state::GameState& state, const state::CarRecord& car, CarSlice slice,
                     const WalkStep& step, std::uint8_t stepCounter) {
  if (state.CarSlicesOption == 0 && slice != CarSlice::Rear) {
    return;
  }
  const int width = RoadWidth(step.Depth);
  const int sideways = width * -static_cast<int>(car.Lateral) / 1000;
  const int centre = RoadLeftEdge(state.RoadWalk) + sideways;
  const int across = 6000 / (3 * step.Depth);
  if (across == 0) {
    return;
  }
  const auto height = static_cast<std::uint16_t>(platform::Hi16(car.Height));
  const int lift = width * height / 1000;
  int tall = width / 8;
  if (tall == 0) {
    tall = 1;
  }
  const int top = step.Row - lift - tall;
  if (top < 0) {
    return;
  }
  if (top + 1 + tall < 50) {
    return;
  }
  const SheetPlace picture = CarPicture(slice, stepCounter);
  state::SpriteEntry entry;
  entry.DrawX = static_cast<std::int16_t>(static_cast<std::uint16_t>(centre - (across + 1) / 2));
  entry.DrawWidth = static_cast<std::uint16_t>(across + 1);
  entry.DrawTop = static_cast<std::uint16_t>(top + 1);
  entry.DrawHeight = static_cast<std::uint16_t>(tall);
  entry.ClipRow = static_cast<std::uint8_t>(state.RoadWalk.CoveredTop);
  entry.SrcX = picture.X;
  entry.SrcY = picture.Y;
  entry.SrcWidth = kCarPictureWidth;
  entry.SrcHeight = kCarPictureHeight;
  entry.Kind = state::SpriteKind::CarSlice;
  AppendSprite(state, entry);
}

void FindCarSlices(state::GameState& state, const state::CarTable& cars, CarSlicesAhead& ahead,
                   const WalkStep& step, std::uint8_t stepCounter) {
  for (const CarSlicesAhead::Slice& slice : ahead.At(step.Offset)) {
    ProjectCarSlice(state, cars[slice.Car], slice.Which, step, stepCounter);
  }
  state.NextSliceOffset = ahead.Next();
}

void DrawPictureSprite(const ViewCanvas& canvas, const platform::Image& spritePage,
                       const state::SpriteEntry& entry) {
  const int visible = entry.ClipRow - entry.DrawTop;
  if (visible <= 0) {
    return;
  }
  int sourceHeight = entry.SrcHeight;
  int drawHeight = entry.DrawHeight;
  if (drawHeight > visible) {
    sourceHeight -= (drawHeight - visible) * entry.SrcHeight / drawHeight;
    drawHeight = visible;
  }
  canvas.ForEachStretch(entry.DrawTop, entry.DrawTop + drawHeight - 1,
                        [&](platform::Image& image, platform::RowWindow rows) {
                          platform::ScaleRectTransparent(
                              spritePage, static_cast<std::int16_t>(entry.SrcX), entry.SrcY,
                              entry.SrcWidth, static_cast<std::uint16_t>(sourceHeight), image,
                              entry.DrawX, static_cast<std::int16_t>(entry.DrawTop),
                              entry.DrawWidth, static_cast<std::uint16_t>(drawHeight), rows);
                        });
}

void DrawSpriteList(const state::GameState& state, const ViewCanvas& canvas,
                    const platform::Image& spritePage) {
  for (int i = state.SpriteCount - 1; i >= 0; --i) {
    const state::SpriteEntry& entry = state.SpriteList[i];
    switch (entry.Kind) {
      case state::SpriteKind::CarSlice:
        DrawPictureSprite(canvas, spritePage, entry);
        break;
      case state::SpriteKind::TunnelSprite:
        DrawTunnel(canvas, entry);
        break;
      case state::SpriteKind::RoadsideObject:
        if (state.SceneryPicturesOption != 0) {
          DrawPictureSprite(canvas, spritePage, entry);
        } else {
          DrawPostSprite(canvas, entry);
        }
        break;
      case state::SpriteKind::None:
        break;
    }
  }
}

}  // namespace render
