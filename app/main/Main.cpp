// ringroad: the game's program, which reads the settings, picks the back end and runs the main
// routine: played, recorded, replayed in the window, or headless on a script.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/DataCheck.h"
#include "app/config/ConfigFile.h"
#include "app/config/GameFiles.h"
#include "app/config/PlayerSettings.h"
#include "app/config/RecordKeeper.h"
#include "app/main/BuildStamp.h"
#include "app/main/CommandLine.h"
#include "app/main/DataFile.h"
#include "app/main/ExitCodes.h"
#include "app/main/GameStart.h"
#include "app/main/ScriptFile.h"
#include "app/main/Verify.h"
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
using app::ReadScript;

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
  } catch (const platform::headless::RecordingEnded& end) {
    return app::ReportFailure(end);
  }
}

// The exit code when the script was recorded with another Data.Dat than `dataPath`, and the
// reason on stderr; nothing when it plays.
std::optional<int> RefusedData(const std::vector<platform::headless::ScriptEvent>& script,
                               const std::filesystem::path& dataPath) {
  // CheckRecordedData signals a refusal by throwing, and ReportFailure picks the exit code from
  // the exception's type.
  try {
    platform::headless::CheckRecordedData(script, dataPath);
    return std::nullopt;
  } catch (const std::runtime_error& failure) {
    return app::ReportFailure(failure);
  }
}

// The earlier sessions' recordings move up one (races.txt to races.1.txt, ...), the oldest
// going, so that the new session's recording takes races.txt.
void RollRecordings(const std::filesystem::path& latest) {
  constexpr int kKept = 3;
  std::error_code error;
  std::filesystem::create_directories(latest.parent_path(), error);
  const auto numbered = [&latest](int n) {
    return std::filesystem::path(latest).replace_extension(std::to_string(n) + ".txt");
  };
  for (int n = kKept - 1; n >= 1; --n) {
    std::filesystem::rename(numbered(n), numbered(n + 1), error);
  }
  std::filesystem::rename(latest, numbered(1), error);
}

// True when `--record FILE` may write FILE: not a file the game reads or keeps (the same file by
// device and inode, under any name), and new unless --overwrite; else the reason on stderr.
// Asked before the game starts; the file is made once the window is open.
bool RecordingMayGoThere(const app::CommandLine& options, const std::filesystem::path& dataPath) {
  const std::filesystem::path configPath = options.ConfigPath.empty()
                                               ? app::config::DefaultConfigFile()
                                               : platform::system::PathFromUtf8(options.ConfigPath);
  const std::pair<const char*, std::filesystem::path> kept[] = {
      {"the data file", dataPath},
      {"the settings file", configPath},
      {"the window's remembered shape", app::config::WindowMemoryFile()},
      {"the records file", app::config::RecordsFile()},
      {"the script", platform::system::PathFromUtf8(options.ScriptPath)},
  };
  const std::filesystem::path recording = platform::system::PathFromUtf8(options.RecordPath);
  for (const auto& [what, path] : kept) {
    std::error_code error;
    if (!path.empty() && std::filesystem::equivalent(recording, path, error)) {
      std::cerr << "ringroad: cannot write the recording " << options.RecordPath << ": it is "
                << what << ", " << platform::system::Utf8(path) << '\n';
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

// A recorder of the game on `backend`, into a new file at `path` (an existing one replaced
// only when `replaceExisting`), starting at `options`.
std::unique_ptr<platform::replay::Recorder> MakeRecorder(platform::Backend& backend,
                                                         const std::string& path,
                                                         bool replaceExisting,
                                                         const frontend::OptionsChoices& options,
                                                         const std::filesystem::path& dataPath) {
  return std::make_unique<platform::replay::Recorder>(
      backend, platform::replay::CreateRecordingFile(path, replaceExisting), path,
      app::OptionsLine(options),
      platform::headless::DataLine(platform::headless::StampOfData(dataPath)), app::BuildLine());
}

// The player's records, kept from the races recorded by `recorder`; nothing when they cannot be.
std::unique_ptr<app::config::RecordKeeper> MakeRecordKeeper(platform::replay::Recorder& recorder) {
  const std::filesystem::path file = app::config::RecordsFile();
  std::optional<app::laps::RecordsTable> table =
      app::config::LoadRecordsKeepingDamaged(file, std::cerr);
  if (!table) {
    return nullptr;
  }
  return std::make_unique<app::config::RecordKeeper>(
      file, std::move(*table),
      [&recorder] {
        const std::optional<std::string> whole = recorder.WrittenWhole();
        return whole ? platform::system::PathFromUtf8(*whole) : std::filesystem::path();
      },
      std::cerr);
}

// The game in the window: played, recorded as it is played, or a recording played back.
int RunWindow(const app::CommandLine& options, app::config::Settings& settings,
              const std::filesystem::path& dataPath) {
  std::vector<platform::headless::ScriptEvent> recording;
  if (!options.ReplayPath.empty()) {
    auto script = ReadScript(options.ReplayPath, app::ScriptUse::Replay);
    if (!script) {
      return kUsageError;
    }
    recording = std::move(*script);
    if (const std::optional<int> refused = RefusedData(recording, dataPath)) {
      return *refused;
    }
    app::SayOtherBuild(recording, std::cerr);
    settings.Window.PlayerInput = false;
  }
  // Every session the player drives is recorded: on the command line's file, else on the
  // rolling one in the state folder.
  const bool replaying = !options.ReplayPath.empty();
  if (!options.RecordPath.empty() && !RecordingMayGoThere(options, dataPath)) {
    return kUsageError;
  }
  std::string recordPath = options.RecordPath;
  if (!replaying && recordPath.empty()) {
    const std::filesystem::path rolling = app::config::RollingRecordingFile();
    recordPath = platform::system::Utf8(rolling);
    RollRecordings(rolling);
  }
  settings.Window.ExactClock = true;
  settings.Window.Icon = app::GameWindowIcon();
  std::string error;
  const std::unique_ptr<platform::Backend> window =
      platform::sdl::CreateSdlBackend(settings.Window, error);
  if (!window) {
    std::cerr << "ringroad: " << error << '\n';
    return 1;
  }
  std::unique_ptr<platform::replay::Recorder> recorder;
  try {
    if (!replaying) {
      recorder =
          MakeRecorder(*window, recordPath, options.Overwrite && recordPath == options.RecordPath,
                       settings.Options, dataPath);
    }
  } catch (const std::runtime_error& failure) {
    // The rolling recording is a comfort: without it the game plays, keeping no records.
    if (!options.RecordPath.empty()) {
      return app::ReportFailure(failure);
    }
    std::cerr << "ringroad: " << failure.what() << "; this session is not recorded\n";
  }
  try {
    if (recorder) {
      const std::unique_ptr<app::config::RecordKeeper> keeper = MakeRecordKeeper(*recorder);
      const int played =
          RunGame(*recorder, dataPath, {settings.Options, recorder.get(), false, keeper.get()});
      // The file the command line asked for is not the game it played: said as the write failed.
      return !options.RecordPath.empty() && !recorder->WrittenWhole() && played == 0 ? 1 : played;
    }
    if (replaying) {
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
    outFolder = std::filesystem::absolute(platform::system::PathFromUtf8(options.OutFolder));
  }
  auto script = ReadScript(options.ScriptPath, app::ScriptUse::Headless, outFolder);
  if (!script) {
    return kUsageError;
  }
  if (!options.RecordPath.empty() && !RecordingMayGoThere(options, dataPath)) {
    return kUsageError;
  }
  if (const std::optional<int> refused = RefusedData(*script, dataPath)) {
    return *refused;
  }
  app::SayOtherBuild(*script, std::cerr);
  try {
    app::GameStart start = app::StartOfScript(*script, optionsStart);
    platform::headless::HeadlessBackend backend(std::move(*script), options.MaxMs);
    if (options.RecordPath.empty()) {
      return RunGame(backend, dataPath, start);
    }
    // The script's run as a recording of its own (an autopilot's race, say), checks and all.
    const std::unique_ptr<platform::replay::Recorder> recorder =
        MakeRecorder(backend, options.RecordPath, options.Overwrite, start.Options, dataPath);
    start.Tap = recorder.get();
    const int played = RunGame(*recorder, dataPath, start);
    return !recorder->WrittenWhole() && played == 0 ? 1 : played;
  } catch (const std::runtime_error& failure) {
    return app::ReportFailure(failure);
  }
}

// `ringroad --records`: the table, or one line on why the file cannot be read.
int PrintRecords() {
  const std::filesystem::path file = app::config::RecordsFile();
  try {
    std::cout << app::config::RecordsText(app::config::ReadRecords(file), file.parent_path());
    return 0;
  } catch (const app::config::RecordsError& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return kUsageError;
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
  if (options.PrintRecords) {
    return PrintRecords();
  }
  // Headless runs and verifications are the same everywhere: they read a settings file only
  // when given one.
  const bool windowless = options.Headless || !options.VerifyPath.empty();
  app::config::Settings settings;
  try {
    if (!windowless || !options.ConfigPath.empty()) {
      settings = PlayerSettings(options);
    }
  } catch (const app::config::ConfigError& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return kUsageError;
  }
  if (!windowless) {
    app::config::UseWindowMemory(settings, std::cerr);
  }
  if (options.PrintConfig) {
    app::config::PrintConfig(std::cout, settings);
    return 0;
  }
  // The player's keys: an action the settings left without one is said at the start.
  if (const std::string missing = app::config::ActionsWithoutKeys(settings.Window.Keys);
      !missing.empty() && !options.Headless && options.ReplayPath.empty()) {
    std::cerr << "ringroad: no key for " << missing << " (ringroad --print-config shows them)\n";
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
  if (!options.VerifyPath.empty()) {
    return app::VerifyRecording(options.VerifyPath, dataPath);
  }
  if (options.Headless) {
    return RunHeadless(options, dataPath, settings.Options);
  }
  return RunWindow(options, settings, dataPath);
}
