// A script or recording (the headless format) played in the page: the headless back end's
// virtual clock and inputs, so that every dump and shot is the one a headless run makes, with
// the pictures on the canvas and the engine note on the oscillator. The player's input is not
// taken. At `pace` the emulated clock keeps to real time, so the run can be watched; without,
// it runs as fast as it goes, giving the page its turn every few milliseconds.
#pragma once

#include <memory>
#include <vector>

#include "platform/Backend.h"
#include "platform/headless/Script.h"

namespace platform::web {

std::unique_ptr<Backend> CreateReplayBackend(std::vector<headless::ScriptEvent> script, bool pace);

}  // namespace platform::web
