// How a run of the game starts: the options screen's starting choices, and for recordings and
// their replays the tap that records and the mark that the inputs are the machine's own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/laps/RaceResult.h"
#include "frontend/OptionsChoices.h"
#include "platform/Backend.h"
#include "platform/headless/Script.h"
#include "platform/input/MachineInput.h"

namespace app {

struct GameStart {
  frontend::OptionsChoices Options;
  platform::input::InputTap* Tap = nullptr;  // sees every input (a recorder)
  bool Recorded = false;                     // the inputs come from a recording
  laps::RaceKeeper* Keeper = nullptr;        // told of each race (the records), or nobody
};

// The start a script asks for: its 'options' line over `options`, and whether it is a recording.
GameStart StartOfScript(const std::vector<platform::headless::ScriptEvent>& script,
                        const frontend::OptionsChoices& options);

// Plays the game from the introduction to its end on `backend`, started as `start` says, with
// the state dump as the test probe and the lap watch following the races; returns the exit code of
// the main routine.
int PlayGame(platform::Backend& backend, const std::filesystem::path& dataPath,
             const GameStart& start);

// The choices as a recording's 'options' line gives them.
std::string OptionsLine(const frontend::OptionsChoices& options);

}  // namespace app
