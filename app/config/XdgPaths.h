// Where the game's own files live, by the XDG base directories.
#pragma once

#include <filesystem>

namespace app::config {

// $XDG_CONFIG_HOME/ringroad/config.toml, else ~/.config/ringroad/config.toml.
std::filesystem::path DefaultConfigFile();
// $XDG_STATE_HOME/ringroad/window.toml, else ~/.local/state/ringroad/window.toml.
std::filesystem::path WindowMemoryFile();
// $XDG_STATE_HOME/ringroad/races.txt, else ~/.local/state/ringroad/races.txt: the recording of
// the latest session the player drove (the one before as races.1.txt, and so on).
std::filesystem::path RollingRecordingFile();
// $XDG_DATA_HOME/ringroad/records.toml, else ~/.local/share/ringroad/records.toml; the
// recordings of the records are kept beside it.
std::filesystem::path RecordsFile();

}  // namespace app::config
