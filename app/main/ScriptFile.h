// Reading a script or a recording from a file for the program.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/Script.h"

namespace app {

// The script at `path`, parsed; nothing (and the reason on stderr in one line) when it cannot be.
std::optional<std::vector<platform::headless::ScriptEvent>> ReadScript(const std::string& path);

}  // namespace app
