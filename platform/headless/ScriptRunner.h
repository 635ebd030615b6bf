// A script's events played into the machine as a clock passes their times: the inputs, shots
// and dumps at their moments, and the checks of a recording compared on the way. Driven by the
// headless back end on its virtual clock, and by a replay in the window on the real one.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Backend.h"
#include "platform/headless/Script.h"

namespace platform::headless {

class ScriptRunner {
 public:
  // Takes the events in time order; the marks of a recording (recorded, options, data) are left for
  // whoever starts the game.
  explicit ScriptRunner(std::vector<ScriptEvent> script);

  // Runs every event due at or before `now`; true when any was.
  bool RunDue(std::int64_t now, MachineInputs& machine);
  // The time of the next event to run, if any is left.
  std::optional<std::int64_t> NextAt() const;
  // Compares the checks whose time `now` has reached; throws CheckFailed at the first that
  // does not match. A recording that ends without its close ends its replay: RecordingEnded is
  // thrown once `now` passes the next check it would have held.
  void Check(std::int64_t now, const MachineInputs& machine);

 private:
  void Run(const ScriptEvent& event, MachineInputs& machine, std::int64_t now);

  std::vector<ScriptEvent> events_;
  std::vector<ScriptEvent> checks_;
  std::size_t next_ = 0;
  std::size_t nextCheck_ = 0;
  StickState stick_{};
  // A recording without a close, cut short: its last line's time, and when the check after its
  // last check falls due. Empty for scripts, and for recordings that end with their close.
  std::optional<std::int64_t> lastLine_;
  std::int64_t endDue_ = 0;
};

}  // namespace platform::headless
