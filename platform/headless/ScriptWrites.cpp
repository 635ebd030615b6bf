// Keeping a script's shots and dumps inside the folder the command line named.
#include "platform/headless/ScriptWrites.h"

#include <algorithm>

#include "platform/system/System.h"

namespace platform::headless {

namespace {

// The verb of a line that writes a file, or nothing.
const char* WritingVerb(const ScriptEvent& event) {
  switch (event.Action) {
    case ScriptAction::Shot:
      return "shot";
    case ScriptAction::Dump:
      return "dump";
    case ScriptAction::Laps:
      return "laps";
    default:
      return nullptr;
  }
}

bool Writes(const ScriptEvent& event) {
  return WritingVerb(event) != nullptr;
}

// "FILE:LINE: 'dump PATH'", the line refused.
std::string LineOf(const ScriptEvent& event, const std::string& sourceName) {
  return sourceName + ":" + std::to_string(event.LineNumber) + ": '" + WritingVerb(event) + " " +
         event.Path + "'";
}

// True when `path`, absolute and without '..', names `folder` or something inside it.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::filesystem::path base = folder.lexically_normal();
  const std::filesystem::path relative = path.lexically_normal().lexically_relative(base);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

void PlaceWrites(std::vector<ScriptEvent>& script, const std::string& sourceName,
                 const std::optional<std::filesystem::path>& folder) {
  for (ScriptEvent& event : script) {
    if (!Writes(event)) {
      continue;
    }
    if (!folder) {
      throw ScriptError(LineOf(event, sourceName) +
                        " writes a file, and no folder was named for it (--out DIR)");
    }
    const std::filesystem::path path = system::PathFromUtf8(event.Path);
    if (std::any_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; })) {
      throw ScriptError(LineOf(event, sourceName) + " climbs out of its folder with '..'");
    }
    if (path.is_absolute() && !(folder->is_absolute() && Inside(path, *folder))) {
      throw ScriptError(LineOf(event, sourceName) + " is outside the folder named for it, " +
                        system::Utf8(*folder));
    }
    event.Path = system::Utf8(*folder / path);
  }
}

void RefuseWrites(const std::vector<ScriptEvent>& script, const std::string& sourceName) {
  const auto write = std::find_if(script.begin(), script.end(), Writes);
  if (write != script.end()) {
    throw ScriptError(LineOf(*write, sourceName) +
                      ": a replay writes no files (a headless run writes shots, dumps and laps "
                      "into the folder --out names)");
  }
}

}  // namespace platform::headless
