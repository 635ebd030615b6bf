// The headless back end's clock and the running of its script.
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <iostream>

namespace platform::headless {

namespace {
constexpr std::int64_t kNsPerMs = 1'000'000;
constexpr std::int64_t kPollStep = kNsPerMs;  // a poll that does not wait

// Virtual milliseconds on the clock's nanoseconds. The script and the command line refuse times
// past kLatestScriptMs; holding to it here too keeps any other caller from overflowing.
constexpr std::int64_t NsOf(std::int64_t ms) {
  return std::clamp<std::int64_t>(ms, 0, kLatestScriptMs) * kNsPerMs;
}
}  // namespace

HeadlessBackend::HeadlessBackend(std::vector<ScriptEvent> script, std::int64_t maxMs)
    : script_(std::move(script)), maxNs_(NsOf(maxMs)) {}

void HeadlessBackend::AdvanceTo(std::int64_t t) {
  if (t > now_) {
    now_ = t;
  }
  if (now_ > maxNs_) {
    throw TimeLimitExceeded("virtual time passed " + std::to_string(maxNs_ / kNsPerMs) + " ms");
  }
}

void HeadlessBackend::WaitUntil(std::int64_t deadline, MachineInputs& machine) {
  if (!script_.RunDue(now_, machine)) {
    const std::optional<std::int64_t> next = script_.NextAt();
    if (next && *next <= deadline) {
      AdvanceTo(*next);
      script_.RunDue(now_, machine);
    } else {
      AdvanceTo(deadline);
    }
  }
  script_.Check(now_, machine);
}

void HeadlessBackend::Poll(MachineInputs& machine) {
  AdvanceTo(now_ + kPollStep);
  script_.RunDue(now_, machine);
  script_.Check(now_, machine);
}

void HeadlessBackend::Finish(const std::vector<std::string>& textRows, int) {
  for (const std::string& row : textRows) {
    std::cout << row << '\n';
  }
  std::cout.flush();
}

}  // namespace platform::headless
