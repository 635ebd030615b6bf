// Reading a script's file within its cap.
#include "platform/headless/ScriptFile.h"

#include <ostream>
#include <sstream>

#include "platform/RegularFile.h"

namespace platform::headless {

std::vector<ScriptEvent> ReadScriptFile(const std::filesystem::path& path, std::ostream& warnings,
                                        const std::string& sourceName) {
  std::istringstream text;
  try {
    text.str(ReadRegularFile(path, kScriptFileCap));
  } catch (const FileReadError& error) {
    throw ScriptError(std::string("cannot read script ") + error.what());
  }
  std::string cutShort;
  std::vector<ScriptEvent> script =
      ParseScript(text, sourceName.empty() ? path.string() : sourceName, &cutShort);
  if (!cutShort.empty()) {
    warnings << "ringroad: " << cutShort << '\n';
  }
  return script;
}

}  // namespace platform::headless
