// This game's build, and the build a recording names.
#include "app/main/BuildStamp.h"

#include <algorithm>

#include "app/main/BehaviourStamp.h"
#include "app/main/Version.h"
#include "platform/headless/Checks.h"

namespace app {

platform::headless::BuildStamp ThisBuild() {
  return {std::string(kVersion), kBehaviourStamp};
}

std::string BuildLine() {
  return "build " + std::string(kVersion) + " " + platform::headless::HashText(kBehaviourStamp);
}

std::optional<platform::headless::ScriptEvent> RecordedBuild(
    const std::vector<platform::headless::ScriptEvent>& script) {
  const auto found = std::find_if(script.begin(), script.end(), [](const auto& event) {
    return event.Action == platform::headless::ScriptAction::Build;
  });
  return found != script.end() ? std::optional(*found) : std::nullopt;
}

std::optional<std::string> OtherBuildNotice(const platform::headless::ScriptEvent& build) {
  const platform::headless::BuildStamp here = ThisBuild();
  if (build.Build == here) {
    return std::nullopt;
  }
  using platform::headless::HashText;
  return build.Path + ": recorded by ringroad " + build.Build.Version + " (behaviour " +
         HashText(build.Build.Behaviour) + "), this is " + here.Version + " (behaviour " +
         HashText(here.Behaviour) + ")" +
         (build.Build.Behaviour == here.Behaviour ? ": the same behaviour"
                                                  : ": it may play differently");
}

void SayOtherBuild(const std::vector<platform::headless::ScriptEvent>& script, std::ostream& out) {
  if (const auto build = RecordedBuild(script)) {
    if (const std::optional<std::string> notice = OtherBuildNotice(*build)) {
      out << "ringroad: " << *notice << '\n';
    }
  }
}

}  // namespace app
