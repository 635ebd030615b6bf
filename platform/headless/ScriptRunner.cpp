// Running a script's events and checks.
#include "platform/headless/ScriptRunner.h"

#include <fstream>

#include "platform/headless/Checks.h"
#include "platform/headless/PngFile.h"
#include "platform/host/PlayerKeys.h"
#include "platform/system/System.h"

namespace platform::headless {

ScriptRunner::ScriptRunner(std::vector<ScriptEvent> script) {
  for (ScriptEvent& event : script) {
    if (event.Action == ScriptAction::Check) {
      checks_.push_back(std::move(event));
    } else if (event.Action != ScriptAction::Recorded && event.Action != ScriptAction::Options &&
               event.Action != ScriptAction::Data && event.Action != ScriptAction::Build) {
      events_.push_back(std::move(event));
    }
  }
}

bool ScriptRunner::RunDue(std::int64_t now, MachineInputs& machine) {
  bool any = false;
  while (next_ < events_.size() && events_[next_].TimeNs() <= now) {
    // next_ moves on before Run starts, so an event that throws is not run again by a later call.
    Run(events_[next_++], machine, now);
    any = true;
  }
  return any;
}

std::optional<std::int64_t> ScriptRunner::NextAt() const {
  if (next_ < events_.size()) {
    return events_[next_].TimeNs();
  }
  return std::nullopt;
}

void ScriptRunner::Check(std::int64_t now, const MachineInputs& machine) {
  while (nextCheck_ < checks_.size() && checks_[nextCheck_].TimeNs() <= now) {
    const ScriptEvent& check = checks_[nextCheck_++];
    const CheckHashes hashes = HashMachine(machine, now);
    const bool stateDiffers = hashes.State != check.StateHash;
    const bool pictureDiffers = hashes.Picture != check.PictureHash;
    if (!stateDiffers && !pictureDiffers) {
      continue;
    }
    std::string what;
    if (stateDiffers) {
      what = "the game's state (" + HashText(hashes.State) + ", recorded " +
             HashText(check.StateHash) + ")";
    }
    if (pictureDiffers) {
      what += std::string(stateDiffers ? " and " : "") + "the picture (" +
              HashText(hashes.Picture) + ", recorded " + HashText(check.PictureHash) + ")";
    }
    throw CheckFailed("the replay parts from its recording at " + ScriptTime(check.TimeNs()) +
                      " ms: " + what + " differ");
  }
}

void ScriptRunner::Run(const ScriptEvent& event, MachineInputs& machine, std::int64_t now) {
  switch (event.Action) {
    case ScriptAction::Key: {
      const KeyAction action = event.Down ? KeyAction::Press : KeyAction::Release;
      if (!event.PlayerKey) {
        machine.KeyChanged(event.KeyPressed, action);
        break;
      }
      machine.KeyChanged(host::GameKeyAt(event.KeyPressed), action);
      if (const std::optional<PointerKey> pointer = host::PointerKeyAt(event.KeyPressed)) {
        machine.PointerKeyChanged(*pointer, action);
      }
      break;
    }
    case ScriptAction::Mouse:
      machine.MouseMoved(event.X, event.Y);
      machine.MouseButtonsChanged(event.Buttons);
      break;
    case ScriptAction::Buttons:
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
      // Binary: a dump has the same bytes on every system.
      std::ofstream out(system::PathFromUtf8(event.Path), std::ios::binary);
      machine.DumpState(out, now / 1'000'000);
      if (!out) {
        throw std::runtime_error("cannot write dump " + event.Path);
      }
      break;
    }
    case ScriptAction::Laps: {
      std::ofstream out(system::PathFromUtf8(event.Path), std::ios::binary);
      machine.WriteLaps(out);
      if (!out) {
        throw std::runtime_error("cannot write laps " + event.Path);
      }
      break;
    }
    case ScriptAction::Close:
      machine.CloseRequested();
      break;
    case ScriptAction::Autopilot:
      machine.AutopilotChanged(event.Down);
      break;
    case ScriptAction::Check:
    case ScriptAction::Recorded:
    case ScriptAction::Options:
    case ScriptAction::Data:
    case ScriptAction::Build:
      break;
  }
}

}  // namespace platform::headless
