// ringroad: the game's program, which picks the back end and runs the main routine.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/DataCheck.h"
#include "app/MainRoutine.h"
#include "app/StateDump.h"
#include "app/main/CommandLine.h"
#include "app/main/DataFile.h"
#include "app/main/WindowIcon.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"
#include "platform/sdl/SdlBackend.h"
#include "state/Game.h"

namespace {

using app::kUsageError;
constexpr int kTimeLimitExit = 3;

int RunGame(platform::Backend& backend, const std::filesystem::path& dataPath) {
  auto game = std::make_unique<state::Game>(backend, dataPath);
  const app::StateDump dump(*game);
  game->Input.SetProbe(&dump);
  return app::RunMainRoutine(*game);
}

int RunHeadless(const app::CommandLine& options, const std::filesystem::path& dataPath) {
  std::ifstream scriptFile(options.ScriptPath);
  if (!scriptFile) {
    std::cerr << "ringroad: cannot read script " << options.ScriptPath << '\n';
    return kUsageError;
  }
  try {
    platform::headless::HeadlessBackend backend(
        platform::headless::ParseScript(scriptFile, options.ScriptPath), options.MaxMs);
    return RunGame(backend, dataPath);
  } catch (const platform::headless::ScriptError& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return kUsageError;
  } catch (const platform::headless::TimeLimitExceeded& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return kTimeLimitExit;
  } catch (const std::runtime_error& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  app::CommandLine options;
  if (const std::optional<int> exitCode = app::ReadCommandLine(argc, argv, options)) {
    return *exitCode;
  }
  const app::DataFileSearch data = app::FindDataFile(options.DataPath);
  if (!data.Found) {
    std::cerr << "ringroad: " << app::DataFileNotFound(data) << '\n';
    return 1;
  }
  const std::filesystem::path& dataPath = *data.Found;
  if (!app::DataFitToPlay(dataPath, std::cerr)) {
    return 1;
  }
  if (options.Headless) {
    return RunHeadless(options, dataPath);
  }
  options.Window.Sound = !options.NoSound;
  options.Window.Icon = app::GameWindowIcon();
  std::string error;
  const std::unique_ptr<platform::Backend> window =
      platform::sdl::CreateSdlBackend(options.Window, error);
  if (!window) {
    std::cerr << "ringroad: " << error << '\n';
    return 1;
  }
  return RunGame(*window, dataPath);
}
