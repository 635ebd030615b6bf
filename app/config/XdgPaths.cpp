// The XDG base directories, with their documented fallbacks under the home folder.
#include "app/config/XdgPaths.h"

#include <cstdlib>
#include <string>

namespace app::config {

namespace {

// The folder named by `variable` when it is set to an absolute path, else `fallback` under
// the home folder.
std::filesystem::path BaseDirectory(const char* variable, const char* fallback) {
  if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
    return value;
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "") / fallback;
}

}  // namespace

std::filesystem::path DefaultConfigFile() {
  return BaseDirectory("XDG_CONFIG_HOME", ".config") / "ringroad" / "config.toml";
}

std::filesystem::path WindowMemoryFile() {
  return BaseDirectory("XDG_STATE_HOME", ".local/state") / "ringroad" / "window.toml";
}

std::filesystem::path RollingRecordingFile() {
  return BaseDirectory("XDG_STATE_HOME", ".local/state") / "ringroad" / "races.txt";
}

std::filesystem::path RecordsFile() {
  return BaseDirectory("XDG_DATA_HOME", ".local/share") / "ringroad" / "records.toml";
}

}  // namespace app::config
