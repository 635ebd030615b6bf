// ringroad in a browser page: the data check, then the game with the player's input, or with a
// script given as ?script=FILE (&fast: as fast as it goes rather than in real time).
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/DataCheck.h"
#include "app/MainRoutine.h"
#include "app/StateDump.h"
#include "platform/headless/Checks.h"
#include "platform/headless/Script.h"
#include "platform/web/Page.h"
#include "platform/web/PageBackend.h"
#include "platform/web/ReplayBackend.h"
#include "state/Game.h"

namespace {

constexpr char kDataPath[] = "/Data.Dat";  // preloaded before the game starts
constexpr char kScriptPath[] = "/script.txt";

int RunGame(platform::Backend& backend) {
  auto game = std::make_unique<state::Game>(backend, kDataPath);
  const app::StateDump dump(*game);
  game->Input.SetProbe(&dump);
  return app::RunMainRoutine(*game);
}

std::unique_ptr<platform::Backend> ChooseBackend() {
  const std::string script = platform::web::UrlParameter("script");
  if (script.empty()) {
    return platform::web::CreatePageBackend();
  }
  std::string error;
  if (!platform::web::FetchToFile(script, kScriptPath, error)) {
    throw std::runtime_error("cannot read script " + script + " (" + error + ")");
  }
  std::ifstream file(kScriptPath);
  bool fast = false;
  platform::web::UrlParameter("fast", &fast);
  std::vector<platform::headless::ScriptEvent> events = platform::headless::ParseScript(file, script);
  platform::headless::CheckRecordedData(events, kDataPath);
  return platform::web::CreateReplayBackend(std::move(events), !fast);
}

}  // namespace

int main() {
  if (!app::DataFitToPlay(kDataPath, std::cerr)) {
    return 1;
  }
  try {
    const std::unique_ptr<platform::Backend> backend = ChooseBackend();
    return RunGame(*backend);
  } catch (const std::exception& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return 1;
  }
}
