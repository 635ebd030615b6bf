// A recording played back in the window: between the input adapter and the SDL back end (on
// its exact clock, with the player's input off), it hands the recording's inputs on at their
// times exactly as the headless back end does, and compares its checks.
#pragma once

#include <vector>

#include "platform/Backend.h"
#include "platform/headless/ScriptRunner.h"

namespace platform::replay {

class WindowReplay final : public Backend {
 public:
  WindowReplay(Backend& backend, std::vector<headless::ScriptEvent> script)
      : backend_(backend), script_(std::move(script)) {}

  std::int64_t Now() override { return backend_.Now(); }
  void WaitUntil(std::int64_t deadline, MachineInputs& machine) override;
  void Poll(MachineInputs& machine) override;
  void Refresh(const MachineInputs& machine) override { backend_.Refresh(machine); }
  void SpeakerChanged(bool on, std::uint16_t divisor) override {
    backend_.SpeakerChanged(on, divisor);
  }
  void Finish(const std::vector<std::string>& textRows, int exitCode) override {
    backend_.Finish(textRows, exitCode);
  }

 private:
  Backend& backend_;
  headless::ScriptRunner script_;
};

}  // namespace platform::replay
