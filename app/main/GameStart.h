// How a run of the game starts: the options screen's starting choices, and for recordings and
// their replays the tap that records and the mark that the inputs are the machine's own.
#pragma once

#include <string>
#include <vector>

#include "frontend/OptionsChoices.h"
#include "platform/headless/Script.h"
#include "platform/input/MachineInput.h"

namespace app {

struct GameStart {
  frontend::OptionsChoices Options;
  platform::input::InputTap* Tap = nullptr;  // sees every input (a recorder)
  bool Recorded = false;                     // the inputs come from a recording
};

// The start a script asks for: its 'options' line over `options`, and whether it is a recording.
GameStart StartOfScript(const std::vector<platform::headless::ScriptEvent>& script,
                        const frontend::OptionsChoices& options);

// The choices as a recording's 'options' line gives them.
std::string OptionsLine(const frontend::OptionsChoices& options);

}  // namespace app
