// The game's own files in the system's folders for them.
#include "app/config/GameFiles.h"

#include "platform/system/System.h"

namespace app::config {

std::filesystem::path DefaultConfigFile() {
  return platform::system::ConfigFolder() / "config.toml";
}

std::filesystem::path WindowMemoryFile() {
  return platform::system::StateFolder() / "window.toml";
}

std::filesystem::path RollingRecordingFile() {
  return platform::system::StateFolder() / "races.txt";
}

std::filesystem::path RecordsFile() {
  return platform::system::DataFolder() / "records.toml";
}

}  // namespace app::config
