// The checks of a recording: hashes of the game's state and of the picture at a moment, taken
// when the recording is made and compared when it is played back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/headless/Script.h"

namespace platform::headless {

struct CheckHashes {
  std::uint64_t State = 0;    // the state dump's text
  std::uint64_t Picture = 0;  // the monitor's picture and its colours, or the text screen
};

// The hashes of `machine` at emulated time `ns` (FNV-1a, 64 bits).
CheckHashes HashMachine(const MachineInputs& machine, std::int64_t ns);

// A hash as a check line writes it: 16 hex digits.
std::string HashText(std::uint64_t hash);

// The stamp of the file at `path`; throws std::runtime_error naming it when it cannot be read.
DataStamp StampOfData(const std::filesystem::path& path);

// The stamp as a recording's 'data' line gives it: "data SIZE HASH".
std::string DataLine(const DataStamp& stamp);

// A check that does not match: what() is one line naming the time and what differs.
struct CheckFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A recording cut short (a full disk, a crash) ran out: its inputs are all played, its checks
// all matched, and the replay has passed the moment of the next check it would hold had the
// game gone on. what() says when it ends. Not a failure: the replay stops there.
struct RecordingEnded : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Compares the script's 'data' line, if it has one, with the stamp of `data`; throws CheckFailed
// naming the line when they differ. Scripts without the line play with any Data.Dat.
void CheckRecordedData(const std::vector<ScriptEvent>& script, const std::filesystem::path& data);

}  // namespace platform::headless
