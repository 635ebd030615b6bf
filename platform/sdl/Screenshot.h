// The screenshot key: the picture on the screen saved as a PNG in the player's pictures folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Backend.h"
#include "platform/Overlay.h"

namespace platform::sdl {

// Saves `frame`, with `overlay` over it when there is one, at 4:3 and `scale` times 320x240
// with sharp pixels into `folder` (made when missing), named by the local date and time;
// returns the one line to tell the player: the file's path, or why there is none.
std::string SaveScreenshot(const Frame& frame, const Overlay* overlay, int scale,
                           const std::filesystem::path& folder);

}  // namespace platform::sdl
