// The game's exit codes beyond 0 (played to its end) and 1 (bad data or a failure to start).
#pragma once

namespace app {

inline constexpr int kUsageError = 2;       // a bad command line, script or settings file
inline constexpr int kTimeLimitExit = 3;    // a headless run past its --max-ms
inline constexpr int kCheckFailedExit = 4;  // a replay parted from its recording

}  // namespace app
