// A back end standing in front of another: the clock, the waits, the pictures, the speaker and
// the exit pass through to the one behind, but for what a subclass does on the way (recording
// the inputs, handing on a recording's).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace platform::replay {

class PassThroughBackend : public Backend {
 public:
  explicit PassThroughBackend(Backend& behind) : behind_(behind) {}

  std::int64_t Now() override { return behind_.Now(); }
  void WaitUntil(std::int64_t deadline, MachineInputs& machine) override {
    behind_.WaitUntil(deadline, machine);
  }
  void Poll(MachineInputs& machine) override { behind_.Poll(machine); }
  void Refresh(const MachineInputs& machine) override { behind_.Refresh(machine); }
  void SpeakerChanged(bool on, std::uint16_t divisor) override {
    behind_.SpeakerChanged(on, divisor);
  }
  void Finish(const std::vector<std::string>& textRows, int exitCode) override {
    behind_.Finish(textRows, exitCode);
  }
  void JoystickRaceChanged(bool on) override { behind_.JoystickRaceChanged(on); }

 private:
  Backend& behind_;
};

}  // namespace platform::replay
