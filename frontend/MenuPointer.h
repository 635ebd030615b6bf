// The options screen's own mouse pointer, a small wire-frame cube, with the block of screen it
// covers saved and put back as it moves.
#pragma once

#include <cstdint>

#include "platform/Image.h"
#include "platform/Pc.h"

namespace frontend {

inline constexpr std::uint8_t kMenuPointerColour = 0x1F;

struct PointerPosition {
  std::int16_t X = 0;  // 0..240
  std::int16_t Y = 0;  // 0..175
  friend bool operator==(const PointerPosition&, const PointerPosition&) = default;
};

// The pointer for the mouse driver's position (x 0..639, y 0..199).
constexpr PointerPosition PointerFromMouse(const platform::MouseReading& mouse) {
  const int h = mouse.X >> 1;
  return {static_cast<std::int16_t>(h - (h >> 2)),
          static_cast<std::int16_t>(mouse.Y - (mouse.Y >> 3))};
}

// The point of the pointer that is tested against the boxes: inside the cube's front face.
constexpr PointerPosition HitPoint(PointerPosition pointer) {
  return {static_cast<std::int16_t>(pointer.X + 30), static_cast<std::int16_t>(pointer.Y + 15)};
}

// The twelve edges of the cube for the pointer at `pointer`, in colour 1Fh.
void DrawMenuPointer(platform::Image& screen, PointerPosition pointer);

// The 27 x 27 block under the pointer, from (x + 20, y + 2), kept at the top left of `store`;
// rows below the screen's last row are neither saved nor put back.
void SavePointerBackground(const platform::Image& screen, PointerPosition pointer,
                           platform::Image& store);
void RestorePointerBackground(const platform::Image& store, PointerPosition pointer,
                              platform::Image& screen);

}  // namespace frontend
