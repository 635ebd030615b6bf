// ringroad: the game's program, which reads the settings, picks the back end and runs the main
// routine: played, recorded, replayed in the window, or headless on a script.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DataCheck.h"
#include "app/config/ConfigFile.h"
#include "app/config/PlayerSettings.h"
#include "app/main/CommandLine.h"
#include "app/main/DataFile.h"
#include "app/main/ExitCodes.h"
#include "app/main/GameStart.h"
#include "app/main/WindowIcon.h"
#include "platform/headless/Checks.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/WindowReplay.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/system/System.h"

namespace {

using app::kUsageError;

// The settings file under what the command line gave. Throws app::config::ConfigError.
app::config::Settings PlayerSettings(const app::CommandLine& options) {
  app::config::Settings settings =
      app::config::LoadSettings(platform::system::PathFromUtf8(options.ConfigPath));
  platform::sdl::SdlOptions& window = settings.Window;
  if (options.FullscreenGiven) {
    window.Fullscreen = true;
    settings.FullscreenGiven = true;
  }
  if (options.ScaleGiven) {
    window.WindowScale = options.Window.WindowScale;
    settings.ScaleGiven = true;
  }
  if (options.IntegerScaleGiven) {
    window.IntegerScale = true;
  }
  if (options.VolumeGiven) {
    window.Volume = options.Window.Volume;
  }
  if (options.NoSound) {
    window.Sound = false;
  }
  if (!options.DataPath.empty()) {
    settings.Data = platform::system::PathFromUtf8(options.DataPath);
  }
  return settings;
}

int RunGame(platform::Backend& backend, const std::filesystem::path& dataPath,
            const app::GameStart& start) {
  try {
    return app::PlayGame(backend, dataPath, start);
  } catch (const platform::headless::CheckFailed& failure) {
    return app::ReportFailure(failure);
  }
}

// A script or recording, parsed; nothing (and the reason on stderr) when it cannot be.
std::optional<std::vector<platform::headless::ScriptEvent>> ReadScript(const std::string& path) {
  std::ifstream file(platform::system::PathFromUtf8(path), std::ios::binary);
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

// The exit code when the script was recorded with another Data.Dat than `dataPath`, and the
// reason on stderr; nothing when it plays.
std::optional<int> RefusedData(const std::vector<platform::headless::ScriptEvent>& script,
                               const std::filesystem::path& dataPath) {
  try {
    platform::headless::CheckRecordedData(script, dataPath);
    return std::nullopt;
  } catch (const std::runtime_error& failure) {
    return app::ReportFailure(failure);
  }
}

// The game in the window: played, recorded as it is played, or a recording played back.
int RunWindow(const app::CommandLine& options, app::config::Settings& settings,
              const std::filesystem::path& dataPath) {
  std::vector<platform::headless::ScriptEvent> recording;
  if (!options.ReplayPath.empty()) {
    auto script = ReadScript(options.ReplayPath);
    if (!script) {
      return kUsageError;
    }
    recording = std::move(*script);
    if (const std::optional<int> refused = RefusedData(recording, dataPath)) {
      return *refused;
    }
    settings.Window.PlayerInput = false;
  }
  settings.Window.ExactClock = !options.RecordPath.empty() || !options.ReplayPath.empty();
  settings.Window.Icon = app::GameWindowIcon();
  std::string error;
  const std::unique_ptr<platform::Backend> window =
      platform::sdl::CreateSdlBackend(settings.Window, error);
  if (!window) {
    std::cerr << "ringroad: " << error << '\n';
    return 1;
  }
  try {
    if (!options.RecordPath.empty()) {
      platform::replay::Recorder recorder(
          *window, options.RecordPath, app::OptionsLine(settings.Options),
          platform::headless::DataLine(platform::headless::StampOfData(dataPath)));
      return RunGame(recorder, dataPath, {settings.Options, &recorder, false});
    }
    if (!options.ReplayPath.empty()) {
      const app::GameStart start = app::StartOfScript(recording, settings.Options);
      platform::replay::WindowReplay replay(*window, std::move(recording));
      return RunGame(replay, dataPath, start);
    }
  } catch (const std::runtime_error& failure) {
    return app::ReportFailure(failure);
  }
  return RunGame(*window, dataPath, {settings.Options});
}

int RunHeadless(const app::CommandLine& options, const std::filesystem::path& dataPath,
                const frontend::OptionsChoices& optionsStart) {
  auto script = ReadScript(options.ScriptPath);
  if (!script) {
    return kUsageError;
  }
  if (const std::optional<int> refused = RefusedData(*script, dataPath)) {
    return *refused;
  }
  try {
    const app::GameStart start = app::StartOfScript(*script, optionsStart);
    platform::headless::HeadlessBackend backend(std::move(*script), options.MaxMs);
    return RunGame(backend, dataPath, start);
  } catch (const std::runtime_error& failure) {
    return app::ReportFailure(failure);
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::system::ReachConsole();
  app::CommandLine options;
  if (const std::optional<int> exitCode =
          app::ReadCommandLine(platform::system::Arguments(argc, argv), options)) {
    return *exitCode;
  }
  // Headless runs are the same everywhere: they read a settings file only when given one.
  app::config::Settings settings;
  try {
    if (!options.Headless || !options.ConfigPath.empty()) {
      settings = PlayerSettings(options);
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
  const app::DataFileSearch data = app::FindDataFile(
      options.DataPath.empty() ? platform::system::Utf8(settings.Data) : options.DataPath);
  if (!data.Found) {
    std::cerr << "ringroad: " << app::DataFileNotFound(data) << '\n';
    return 1;
  }
  const std::filesystem::path& dataPath = *data.Found;
  if (!app::DataFitToPlay(dataPath, std::cerr)) {
    return 1;
  }
  if (options.Headless) {
    return RunHeadless(options, dataPath, settings.Options);
  }
  return RunWindow(options, settings, dataPath);
}
