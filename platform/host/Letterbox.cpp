// The picture's place in the window and the mouse's place on the picture.
#include "platform/host/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace platform::host {

namespace {

// Fits a 4:3 picture into a window and maps window positions back onto the mouse driver's 640x200
// grid. OutputToDriver takes the rectangle FitPicture made, and both answer an empty size with
// zeros, which keeps the later division from meeting a zero span.
constexpr int kAspectWidth = 320;
constexpr int kAspectHeight = 240;
constexpr int kMaxDefaultScale = 4;

PictureRect Centred(int outputWidth, int outputHeight, int width, int height) {
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

}  // namespace

PictureRect FitPicture(int outputWidth, int outputHeight, bool integerScale) {
  if (outputWidth <= 0 || outputHeight <= 0) {
    return {};
  }
  if (integerScale) {
    // The smaller whole ratio fits both ways: 1000x700 gives min(3, 2) = 2, a 640x480 picture.
    // Below 320x240 the scale is 0 and the fractional fit takes over.
    const int scale = std::min(outputWidth / kAspectWidth, outputHeight / kAspectHeight);
    if (scale >= 1) {
      return Centred(outputWidth, outputHeight, kAspectWidth * scale, kAspectHeight * scale);
    }
  }
  const std::int64_t wide = std::int64_t{outputWidth} * kAspectHeight;
  const std::int64_t tall = std::int64_t{outputHeight} * kAspectWidth;
  // Cross products compare the shapes without rounding: 1920x1080 gives 460800 against 345600, so
  // the picture is 1440 wide.
  if (wide >= tall) {
    // Borders left and right: the height decides.
    const int width = static_cast<int>(tall / kAspectHeight);
    return Centred(outputWidth, outputHeight, std::max(width, 1), outputHeight);
  }
  const int height = static_cast<int>(wide / kAspectWidth);
  return Centred(outputWidth, outputHeight, outputWidth, std::max(height, 1));
}

int DefaultWindowScale(int desktopWidth, int desktopHeight) {
  const int fits = std::min(desktopWidth / kAspectWidth, desktopHeight / kAspectHeight);
  return std::clamp(fits, 1, kMaxDefaultScale);
}

PicturePoint OutputToPicture(const PictureRect& picture, int x, int y) {
  constexpr int kPictureWidth = 320;
  constexpr int kPictureHeight = 200;
  if (picture.Width <= 0 || picture.Height <= 0) {
    return {};
  }
  // A position left of or above the picture clamps to 0, right of or below it to the last.
  auto scaled = [](int offset, int span, int range) {
    const std::int64_t quotient = std::int64_t{offset} * range / span;
    return static_cast<int>(std::clamp<std::int64_t>(quotient, 0, range - 1));
  };
  return {scaled(x - picture.X, picture.Width, kPictureWidth),
          scaled(y - picture.Y, picture.Height, kPictureHeight)};
}

DriverPoint OutputToDriver(const PictureRect& picture, int x, int y) {
  return MouseUnderHand(OutputToPicture(picture, x, y));
}

}  // namespace platform::host
