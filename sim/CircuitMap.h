// The circuit map: one dot per car on the screen, the viewed car's flickering.
#pragma once

#include "platform/Image.h"
#include "resources/Buffers.h"
#include "state/CarRecord.h"
#include "state/GameState.h"

namespace sim {

inline constexpr std::uint8_t kMapDotColour = 63;
inline constexpr std::uint8_t kMapDotAhead = 63 + 64;   // one place ahead of the viewed car
inline constexpr std::uint8_t kMapDotBehind = 63 + 96;  // one place behind

// Saves the screen under every car's map point, then draws the dots. A map point that falls off
// the screen is neither saved nor drawn.
void DrawMapDots(state::GameState& state, const state::CarTable& cars,
                 const resources::MinimapPath& map, platform::Image& screen);

// Puts back the screen under the dots last drawn; called before any car has moved.
void EraseMapDots(const state::GameState& state, const state::CarTable& cars,
                  const resources::MinimapPath& map, platform::Image& screen);

}  // namespace sim
