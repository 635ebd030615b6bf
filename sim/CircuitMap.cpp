// The circuit map: one dot per car on the screen, the viewed car's flickering.
#include "sim/CircuitMap.h"

#include <cstddef>
#include <optional>

namespace sim {
namespace {

constexpr int kMapColumnBase = 160;

// The screen byte of a car's map point, or nothing when the point lies off the screen.
std::optional<std::size_t> MapPixel(const resources::MinimapPath& map,
                                    const state::CarRecord& car) {
  const std::size_t entry = car.TrackPos;
  if (entry + 1 >= map.size()) {
    return std::nullopt;
  }
  const int x = kMapColumnBase + map[entry];
  const int y = map[entry + 1];
  if (!platform::InsideImage(x, y)) {
    return std::nullopt;
  }
  return platform::PixelOffset(x, y);
}

std::uint8_t DotColour(const state::GameState& state, int rank, int viewedRank) {
  std::uint8_t colour = kMapDotColour;
  if (rank == viewedRank) {
    colour = state.NoiseTable[state.NoiseIndex];
  }
  if (rank == viewedRank - 1) {
    colour = static_cast<std::uint8_t>(colour + 64);
  }
  if (rank == viewedRank + 1) {
    colour = static_cast<std::uint8_t>(colour + 96);
  }
  return colour;
}

}  // namespace

void DrawMapDots(state::GameState& state, const state::CarTable& cars,
                 const resources::MinimapPath& map, platform::Image& screen) {
  // Every pixel is saved before any dot is drawn, so a pixel shared by two dots is saved as
  // background by both.
  for (int i = 0; i < state::kCarCount; ++i) {
    if (const auto pixel = MapPixel(map, cars[i])) {
      state.MapDotUnder[i] = screen[*pixel];
    }
  }
  const int viewedRank = cars[state.CameraCar].Rank;
  for (const state::CarRecord& car : cars) {
    if (const auto pixel = MapPixel(map, car)) {
      screen[*pixel] = DotColour(state, car.Rank, viewedRank);
    }
  }
}

void EraseMapDots(const state::GameState& state, const state::CarTable& cars,
                  const resources::MinimapPath& map, platform::Image& screen) {
  for (int i = state::kCarCount - 1; i >= 0; --i) {
    if (const auto pixel = MapPixel(map, cars[i])) {
      screen[*pixel] = state.MapDotUnder[i];
    }
  }
}

}  // namespace sim
