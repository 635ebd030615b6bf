// Where the game's own files live: the XDG base directories, on Windows the known folders.
#pragma once

#include <filesystem>

namespace app::config {

// $XDG_CONFIG_HOME/ringroad/config.toml, else ~/.config/ringroad/config.toml; on Windows
// %APPDATA%\Ringroad\config.toml.
std::filesystem::path DefaultConfigFile();
// $XDG_STATE_HOME/ringroad/window.toml, else ~/.local/state/ringroad/window.toml; on Windows
// %LOCALAPPDATA%\Ringroad\window.toml.
std::filesystem::path WindowMemoryFile();

}  // namespace app::config
