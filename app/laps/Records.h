// The player's personal records: per circuit, level and pacing the best race time and the best
// lap, each with the recording that proves it; what a race betters.
#pragma once

#include <map>
#include <string>

#include "app/laps/RaceResult.h"

namespace app::laps {

using RecordsTable = std::map<RaceKind, Record>;

// The record standing in `table` for `kind`: empty when none is kept.
Record StandingRecord(const RecordsTable& table, const RaceKind& kind);

// What `result` betters in `table`, a race driven by the player (an autopilot's race betters
// nothing): a faster race time once home, a faster best lap.
NewRecords Betters(const RecordsTable& table, const RaceResult& result);

// `record` with the times of `result` that `news` says are better, each named by the recording
// that is to prove it.
Record Bettered(Record record, const RaceResult& result, const NewRecords& news);

// The race as a record's message names it: "circuit 3, level 2, pacing 1".
std::string KindText(const RaceKind& kind);

// The name of the recording kept for a record: what it holds, e.g.
// "circuit3-level2-pacing1-race.txt" ("-lap.txt" for the best lap).
std::string RecordingName(const RaceKind& kind, bool lap);

}  // namespace app::laps
