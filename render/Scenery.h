// Roadside objects and the tunnels' recording: the tunnel palette, the tunnel mouth, the
// objects every 128 bytes of track, and the plain posts drawn when pictures are off.
#pragma once

#include <cstdint>

#include "platform/Image.h"
#include "render/RoadWalk.h"
#include "render/SpriteList.h"
#include "state/CarRecord.h"
#include "state/GameState.h"
#include "state/RenderFields.h"

namespace render {

// True inside the two tunnel stretches, 4000..4400 and 11000..11200, ends included.
constexpr bool InTunnelStretch(std::uint16_t offset) {
  return (offset >= 4000 && offset <= 4400) || (offset >= 11000 && offset <= 11200);
}

enum class PaletteChange : std::uint8_t { None, Dim, Restore };

// Sets the viewed car's InTunnel flag and says whether the DAC must be dimmed or restored: dark
// while the car is in a tunnel on the road, normal otherwise, written only on a change.
PaletteChange UpdateTunnelPalette(state::RenderFields& fields, state::CarRecord& viewed);

// The mouth used while the eye is already inside a tunnel: the flat road one step behind it.
void ResetTunnelMouth(state::RenderFields& fields, const state::CarRecord& viewed);

// The mouth at 4000 and 11000, and the tunnel's entry at its exit, 4400 and 11200.
void RecordTunnelEnd(state::RenderFields& fields, const WalkStep& step);

// The tunnels' mouths, 4000 and 11000, and their exits, 4400 and 11200.
constexpr bool IsTunnelEnd(std::uint16_t offset) {
  return offset == 4000 || offset == 11000 || offset == 4400 || offset == 11200;
}

// At every walk step: whether the step is in a tunnel, and the tunnel's ends (inline, since
// nearly every step is neither).
inline void RecordTunnel(state::RenderFields& fields, const WalkStep& step) {
  fields.StepInTunnel = InTunnelStretch(step.Offset) ? 1 : 0;
  if (IsTunnelEnd(step.Offset)) {
    RecordTunnelEnd(fields, step);
  }
}

enum class RoadSide : std::uint8_t { Left, Right };

// The picture a roadside object shows, from what the road does at its step; the animated
// pictures change every two simulation steps.
SheetPlace RoadsidePicture(RoadSide side, std::uint16_t word, std::uint16_t offset,
                           std::uint8_t stepCounter);

// An object left and right of the road at the step.
void PlaceRoadsideObjects(state::RenderFields& fields, const WalkStep& step,
                          std::uint8_t stepCounter);

// Outside the tunnels, at every multiple of 128 bytes: an object left and right of the road
// (inline, since most steps have none).
inline void RecordRoadsideObjects(state::RenderFields& fields, const WalkStep& step,
                                  std::uint8_t stepCounter) {
  if (fields.StepInTunnel == 0 && (step.Offset & 0x7F) == 0) {
    PlaceRoadsideObjects(fields, step, stepCounter);
  }
}

// A roadside object as plain vertical lines in colour 255.
void DrawPostSprite(const ViewCanvas& canvas, const state::SpriteEntry& entry);

}  // namespace render
