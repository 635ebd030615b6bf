// Where the game's own files live, by the XDG base directories.
#pragma once

#include <filesystem>

namespace app::config {

// $XDG_CONFIG_HOME/ringroad/config.toml, else ~/.config/ringroad/config.toml.
std::filesystem::path DefaultConfigFile();
// $XDG_STATE_HOME/ringroad/window.toml, else ~/.local/state/ringroad/window.toml.
std::filesystem::path WindowMemoryFile();

}  // namespace app::config
