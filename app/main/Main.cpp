// ringroad: the game's command line and its choice of back end.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "app/DataCheck.h"
#include "app/MainRoutine.h"
#include "app/StateDump.h"
#include "app/config/ConfigFile.h"
#include "app/config/PlayerSettings.h"
#include "app/main/GameStart.h"
#include "platform/headless/Checks.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/WindowReplay.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"
#include "platform/sdl/SdlBackend.h"
#include "state/Game.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kTimeLimitExit = 3;
constexpr int kCheckFailedExit = 4;

struct CommandLine {
  platform::sdl::SdlOptions Window;
  bool NoSound = false;
  bool Headless = false;
  std::string ScriptPath;
  std::string DataPath;
  std::string ConfigPath;
  std::string RecordPath;
  std::string ReplayPath;
  bool PrintConfig = false;
  std::int64_t MaxMs = platform::headless::kDefaultMaxMs;
};

// The settings file under what the command line gave. Throws app::config::ConfigError.
app::config::Settings PlayerSettings(const CommandLine& options, const CLI::App& cli) {
  app::config::Settings settings = app::config::LoadSettings(options.ConfigPath);
  platform::sdl::SdlOptions& window = settings.Window;
  if (cli.count("--fullscreen") != 0) {
    window.Fullscreen = true;
    settings.FullscreenGiven = true;
  }
  if (cli.count("--window-scale") != 0) {
    window.WindowScale = options.Window.WindowScale;
    settings.ScaleGiven = true;
  }
  if (cli.count("--integer-scale") != 0) {
    window.IntegerScale = true;
  }
  if (cli.count("--volume") != 0) {
    window.Volume = options.Window.Volume;
  }
  if (options.NoSound) {
    window.Sound = false;
  }
  if (!options.DataPath.empty()) {
    settings.Data = options.DataPath;
  }
  return settings;
}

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

int RunGame(platform::Backend& backend, const std::filesystem::path& dataPath,
            const app::GameStart& start) {
  auto game = std::make_unique<state::Game>(backend, dataPath);
  const app::StateDump dump(*game);
  game->Input.SetProbe(&dump);
  game->Input.SetTap(start.Tap);
  if (start.Recorded) {
    game->Input.KeepMenuMouseOff();
  }
  try {
    return app::RunMainRoutine(*game, start.Options);
  } catch (const platform::headless::CheckFailed& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return kCheckFailedExit;
  }
}

// A script or recording, parsed; nothing (and the reason on stderr) when it cannot be.
std::optional<std::vector<platform::headless::ScriptEvent>> ReadScript(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    std::cerr << "ringroad: cannot read script " << path << '\n';
    return std::nullopt;
  }
  try {
    return platform::headless::ParseScript(file, path);
  } catch (const platform::headless::ScriptError& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return std::nullopt;
  }
}

// The game in the window: played, recorded as it is played, or a recording played back.
int RunWindow(const CommandLine& options, app::config::Settings& settings,
              const std::filesystem::path& dataPath) {
  std::vector<platform::headless::ScriptEvent> recording;
  if (!options.ReplayPath.empty()) {
    auto script = ReadScript(options.ReplayPath);
    if (!script) {
      return kUsageError;
    }
    recording = std::move(*script);
    settings.Window.PlayerInput = false;
  }
  settings.Window.ExactClock = !options.RecordPath.empty() || !options.ReplayPath.empty();
  std::string error;
  const std::unique_ptr<platform::Backend> window =
      platform::sdl::CreateSdlBackend(settings.Window, error);
  if (!window) {
    std::cerr << "ringroad: " << error << '\n';
    return 1;
  }
  try {
    if (!options.RecordPath.empty()) {
      platform::replay::Recorder recorder(*window, options.RecordPath,
                                          app::OptionsLine(settings.Options));
      return RunGame(recorder, dataPath, {settings.Options, &recorder, false});
    }
    if (!options.ReplayPath.empty()) {
      const app::GameStart start = app::StartOfScript(recording, settings.Options);
      platform::replay::WindowReplay replay(*window, std::move(recording));
      return RunGame(replay, dataPath, start);
    }
  } catch (const std::runtime_error& failure) {
    std::cerr << "ringroad: " << failure.what() << '\n';
    return 1;
  }
  return RunGame(*window, dataPath, {settings.Options});
}

int RunHeadless(const CommandLine& options, const std::filesystem::path& dataPath,
                const frontend::OptionsChoices& optionsStart) {
  auto script = ReadScript(options.ScriptPath);
  if (!script) {
    return kUsageError;
  }
  try {
    const app::GameStart start = app::StartOfScript(*script, optionsStart);
    platform::headless::HeadlessBackend backend(std::move(*script), options.MaxMs);
    return RunGame(backend, dataPath, start);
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
  cli.add_option("--config", options.ConfigPath,
                 "Settings file (default ~/.config/ringroad/config.toml)");
  cli.add_option("--record", options.RecordPath,
                 "Record every input and a check each second into FILE, to play again");
  cli.add_option("--replay", options.ReplayPath, "Play a recording back in the window");
  cli.add_flag("--print-config", options.PrintConfig,
               "Print the settings in effect as a settings file and stop");
  try {
    cli.parse(argc, argv);
    if (options.Headless && options.ScriptPath.empty()) {
      throw CLI::ValidationError("--headless needs --script FILE");
    }
    if (options.Headless && (!options.RecordPath.empty() || !options.ReplayPath.empty())) {
      throw CLI::ValidationError(
          "--record and --replay are for the window; --headless --script FILE replays headless");
    }
    if (!options.RecordPath.empty() && !options.ReplayPath.empty()) {
      throw CLI::ValidationError("--record and --replay cannot go together");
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
  // Headless runs are the same everywhere: they read a settings file only when given one.
  app::config::Settings settings;
  try {
    if (!options.Headless || !options.ConfigPath.empty()) {
      settings = PlayerSettings(options, cli);
    }
  } catch (const app::config::ConfigError& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return kUsageError;
  }
  if (!options.Headless) {
    app::config::UseWindowMemory(settings, std::cerr);
  }
  if (options.PrintConfig) {
    app::config::PrintConfig(std::cout, settings);
    return 0;
  }
  const std::filesystem::path dataPath =
      FindData(options.DataPath.empty() ? settings.Data.string() : options.DataPath);
  if (!app::DataFitToPlay(dataPath, std::cerr)) {
    return 1;
  }
  if (options.Headless) {
    return RunHeadless(options, dataPath, settings.Options);
  }
  return RunWindow(options, settings, dataPath);
}
