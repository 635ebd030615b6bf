// The options screen's pointer under the player's hand. The game turns the mouse driver's
// position into its pointer cube's place and hit point with shifts of its own, made for a mouse
// of its day: across 0.75 and down 0.875 of the picture, never into its outer edges. A window
// or a page shows its own pointer, or none under a finger, so the back ends give the machine
// the driver position that puts the hit point, inside the cube's front face, on the picture's
// pixel under the system pointer or the finger; where the hit point cannot go, the nearest one
// it can. Only the options screen reads the mouse; the machine and the recordings see driver
// positions as ever.
// Added: a click on the drawn box could choose its neighbour, and the outer edges were out of
// reach, since the game's pointer moved 3/4 and 7/8 of the system pointer's way.
#pragma once

#include <algorithm>

namespace platform::host {

struct PicturePoint {
  int X = 0;  // 0..319
  int Y = 0;  // 0..199
};

struct DriverPoint {
  int X = 0;  // 0..639
  int Y = 0;  // 0..199
};

// The game's pointer for a driver position: x' = h - h / 4 with h = x / 2, y' = y - y / 8; its
// hit point is 30 right of and 15 below that.
inline constexpr int kHitPointRight = 30;
inline constexpr int kHitPointDown = 15;
inline constexpr int kPointerMaxX = 240;  // at driver x 638..639
inline constexpr int kPointerMaxY = 175;  // at driver y 199

// The driver position whose hit point is `picture`, or the nearest reachable one.
constexpr DriverPoint MouseUnderHand(PicturePoint picture) {
  const int pointerX = std::clamp(picture.X - kHitPointRight, 0, kPointerMaxX);
  const int pointerY = std::clamp(picture.Y - kHitPointDown, 0, kPointerMaxY);
  // Both shifts grow by 0 or 1 a step, so the first position that reaches the pointer is it.
  int half = pointerX;
  while (half - (half >> 2) < pointerX) {
    ++half;
  }
  int y = pointerY;
  while (y - (y >> 3) < pointerY) {
    ++y;
  }
  return {2 * half, y};
}

}  // namespace platform::host
