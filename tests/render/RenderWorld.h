// A small world for the renderer's tests: a game state, eleven cars, a track and the pictures,
// with helpers to shape them.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Image.h"
#include "render/SpriteList.h"
#include "render/ViewImages.h"
#include "resources/Buffers.h"
#include "state/CarRecord.h"
#include "state/GameState.h"

namespace render::testing {

struct RenderWorld {
  state::GameState State{};
  state::CarTable Cars{};
  resources::TrackProfile Track{};
  platform::Image BackBuffer{};
  platform::Image TexturePage{};
  platform::Image SpritePage{};
  platform::Image Screen{};
  resources::FontBuffer Font{};

  ViewImages Images() { return {BackBuffer, TexturePage, SpritePage, Screen}; }

  // Every car but `viewed` parked half a lap away, far beyond any walk.
  void ParkOtherCars(int viewed) {
    for (int j = 0; j < state::kCarCount; ++j) {
      if (j != viewed) {
        Cars[j].TrackPos = static_cast<std::uint16_t>((Cars[viewed].TrackPos + 8192) & 0x3FFF);
        Cars[j].Lateral = -500;
      }
    }
  }

  void SetStepWord(std::uint16_t offset, std::uint16_t word) {
    Track[offset & 0x3FFF] = static_cast<std::uint8_t>(word & 0xFF);
    Track[(offset & 0x3FFF) + 1u] = static_cast<std::uint8_t>(word >> 8);
  }

  // Each glyph filled with its own character code, so a drawn cell tells which it is.
  void FillFontWithCodes() {
    for (std::size_t i = 0; i < Font.size(); ++i) {
      Font[i] = static_cast<std::uint8_t>(32 + i / 64);
    }
  }
};

inline std::unique_ptr<RenderWorld> MakeWorld() {
  auto world = std::make_unique<RenderWorld>();
  world->State.CameraCar = 0;
  world->Cars[0].Lateral = -500;
  world->Cars[0].TrackPos = 2048;
  world->ParkOtherCars(0);
  return world;
}

// The car slices in their plainest form, every car's four slices searched at each slice met: the
// slices at `offset` in car order, and the nearest offset strictly ahead of it.
struct SlicesAtOffset {
  std::vector<std::pair<int, CarSlice>> Slices;
  std::uint16_t Next = 0;
};

inline SlicesAtOffset SearchCarSlices(const state::CarTable& cars, int viewed,
                                      std::uint16_t offset) {
  SlicesAtOffset found;
  int nearest = sim::kRingMask + 2;
  found.Next = offset;
  for (int j = 0; j < state::kCarCount; ++j) {
    if (j == viewed) {
      continue;
    }
    for (int slice = 0; slice < 4; ++slice) {
      const auto which = static_cast<CarSlice>(slice);
      const std::uint16_t at = CarSliceOffset(cars[j].TrackPos, which);
      if (at == offset) {
        found.Slices.emplace_back(j, which);
      }
      const int ahead = (at - offset) & sim::kRingMask;
      const int distance = ahead == 0 ? sim::kRingMask + 1 : ahead;
      if (distance < nearest) {
        nearest = distance;
        found.Next = at;
      }
    }
  }
  return found;
}

}  // namespace render::testing
