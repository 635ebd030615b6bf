// Everything a player can set: the window, the sound, the controls, the data file and the
// options screen's starting choices. Made from the built-in defaults, then the settings file,
// then the command line, each overriding what came before.
#pragma once

#include <filesystem>

#include "frontend/OptionsChoices.h"
#include "platform/sdl/SdlBackend.h"

namespace app::config {

struct Settings {
  platform::sdl::SdlOptions Window;  // window, sound and controls
  // Whether the settings file or the command line gave the window's scale and full screen;
  // what they leave open comes from the window's last shape.
  bool ScaleGiven = false;
  bool FullscreenGiven = false;
  std::filesystem::path Data;  // empty: the usual search
  frontend::OptionsChoices Options;
};

}  // namespace app::config
