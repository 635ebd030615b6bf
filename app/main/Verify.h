// `ringroad --verify FILE`: a recording replayed headless as fast as it goes, its every check
// compared, and what its races were printed: the proof of a claimed time.
#pragma once

#include <filesystem>
#include <string>

namespace app {

// Prints each race of the recording at `path` (circuit, level, pacing, control, driver, place,
// race time, the nine laps), then "verified", and returns 0; or says in one line why it is not
// proven (another build or Data.Dat, a check that parts) and returns kCheckFailedExit, or
// kUsageError when the file is not a recording.
int VerifyRecording(const std::string& path, const std::filesystem::path& dataPath);

}  // namespace app
