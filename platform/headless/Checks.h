// The checks of a recording: hashes of the game's state and of the picture at a moment, taken
// when the recording is made and compared when it is played back.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Backend.h"

namespace platform::headless {

struct CheckHashes {
  std::uint64_t State = 0;    // the state dump's text
  std::uint64_t Picture = 0;  // the monitor's picture and its colours, or the text screen
};

// The hashes of `machine` at emulated time `ns` (FNV-1a, 64 bits).
CheckHashes HashMachine(const MachineInputs& machine, std::int64_t ns);

// A hash as a check line writes it: 16 hex digits.
std::string HashText(std::uint64_t hash);

// A check that does not match: what() is one line naming the time and what differs.
struct CheckFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace platform::headless
