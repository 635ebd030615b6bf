// A script or recording read from its file, as every program that plays one reads it.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "platform/headless/Script.h"

namespace platform::headless {

// Reads and parses the script at `path`, a regular file within the script's cap, named
// `sourceName` in messages (empty: by its path). A recording's torn last line is left out with
// one line on `warnings` ("ringroad: FILE:LINE: ..."). Throws ScriptError, one line naming the
// file, when it cannot be read or a line is wrong.
std::vector<ScriptEvent> ReadScriptFile(const std::filesystem::path& path, std::ostream& warnings,
                                        const std::string& sourceName = "");

}  // namespace platform::headless
