// ringroad: the game's program, which reads the settings, picks the back end and runs the main
// routine: played, recorded, replayed in the window, or headless on a script.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/DataCheck.h"
#include "app/config/ConfigFile.h"
#include "app/config/PlayerSettings.h"
#include "app/config/XdgPaths.h"
#include "app/main/CommandLine.h"
#include "app/main/DataFile.h"
#include "app/main/ExitCodes.h"
#include "app/main/GameStart.h"
#include "app/main/WindowIcon.h"
#include "platform/headless/Checks.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptFile.h"
#include "platform/headless/ScriptWrites.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/WindowReplay.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using app::kUsageError;

// The settings file under what the command line gave. Throws app::config::ConfigError.
app::config::Settings PlayerSettings(const app::CommandLine& options) {
  app::config::Settings settings = app::config::LoadSettings(options.ConfigPath);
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
    settings.Data = options.DataPath;
  }
  return settings;
}

int RunGame(platform::Backend& backend, const std::filesystem::path& dataPath,
            const app::GameStart& start) {
  try {
    return app::PlayGame(backend, dataPath, start);
  } catch (const platform::headless::CheckFailed& failure) {
    return app::ReportFailure(failure);
  } catch (const platform::headless::RecordingEnded& end) {
    return app::ReportFailure(end);
  }
}

// A script or recording, parsed, its shots and dumps placed inside `outFolder` (a replay's,
// with none, refused); nothing (and the reason on stderr) when it cannot be.
std::optional<std::vector<platform::headless::ScriptEvent>> ReadScript(
    const std::string& path, const std::optional<std::filesystem::path>& outFolder, bool replay) {
  try {
    std::vector<platform::headless::ScriptEvent> script =
        platform::headless::ReadScriptFile(path, std::cerr);
    if (replay) {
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

// True when `--record FILE` may write FILE: not a file the game reads or keeps (the same file by
// device and inode, under any name), and new unless --overwrite; else the reason on stderr.
// Asked before the window opens; the file is made once it is open.
bool RecordingMayGoThere(const app::CommandLine& options, const std::filesystem::path& dataPath) {
  const std::filesystem::path configPath = options.ConfigPath.empty()
                                               ? app::config::DefaultConfigFile()
                                               : std::filesystem::path(options.ConfigPath);
  const std::pair<const char*, std::filesystem::path> kept[] = {
      {"the data file", dataPath},
      {"the settings file", configPath},
      {"the window's remembered shape", app::config::WindowMemoryFile()},
  };
  for (const auto& [what, path] : kept) {
    std::error_code error;
    if (std::filesystem::equivalent(options.RecordPath, path, error)) {
      std::cerr << "ringroad: cannot write the recording " << options.RecordPath << ": it is "
                << what << ", " << path.string() << '\n';
      return false;
    }
  }
  try {
    platform::replay::CheckRecordingPath(options.RecordPath, options.Overwrite);
  } catch (const std::runtime_error& failure) {
    std::cerr << "ringroad: " << failure.what() << '\n';
    return false;
  }
  return true;
}

// The game in the window: played, recorded as it is played, or a recording played back.
int RunWindow(const app::CommandLine& options, app::config::Settings& settings,
              const std::filesystem::path& dataPath) {
  if (!options.RecordPath.empty() && !RecordingMayGoThere(options, dataPath)) {
    return kUsageError;
  }
  std::vector<platform::headless::ScriptEvent> recording;
  if (!options.ReplayPath.empty()) {
    auto script = ReadScript(options.ReplayPath, std::nullopt, true);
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
          *window, platform::replay::CreateRecordingFile(options.RecordPath, options.Overwrite),
          options.RecordPath, app::OptionsLine(settings.Options),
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
  std::optional<std::filesystem::path> outFolder;
  if (!options.OutFolder.empty()) {
    outFolder = std::filesystem::absolute(options.OutFolder);
  }
  auto script = ReadScript(options.ScriptPath, outFolder, false);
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
  app::CommandLine options;
  if (const std::optional<int> exitCode = app::ReadCommandLine(argc, argv, options)) {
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
  const app::DataFileSearch data =
      app::FindDataFile(options.DataPath.empty() ? settings.Data.string() : options.DataPath);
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
