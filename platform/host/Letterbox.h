// Where the 320x200 picture sits in the window: 4:3 (pixels 1.2 times as tall as wide),
// centred with black borders, and how a window position maps to the mouse driver's coordinates.
#pragma once

#include "platform/host/PointerUnderHand.h"

namespace platform::host {

struct PictureRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

// The largest 4:3 rectangle that fits an output of the given size, centred; with
// `integerScale` a whole multiple of 320x240 when one fits.
PictureRect FitPicture(int outputWidth, int outputHeight, bool integerScale);

// The window scale the game opens with: the largest whole multiple of 320x240 that fits the
// desktop, at least 1 and at most 4.
int DefaultWindowScale(int desktopWidth, int desktopHeight);

// The picture's pixel at a position in output pixels, clamped at the picture's edges.
PicturePoint OutputToPicture(const PictureRect& picture, int x, int y);

// The mouse driver's position for the system pointer at a position in output pixels: the one
// that puts the options screen's hit point under it (MouseUnderHand).
DriverPoint OutputToDriver(const PictureRect& picture, int x, int y);

}  // namespace platform::host
