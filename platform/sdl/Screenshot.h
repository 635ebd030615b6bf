// The screenshot key: the picture on the screen saved as a PNG in the player's pictures folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Backend.h"
#include "platform/Overlay.h"

namespace platform::sdl {

// The one line to tell the player: the file's path when saved, else why there is none.
struct ScreenshotOutcome {
  bool Saved = false;
  std::string Line;
};

// Saves `frame`, with `overlay` over it when there is one, at 4:3 and `scale` times 320x240
// with sharp pixels into `folder` (made when missing), named by the local date and time.
ScreenshotOutcome SaveScreenshot(const Frame& frame, const Overlay* overlay, int scale,
                                 const std::filesystem::path& folder);

}  // namespace platform::sdl
