// The game's command line. CLI11 reads it in CommandLine.cpp alone, so that nothing else of the
// program compiles that library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/main/ExitCodes.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"

namespace app {

struct CommandLine {
  platform::sdl::SdlOptions Window;
  // Which of the window's options the command line gave, to win over the settings file.
  bool FullscreenGiven = false;
  bool ScaleGiven = false;
  bool IntegerScaleGiven = false;
  bool VolumeGiven = false;
  bool NoSound = false;
  bool Headless = false;
  std::string ScriptPath;
  std::string DataPath;
  std::string ConfigPath;
  std::string RecordPath;
  std::string ReplayPath;
  std::string VerifyPath;
  bool PrintRecords = false;
  bool PrintConfig = false;
  std::int64_t MaxMs = platform::headless::kDefaultMaxMs;
};

// Reads the arguments into `options`. When the command line itself ends the program, returns
// its exit code: 0 after the help or the version, kUsageError after one line on standard error
// naming the bad argument.
// `arguments` are the program's, its name first, in UTF-8.
std::optional<int> ReadCommandLine(std::vector<std::string> arguments, CommandLine& options);

}  // namespace app
