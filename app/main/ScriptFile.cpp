// Reading scripts and recordings.
#include "app/main/ScriptFile.h"

#include <iostream>

#include "platform/headless/ScriptFile.h"
#include "platform/headless/ScriptWrites.h"
#include "platform/system/System.h"

namespace app {

std::optional<std::vector<platform::headless::ScriptEvent>> ReadScript(
    const std::string& path, ScriptUse use, const std::optional<std::filesystem::path>& outFolder) {
  try {
    std::vector<platform::headless::ScriptEvent> script =
        platform::headless::ReadScriptFile(platform::system::PathFromUtf8(path), std::cerr, path);
    if (use == ScriptUse::Replay) {
      platform::headless::RefuseWrites(script, path);
    } else {
      platform::headless::PlaceWrites(script, path, outFolder);
    }
    return script;
  } catch (const platform::headless::ScriptError& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return std::nullopt;
  }
}

}  // namespace app
