// The page's personal records as the browser keeps them: one stored value holding the records
// table and the recording that proves each record, so that a record and its proof are stored
// together or not at all. The value is JSON:
//
//   {"version": 1,
//    "records": [{"circuit": 2, "level": 1, "pacing": 1,
//                 "race_steps": 11935, "race_recording": "circuit2-level1-pacing1-race.txt",
//                 "lap_steps": 1218, "lap_recording": "circuit2-level1-pacing1-lap.txt"}],
//    "recordings": {"circuit2-level1-pacing1-lap.txt": "# A Ringroad recording ..."}}
//
// with the names and fields of records.toml; a time is present only with its recording.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "app/laps/RaceResult.h"
#include "app/laps/Records.h"

namespace app::laps {

struct StoredRecords {
  RecordsTable Table;
  std::map<std::string, std::string> Recordings;  // each record's recording, by its name
};

// A stored value that cannot be used: what() is one line saying where in it and what is wrong.
struct StoredRecordsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The records in `text`. Throws StoredRecordsError.
StoredRecords ReadStoredRecords(const std::string& text);

// The records as the browser keeps them: only the recordings the table names.
std::string StoredRecordsText(const StoredRecords& records);

// `records` with the times of `result` that `news` says are records, each proven by
// `recording` (the race's recording) under the game's own name for it.
StoredRecords WithNewRecords(StoredRecords records, const RaceResult& result,
                             const NewRecords& news, const std::string& recording);

}  // namespace app::laps
