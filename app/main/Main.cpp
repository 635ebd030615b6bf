// ringroad: the game's command line and its choice of back end.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/DataCheck.h"
#include "app/MainRoutine.h"
#include "app/StateDump.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"
#include "platform/sdl/SdlBackend.h"
#include "state/Game.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kTimeLimitExit = 3;

struct CommandLine {
  platform::sdl::SdlOptions Window;
  bool NoSound = false;
  bool Headless = false;
  std::string ScriptPath;
  std::string DataPath;
  std::int64_t MaxMs = platform::headless::kDefaultMaxMs;
};

// The archive: the one named on the command line, else "Data.Dat" in the current directory,
// else the one beside the executable.
std::filesystem::path FindData(const std::string& given) {
  if (!given.empty()) {
    return given;
  }
  const std::filesystem::path here = "Data.Dat";
  std::error_code error;
  if (std::filesystem::exists(here, error)) {
    return here;
  }
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path beside = executable.parent_path() / "Data.Dat";
    if (std::filesystem::exists(beside, error)) {
      return beside;
    }
  }
  return here;
}

int RunGame(platform::Backend& backend, const std::filesystem::path& dataPath) {
  auto game = std::make_unique<state::Game>(backend, dataPath);
  const app::StateDump dump(*game);
  game->Input.SetProbe(&dump);
  return app::RunMainRoutine(*game);
}

int RunHeadless(const CommandLine& options, const std::filesystem::path& dataPath) {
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
  CommandLine options;
  CLI::App cli{"Ringroad: ten rivals, nine laps, six circuits.", "ringroad"};
  cli.set_version_flag("--version", "ringroad 0.1.0");
  cli.add_flag("--fullscreen", options.Window.Fullscreen, "Start full screen (Alt+Enter, F11)");
  cli.add_option("--window-scale", options.Window.WindowScale,
                 "Window size as a multiple of 320x240 (default: the largest that fits, up to 4)")
      ->check(CLI::Range(1, 16));
  cli.add_flag("--integer-scale", options.Window.IntegerScale, "Scale by whole factors only");
  cli.add_option("--volume", options.Window.Volume, "Engine note volume, 0..100 (default 50)")
      ->check(CLI::Range(0, 100));
  cli.add_flag("--no-sound", options.NoSound, "No engine note");
  cli.add_flag("--headless", options.Headless, "Run without a window, on a virtual clock");
  cli.add_option("--script", options.ScriptPath, "Script of timed inputs for --headless");
  cli.add_option("--data", options.DataPath, "The game's data archive (default Data.Dat)");
  cli.add_option("--max-ms", options.MaxMs, "Headless: stop with exit code 3 past this time")
      ->check(CLI::Range(std::int64_t{1}, platform::headless::kLatestScriptMs));
  try {
    cli.parse(argc, argv);
    if (options.Headless && options.ScriptPath.empty()) {
      throw CLI::ValidationError("--headless needs --script FILE");
    }
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return 0;
  } catch (const CLI::CallForVersion&) {
    std::cout << cli.version() << '\n';
    return 0;
  } catch (const CLI::ParseError& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return kUsageError;
  }
  const std::filesystem::path dataPath = FindData(options.DataPath);
  if (!app::DataFitToPlay(dataPath, std::cerr)) {
    return 1;
  }
  if (options.Headless) {
    return RunHeadless(options, dataPath);
  }
  options.Window.Sound = !options.NoSound;
  std::string error;
  const std::unique_ptr<platform::Backend> window =
      platform::sdl::CreateSdlBackend(options.Window, error);
  if (!window) {
    std::cerr << "ringroad: " << error << '\n';
    return 1;
  }
  return RunGame(*window, dataPath);
}
