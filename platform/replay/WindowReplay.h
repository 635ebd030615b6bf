// A recording played back in the window: between the input adapter and the SDL back end (on
// its exact clock, with the player's input off), it hands the recording's inputs on at their
// times exactly as the headless back end does, and compares its checks.
#pragma once

#include <vector>

#include "platform/headless/ScriptRunner.h"
#include "platform/replay/PassThroughBackend.h"

namespace platform::replay {

class WindowReplay final : public PassThroughBackend {
 public:
  WindowReplay(Backend& backend, std::vector<headless::ScriptEvent> script)
      : PassThroughBackend(backend), script_(std::move(script)) {}

  void WaitUntil(std::int64_t deadline, MachineInputs& machine) override;
  void Poll(MachineInputs& machine) override;

 private:
  headless::ScriptRunner script_;
};

}  // namespace platform::replay
