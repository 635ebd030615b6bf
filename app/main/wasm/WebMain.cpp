// ringroad in a browser page: the data check, then the game with the player's input, or with a
// script given as ?script=FILE (&fast: as fast as it goes rather than in real time).
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/DataCheck.h"
#include "app/main/GameStart.h"
#include "platform/headless/Checks.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptFile.h"
#include "platform/headless/ScriptWrites.h"
#include "platform/web/Page.h"
#include "platform/web/PageBackend.h"
#include "platform/web/ReplayBackend.h"

namespace {

constexpr char kDataPath[] = "/Data.Dat";  // preloaded before the game starts
constexpr char kScriptPath[] = "/script.txt";

// The back end and how the game starts: the player's own, or a script's or recording's.
struct PageRun {
  std::unique_ptr<platform::Backend> Backend;
  app::GameStart Start;
};

PageRun ChooseRun() {
  const std::string script = platform::web::UrlParameter("script");
  if (script.empty()) {
    return {platform::web::CreatePageBackend(), {}};
  }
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
  const app::GameStart start = app::StartOfScript(events, {});
  return {platform::web::CreateReplayBackend(std::move(events), !fast), start};
}

}  // namespace

int main() {
  if (!app::DataFitToPlay(kDataPath, std::cerr)) {
    return 1;
  }
  try {
    const PageRun run = ChooseRun();
    return app::PlayGame(*run.Backend, kDataPath, run.Start);
  } catch (const platform::headless::RecordingEnded& end) {
    std::cerr << "ringroad: " << end.what() << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return 1;
  }
}
