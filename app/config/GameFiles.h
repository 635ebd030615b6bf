// Where the game's own files live, in the system's folders for them (platform/system): the XDG
// base directories, on Windows the known folders.
#pragma once

#include <filesystem>

namespace app::config {

// $XDG_CONFIG_HOME/ringroad/config.toml, else ~/.config/ringroad/config.toml; on Windows
// %APPDATA%\Ringroad\config.toml.
std::filesystem::path DefaultConfigFile();
// $XDG_STATE_HOME/ringroad/window.toml, else ~/.local/state/ringroad/window.toml; on Windows
// %LOCALAPPDATA%\Ringroad\window.toml.
std::filesystem::path WindowMemoryFile();
// $XDG_STATE_HOME/ringroad/races.txt, else ~/.local/state/ringroad/races.txt: the recording of
// the latest session the player drove (the one before as races.1.txt, and so on); on Windows in
// %LOCALAPPDATA%\Ringroad.
std::filesystem::path RollingRecordingFile();
// $XDG_DATA_HOME/ringroad/records.toml, else ~/.local/share/ringroad/records.toml; on Windows
// %LOCALAPPDATA%\Ringroad\records.toml. The recordings of the records are kept beside it.
std::filesystem::path RecordsFile();

}  // namespace app::config
