// The build a recording names: the game's version and the stamp of its behaviour, the hash of
// the sources that decide what the game does with its inputs (cmake/BehaviourSources.cmake).
// Two builds of the same stamp play every recording alike, whatever else differs.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/Script.h"

namespace app {

// This game as a recording's 'build' line gives it.
platform::headless::BuildStamp ThisBuild();
std::string BuildLine();

// The recording's 'build' line, when it has one.
std::optional<platform::headless::ScriptEvent> RecordedBuild(
    const std::vector<platform::headless::ScriptEvent>& script);

// One line telling that the recording was made by another build, naming both and whether the
// behaviour is the same; nothing when it was made by this one or names none.
std::optional<std::string> OtherBuildNotice(const platform::headless::ScriptEvent& build);
// Says that line on `out` when the script is a recording made by another build; it plays anyway.
void SayOtherBuild(const std::vector<platform::headless::ScriptEvent>& script, std::ostream& out);

}  // namespace app
