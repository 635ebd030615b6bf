// Where a script's shots, dumps and lap times may write. A script or recording may come from
// anyone, so no line of it chooses a place on the disk: the command line names the one folder they
// go into.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/Script.h"

namespace platform::headless {

// Puts every shot, dump and laps line's file of `script` (read from `sourceName`) inside `folder`:
// a relative PATH is taken inside it; an absolute PATH only when `folder` is absolute (named on a
// command line) and holds it; a PATH with a '..' is refused. Without a folder a script may write
// nothing. Throws ScriptError naming the first line refused.
void PlaceWrites(std::vector<ScriptEvent>& script, const std::string& sourceName,
                 const std::optional<std::filesystem::path>& folder);

// A replay writes no files: throws ScriptError naming the first shot, dump or laps line.
void RefuseWrites(const std::vector<ScriptEvent>& script, const std::string& sourceName);

}  // namespace platform::headless
