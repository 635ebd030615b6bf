// The headless back end's clock and the running of its script.
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "platform/headless/PngFile.h"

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

bool HeadlessBackend::RunEventsDue(MachineInputs& machine) {
  bool any = false;
  while (next_ < script_.size() && NsOf(script_[next_].Ms) <= now_) {
    Run(script_[next_++], machine);
    any = true;
  }
  return any;
}

void HeadlessBackend::WaitUntil(std::int64_t deadline, MachineInputs& machine) {
  if (RunEventsDue(machine)) {
    return;
  }
  if (next_ < script_.size() && NsOf(script_[next_].Ms) <= deadline) {
    AdvanceTo(NsOf(script_[next_].Ms));
    RunEventsDue(machine);
    return;
  }
  AdvanceTo(deadline);
}

void HeadlessBackend::Poll(MachineInputs& machine) {
  AdvanceTo(now_ + kPollStep);
  RunEventsDue(machine);
}

void HeadlessBackend::Run(const ScriptEvent& event, MachineInputs& machine) {
  switch (event.Action) {
    case ScriptAction::Key:
      machine.KeyChanged(event.KeyPressed, event.Down ? KeyAction::Press : KeyAction::Release);
      break;
    case ScriptAction::Mouse:
      machine.MouseMoved(event.X, event.Y);
      machine.MouseButtonsChanged(event.Buttons);
      break;
    case ScriptAction::Joy:
      stick_ = {event.X, event.Y, (event.Buttons & 1) != 0, (event.Buttons & 2) != 0};
      machine.StickChanged(stick_);
      break;
    case ScriptAction::Shot: {
      Frame frame;
      machine.ComposeFrame(frame);
      WritePng(event.Path, frame);
      break;
    }
    case ScriptAction::Dump: {
      std::ofstream out(event.Path);
      machine.DumpState(out, now_ / kNsPerMs);
      if (!out) {
        throw std::runtime_error("cannot write dump " + event.Path);
      }
      break;
    }
    case ScriptAction::Close:
      machine.CloseRequested();
      break;
    case ScriptAction::Autopilot:
      machine.AutopilotChanged(event.Down);
      break;
  }
}

void HeadlessBackend::Finish(const std::vector<std::string>& textRows, int) {
  for (const std::string& row : textRows) {
    std::cout << row << '\n';
  }
  std::cout.flush();
}

}  // namespace platform::headless
