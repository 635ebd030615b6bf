// ringroad in a browser page: the data check, then the game with the player's input, recorded
// into the page's memory and keeping the player's records, or with a script given as
// ?script=FILE (&fast: as fast as it goes rather than in real time). Its exit codes are the
// native game's; the page hears each one, and tells a failure from a notice by it.
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/DataCheck.h"
#include "app/main/BuildStamp.h"
#include "app/main/ExitCodes.h"
#include "app/main/GameStart.h"
#include "app/main/wasm/PageRecords.h"
#include "platform/RegularFile.h"
#include "platform/headless/Checks.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptFile.h"
#include "platform/headless/ScriptWrites.h"
#include "platform/replay/Recorder.h"
#include "platform/web/Page.h"
#include "platform/web/PageBackend.h"
#include "platform/web/ReplayBackend.h"

namespace {

constexpr char kDataPath[] = "/Data.Dat";  // preloaded before the game starts
constexpr char kScriptPath[] = "/script.txt";
constexpr char kRecordingPath[] = "/races.txt";  // the session's recording

// The back end and how the game starts: the player's own, or a script's or recording's.
struct PageRun {
  std::unique_ptr<platform::Backend> Backend;
  app::GameStart Start;
};

// The player's session: recorded as it is played, each race that sets a record kept with its
// recording.
int PlayRecorded() {
  const std::unique_ptr<platform::Backend> page = platform::web::CreatePageBackend();
  const frontend::OptionsChoices options{};
  platform::replay::Recorder recorder(
      *page, platform::replay::CreateRecordingFile(kRecordingPath, true), kRecordingPath,
      app::OptionsLine(options),
      platform::headless::DataLine(platform::headless::StampOfData(kDataPath)), app::BuildLine());
  app::PageRecordKeeper keeper([&recorder] {
    // A recording that could not be written whole proves nothing (the Recorder said why).
    const std::optional<std::string> whole = recorder.WrittenWhole();
    if (!whole) {
      return std::string();
    }
    try {
      return platform::ReadRegularFile(*whole, platform::kScriptFileCap);
    } catch (const platform::FileReadError& error) {
      platform::web::SayAboutRecords(std::string("ringroad: ") + error.what() +
                                     ": the record is not kept");
      return std::string();
    }
  });
  return app::PlayGame(recorder, kDataPath, {options, &recorder, false, &keeper});
}

// A script's or a recording's run.
PageRun ScriptRun(const std::string& script) {
  std::string error;
  if (!platform::web::FetchToFile(script, kScriptPath, error)) {
    throw std::runtime_error("cannot read script " + script + " (" + error + ")");
  }
  bool fast = false;
  platform::web::UrlParameter("fast", &fast);
  std::vector<platform::headless::ScriptEvent> events =
      platform::headless::ReadScriptFile(kScriptPath, std::cerr, script);
  // Shots and dumps go into the page's memory, only under its own folder: a relative path
  // without '..'.
  platform::headless::PlaceWrites(events, script, std::filesystem::path("."));
  platform::headless::CheckRecordedData(events, kDataPath);
  app::SayOtherBuild(events, std::cerr);
  const app::GameStart start = app::StartOfScript(events, {});
  return {platform::web::CreateReplayBackend(std::move(events), !fast), start};
}

// The game from its data check to its end; the exit code is the one the native game gives for
// the same end, said on stderr as it says it.
int Run() {
  if (!app::DataFitToPlay(kDataPath, std::cerr)) {
    return 1;
  }
  try {
    const std::string script = platform::web::UrlParameter("script");
    if (script.empty()) {
      return PlayRecorded();
    }
    const PageRun run = ScriptRun(script);
    return app::PlayGame(*run.Backend, kDataPath, run.Start);
  } catch (const std::runtime_error& failure) {
    return app::ReportFailure(failure);
  } catch (const std::exception& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace

int main() {
  const int exitCode = Run();
  platform::web::EndPage(exitCode);
  return exitCode;
}
