// The headless back end: a virtual clock that jumps straight to the next thing the game can
// wait for, scripted input, screenshots and state dumps. For tests, benchmarks and recordings.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptRunner.h"

namespace platform::headless {

inline constexpr std::int64_t kDefaultMaxMs = 3'600'000;

// Thrown when the virtual clock passes the run's time limit.
struct TimeLimitExceeded : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(std::vector<ScriptEvent> script = {},
                           std::int64_t maxMs = kDefaultMaxMs);

  std::int64_t Now() override { return now_; }
  void WaitUntil(std::int64_t deadline, MachineInputs& machine) override;
  void Poll(MachineInputs& machine) override;
  void Refresh(const MachineInputs&) override {}
  void SpeakerChanged(bool, std::uint16_t) override {}
  void Finish(const std::vector<std::string>& textRows, int exitCode) override;

 private:
  void AdvanceTo(std::int64_t t);

  ScriptRunner script_;
  std::int64_t now_ = 0;
  std::int64_t maxNs_;
};

}  // namespace platform::headless
