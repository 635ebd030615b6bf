// ringroad under node: the game headless on a script, as `ringroad --headless` plays it, for
// checking the WebAssembly build against the native one.
//   ringroad-node.js --headless --script FILE [--data FILE] [--max-ms N] [--out DIR]
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/DataCheck.h"
#include "app/main/ExitCodes.h"
#include "app/main/GameStart.h"
#include "platform/headless/Checks.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptFile.h"
#include "platform/headless/ScriptWrites.h"

namespace {

using app::kUsageError;

struct Arguments {
  std::string ScriptPath;
  std::string DataPath = "Data.Dat";
  std::int64_t MaxMs = platform::headless::kDefaultMaxMs;
  std::optional<std::filesystem::path> OutFolder;  // where shots and dumps may go
};

// False, with the reason on stderr, when the command line is not one this build runs.
bool ReadArguments(int argc, char** argv, Arguments& arguments) {
  bool headless = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool hasValue = i + 1 < argc;
    if (argument == "--headless") {
      headless = true;
    } else if (argument == "--script" && hasValue) {
      arguments.ScriptPath = argv[++i];
    } else if (argument == "--out" && hasValue) {
      arguments.OutFolder = std::filesystem::absolute(argv[++i]);
    } else if (argument == "--data" && hasValue) {
      arguments.DataPath = argv[++i];
    } else if (argument == "--max-ms" && hasValue) {
      const std::string_view value = argv[++i];
      const auto [end, error] =
          std::from_chars(value.data(), value.data() + value.size(), arguments.MaxMs);
      if (error != std::errc{} || end != value.data() + value.size() || arguments.MaxMs < 1) {
        std::cerr << "ringroad: --max-ms: not a time in milliseconds: " << value << '\n';
        return false;
      }
    } else {
      std::cerr << "ringroad: this build runs only --headless --script FILE [--data FILE] "
                   "[--max-ms N] [--out DIR]; not "
                << argument << '\n';
      return false;
    }
  }
  if (!headless || arguments.ScriptPath.empty()) {
    std::cerr << "ringroad: this build needs --headless --script FILE\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!ReadArguments(argc, argv, arguments)) {
    return kUsageError;
  }
  if (!app::DataFitToPlay(arguments.DataPath, std::cerr)) {
    return 1;
  }
  try {
    auto script = platform::headless::ReadScriptFile(arguments.ScriptPath, std::cerr);
    platform::headless::PlaceWrites(script, arguments.ScriptPath, arguments.OutFolder);
    platform::headless::CheckRecordedData(script, arguments.DataPath);
    const app::GameStart start = app::StartOfScript(script, {});
    platform::headless::HeadlessBackend backend(std::move(script), arguments.MaxMs);
    return app::PlayGame(backend, arguments.DataPath, start);
  } catch (const std::runtime_error& failure) {
    return app::ReportFailure(failure);
  }
}
