// Screenshots as PNG files: the graphics picture in its colours, or the text screen.
#pragma once

#include <string>

#include "platform/Backend.h"

namespace platform::headless {

// Writes the frame as an RGB PNG: 320x200 in graphics mode; in text mode 640x200, each cell an
// 8x8 block in its foreground colour where a character stands. Throws std::runtime_error with
// the path and the reason when the file cannot be written.
void WritePng(const std::string& path, const Frame& frame);

}  // namespace platform::headless
