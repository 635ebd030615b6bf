// The player's settings as the game starts: the defaults, the settings file over them, and the
// window's remembered shape where neither the file nor the command line gave one.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/config/Settings.h"

namespace app::config {

// The defaults with `configFile` read over them; with an empty path the default settings file,
// when there is one. Throws ConfigError.
Settings LoadSettings(const std::filesystem::path& configFile);

// Takes the window's last scale and full screen state for what `settings` leave open, and sets
// the window to remember its shape when it closes. Messages go to `messages`.
void UseWindowMemory(Settings& settings, std::ostream& messages);

}  // namespace app::config
