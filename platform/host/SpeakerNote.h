// The note the speaker plays: channel 2 of the interval timer divides its clock by the
// programmed divisor, and the gate turns that square wave on the speaker.
#pragma once

#include <cstdint>

namespace platform::host {

inline constexpr double kSpeakerClockHz = 1193180.0;

// Frequency of the note channel 2 plays with `divisor` (0 counts as 65536).
constexpr double SpeakerFrequency(std::uint16_t divisor) {
  const double count = divisor == 0 ? 65536.0 : static_cast<double>(divisor);
  return kSpeakerClockHz / count;
}

}  // namespace platform::host
