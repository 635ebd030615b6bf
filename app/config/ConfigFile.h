// The settings file (TOML): reading it over the defaults, and printing the settings as a file
// a player can start from. The game never writes the settings file.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/config/Settings.h"

namespace app::config {

// A settings file that cannot be used; what() is one line, "FILE:LINE: what is wrong".
struct ConfigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads `text` (from `sourceName`) into `settings`: what the text sets replaces what was there,
// the rest is kept. Keys given to an action are taken from the actions that hold them by
// default (the pointer's keys from the pointer's actions, the others from the others). Throws
// ConfigError for bad TOML, an unknown section, setting, action, key or pad
// name, or a value of the wrong kind or out of range.
void ReadConfigText(std::string_view text, const std::string& sourceName, Settings& settings);

// The same for a file; a file that is missing leaves `settings` as they are when `mayBeMissing`.
void ReadConfigFile(const std::filesystem::path& file, bool mayBeMissing, Settings& settings);

// The actions `controls` leave without a key, by their names in [keys], ", " between them;
// empty when every action has one.
std::string ActionsWithoutKeys(const platform::sdl::Controls& controls);

// The settings as a commented settings file. The window's scale and full screen state are
// written commented out when neither the file nor the command line gave them.
void PrintConfig(std::ostream& out, const Settings& settings);

}  // namespace app::config
