// Reading scripts and recordings.
#include "app/main/ScriptFile.h"

#include <fstream>
#include <iostream>

#include "platform/system/System.h"

namespace app {

std::optional<std::vector<platform::headless::ScriptEvent>> ReadScript(const std::string& path) {
  std::ifstream file(platform::system::PathFromUtf8(path), std::ios::binary);
  if (!file) {
    std::cerr << "ringroad: cannot read script " << path << '\n';
    return std::nullopt;
  }
  try {
    return platform::headless::ParseScript(file, path);
  } catch (const platform::headless::ScriptError& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return std::nullopt;
  }
}

}  // namespace app
