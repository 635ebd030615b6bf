// Reading a script or a recording from a file for the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/Script.h"

namespace app {

// Who plays what is read, for the lines that write files: a replay or a verification of a
// recording writes none; a headless script writes inside the folder --out named, if any.
enum class ScriptUse { Replay, Headless };

// The script at `path`, parsed, its writing lines placed inside `outFolder` (refused for a
// replay); nothing (and the reason on stderr in one line) when it cannot be.
std::optional<std::vector<platform::headless::ScriptEvent>> ReadScript(
    const std::string& path, ScriptUse use,
    const std::optional<std::filesystem::path>& outFolder = std::nullopt);

}  // namespace app
