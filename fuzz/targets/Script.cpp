// Fuzz target: the headless script parser on arbitrary text, then the headless clock run to
// the latest time a script may name. Every input the script holds must reach the machine at its
// time, in order, and none may be lost. Shots and dumps are left out, as they would write files,
// and so are a recording's checks and marks, which hand the machine nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"

namespace {

using platform::headless::ScriptAction;
using platform::headless::ScriptEvent;

constexpr std::int64_t kLatestNs = platform::headless::kLatestScriptMs * 1'000'000;

// Every action named, so that a new one is placed here by whoever adds it.
bool HandsTheMachineSomething(ScriptAction action) {
  switch (action) {
    case ScriptAction::Key:
    case ScriptAction::Mouse:
    case ScriptAction::Buttons:
    case ScriptAction::Joy:
    case ScriptAction::Close:
    case ScriptAction::Autopilot:
      return true;
    case ScriptAction::Shot:
    case ScriptAction::Dump:
    case ScriptAction::Laps:
    case ScriptAction::Check:
    case ScriptAction::Recorded:
    case ScriptAction::Options:
    case ScriptAction::Data:
    case ScriptAction::Build:
      break;
  }
  return false;
}

// Counts what arrives and checks that it arrives no earlier than the script said.
class EventWatch final : public platform::MachineInputs {
 public:
  EventWatch(platform::Backend& backend, const std::vector<ScriptEvent>& script)
      : backend_(backend), script_(script) {}

  void KeyChanged(platform::Key, platform::KeyAction) override { Arrived(); }
  bool MouseMoved(int, int) override { return true; }
  bool MouseButtonsChanged(std::uint8_t) override { return Arrived(); }
  bool StickChanged(const platform::StickState&) override { return Arrived(); }
  void CloseRequested() override { Arrived(); }
  void AutopilotChanged(bool) override { Arrived(); }
  void ComposeFrame(platform::Frame&) const override { std::abort(); }
  void DumpState(std::ostream&, std::int64_t) const override { std::abort(); }

  std::size_t ArrivedCount() const { return arrived_; }

 private:
  bool Arrived() {
    if (arrived_ >= script_.size() || backend_.Now() < script_[arrived_].TimeNs()) {
      std::abort();
    }
    ++arrived_;
    return true;
  }

  platform::Backend& backend_;
  const std::vector<ScriptEvent>& script_;
  std::size_t arrived_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<ScriptEvent> script;
  try {
    script = platform::headless::ParseScript(text, "fuzz.script");
  } catch (const platform::headless::ScriptError&) {
    return 0;
  }
  if (!std::is_sorted(script.begin(), script.end(), [](const ScriptEvent& a, const ScriptEvent& b) {
        return a.TimeNs() < b.TimeNs();
      })) {
    std::abort();
  }
  std::erase_if(script,
                [](const ScriptEvent& event) { return !HandsTheMachineSomething(event.Action); });
  platform::headless::HeadlessBackend backend(script, platform::headless::kLatestScriptMs);
  EventWatch watch(backend, script);
  while (backend.Now() < kLatestNs) {
    backend.WaitUntil(kLatestNs, watch);
  }
  if (watch.ArrivedCount() != script.size()) {
    std::abort();
  }
  return 0;
}
