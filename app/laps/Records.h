// The player's personal records: per circuit, level and pacing the best race time and the best
// lap, each with the recording that proves it; what a race betters.
#pragma once

#include <map>
#include <string>

#include "app/laps/RaceResult.h"

namespace app::laps {

using RecordsTable = std::map<RaceKind, Record>;

// What `result` betters in `table`, a race driven by the player (an autopilot's race betters
// nothing): a faster race time once home, a faster best lap.
NewRecords Betters(const RecordsTable& table, const RaceResult& result);

// The name of the recording kept for a record: what it holds, e.g.
// "circuit3-level2-pacing1-race.txt" ("-lap.txt" for the best lap).
std::string RecordingName(const RaceKind& kind, bool lap);

}  // namespace app::laps
