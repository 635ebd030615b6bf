// The game's exit codes beyond 0 (played to its end) and 1 (bad data or a failure to start).
#pragma once

#include <stdexcept>

namespace app {

inline constexpr int kUsageError = 2;       // a bad command line, script or settings file
inline constexpr int kTimeLimitExit = 3;    // a headless run past its --max-ms
inline constexpr int kCheckFailedExit = 4;  // a replay parted from its recording

// Says a failure that stopped the game in one line on stderr, and gives its exit code: a bad
// script 2, a headless run past its time 3, a replay parted from its recording 4, a recording
// cut short that played to its end 0, else 1.
int ReportFailure(const std::runtime_error& failure);

}  // namespace app
