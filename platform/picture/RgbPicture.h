// The monitor's picture as plain RGB, enlarged to the monitor's 4:3 shape, and written as PNG:
// what screenshots of both back ends are made of.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/Backend.h"
#include "platform/Overlay.h"

namespace platform::picture {

struct RgbPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // R, G, B per pixel, row by row
};

// The frame at its own size: 320x200 in graphics mode; in text mode 640x200, each cell an 8x8
// block in its foreground colour where a character stands.
RgbPicture FrameToRgb(const Frame& frame);

// Lays the port's layer over a graphics frame's picture at its own size (320x200).
void LayOverlay(const Overlay& overlay, RgbPicture& picture);

// `picture` at 4:3 and `scale` times 320x240, every pixel a sharp block: whole columns and
// rows of the source repeated (rows a little unevenly, as 200 lines fill 240 x scale).
RgbPicture SharpFourByThree(const RgbPicture& picture, int scale);

// Writes `picture` as an RGB PNG through a temporary file renamed into place, so that no
// half-written file is ever left at `path`. Throws std::runtime_error naming the path and the
// reason.
void WritePng(const std::filesystem::path& path, const RgbPicture& picture);

}  // namespace platform::picture
