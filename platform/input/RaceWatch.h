// Who follows the races from outside the machine (their lap times, the lap board, the records):
// the game, told by the race flow when a race starts, after each simulation step and when it
// ends, reading the game's state at those moments. It changes nothing of the game. The input
// adapter holds it and asks it for the layer the back ends lay over the picture.
// Added: a race ends with nothing but a place; lap times and records give the player more to
// beat, and a recording proves them.
#pragma once

#include <iosfwd>

#include "platform/Overlay.h"

namespace platform::input {

class RaceWatch {
 public:
  virtual ~RaceWatch() = default;
  // The start lights are over; the first simulation step comes next.
  virtual void RaceStarted() = 0;
  // A simulation step of the race has run.
  virtual void RaceStepped() = 0;
  // The race is over (every car home, or the player left it); the result screen comes next.
  virtual void RaceEnded() = 0;
  // The layer over the picture at this moment: during a race the lap board when `boardWanted`,
  // on the result screen the race's summary. False (and `overlay` untouched) when there is none.
  virtual bool ComposeOverlay(bool boardWanted, Overlay& overlay) const = 0;
  // The player's times of the race under way or last run, as `ringroad --verify` prints them.
  virtual void WriteLaps(std::ostream& out) const = 0;
};

}  // namespace platform::input
