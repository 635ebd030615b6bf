// Verifying a recording.
#include "app/main/Verify.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "app/laps/LapBoard.h"
#include "app/main/BuildStamp.h"
#include "app/main/ExitCodes.h"
#include "app/main/GameStart.h"
#include "app/main/ScriptFile.h"
#include "platform/headless/Checks.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/replay/PassThroughBackend.h"

namespace app {

namespace {

using platform::headless::ScriptAction;
using platform::headless::ScriptEvent;

constexpr std::int64_t kNsPerMs = 1'000'000;
// How long the replay may run on past the recording's last line for its last race to end: a
// recording writes a check every second, and a kept record ends with the race.
constexpr std::int64_t kRunOnMs = 2000;
// The longest a recording goes without a check: it takes one as the game's first wait past
// each emulated second ends, so its checks stand a second and a wait apart. A line further past
// the check before it (or the start) is no recording the game wrote, and the replay would run
// that long unchecked; refused, a recording plays at most two seconds for each of its checks.
constexpr std::int64_t kLongestUncheckedNs = 2'000'000'000;

// The replay's end: the last race is over and the recording has nothing more to say.
struct RecordingOver {};

// The headless back end without the closing notice.
class QuietBackend final : public platform::replay::PassThroughBackend {
 public:
  using PassThroughBackend::PassThroughBackend;
  void Finish(const std::vector<std::string>&, int) override {}
};

// Keeps every race's result, and ends the replay at a race's end past the recording's last line.
class RaceTally final : public laps::RaceKeeper {
 public:
  RaceTally(platform::Backend& backend, std::int64_t lastLineNs)
      : backend_(backend), lastLineNs_(lastLineNs) {}

  laps::Record RecordOf(const laps::RaceKind&) const override { return {}; }
  laps::NewRecords RaceOver(const laps::RaceResult& result) override {
    results_.push_back(result);
    if (backend_.Now() >= lastLineNs_) {
      throw RecordingOver{};
    }
    return {};
  }
  const std::vector<laps::RaceResult>& Results() const { return results_; }

 private:
  platform::Backend& backend_;
  std::int64_t lastLineNs_;
  std::vector<laps::RaceResult> results_;
};

// The line that stands further past the check before it than a recording ever does; nothing
// when every line is close enough.
std::optional<std::string> UncheckedStretch(const std::string& path,
                                            const std::vector<ScriptEvent>& script) {
  std::int64_t checked = 0;
  for (const ScriptEvent& event : script) {
    if (event.TimeNs() - checked > kLongestUncheckedNs) {
      return path + ":" + std::to_string(event.LineNumber) + ": at " +
             platform::headless::ScriptTime(event.TimeNs()) + " ms, nothing checked since " +
             platform::headless::ScriptTime(checked) +
             " ms, where a recording checks the game every second; not verified";
    }
    if (event.Action == ScriptAction::Check) {
      checked = event.TimeNs();
    }
  }
  return std::nullopt;
}

// Why the recording cannot be verified before it is played; nothing when it can.
std::optional<std::string> RefusalBeforePlay(const std::string& path,
                                             const std::vector<ScriptEvent>& script,
                                             const std::filesystem::path& dataPath) {
  const std::optional<ScriptEvent> build = RecordedBuild(script);
  if (!build) {
    return path + ": names no build, so nothing says this game plays it as it was played";
  }
  if (build->Build.Behaviour != ThisBuild().Behaviour) {
    return *OtherBuildNotice(*build) + "; not verified";
  }
  if (const std::optional<std::string> notice = OtherBuildNotice(*build)) {
    std::cerr << "ringroad: " << *notice << '\n';
  }
  try {
    platform::headless::CheckRecordedData(script, dataPath);
  } catch (const std::runtime_error& failure) {
    return std::string(failure.what()) + "; not verified";
  }
  return UncheckedStretch(path, script);
}

}  // namespace

int VerifyRecording(const std::string& path, const std::filesystem::path& dataPath) {
  std::optional<std::vector<ScriptEvent>> script = ReadScript(path, ScriptUse::Replay);
  if (!script) {
    return kUsageError;
  }
  const auto has = [&](ScriptAction action) {
    return std::any_of(script->begin(), script->end(),
                       [action](const ScriptEvent& event) { return event.Action == action; });
  };
  if (!has(ScriptAction::Recorded) || !has(ScriptAction::Check)) {
    std::cerr << "ringroad: " << path << ": not a recording (no 'recorded' mark or no checks)\n";
    return kUsageError;
  }
  if (const std::optional<std::string> refusal = RefusalBeforePlay(path, *script, dataPath)) {
    std::cerr << "ringroad: " << *refusal << '\n';
    return kCheckFailedExit;
  }
  // The events come in time order: the last is the recording's end.
  const std::int64_t lastLineNs = script->back().TimeNs();
  GameStart start = StartOfScript(*script, {});
  platform::headless::HeadlessBackend headless(std::move(*script),
                                               lastLineNs / kNsPerMs + kRunOnMs);
  QuietBackend backend(headless);
  RaceTally tally(backend, lastLineNs);
  start.Keeper = &tally;
  try {
    PlayGame(backend, dataPath, start);
  } catch (const RecordingOver&) {
  } catch (const platform::headless::TimeLimitExceeded&) {
  } catch (const platform::headless::RecordingEnded&) {
  } catch (const std::runtime_error& failure) {
    return ReportFailure(failure);
  }
  for (const laps::RaceResult& result : tally.Results()) {
    std::cout << laps::ResultText(result);
  }
  std::cout << "verified\n";
  return 0;
}

}  // namespace app
