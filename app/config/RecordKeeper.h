// The keeper of the player's records in the window: tells the board the record standing, and
// after each race the player drove that betters it, keeps a copy of the race's recording beside
// the records file and writes the file anew. A failure is one line on `messages`; the game goes
// on.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "app/config/RecordsFile.h"
#include "app/laps/RaceResult.h"

namespace app::config {

using laps::NewRecords;
using laps::RaceKind;
using laps::RaceResult;
using laps::Record;

// The records in `file`, for the game to keep. A file that cannot be used is reported in one
// line on `messages` and moved aside (to FILE.damaged, or FILE.damaged-2 ... when taken), never
// written over; the game then begins a new table. Nothing when it cannot even be moved aside:
// then no records are kept this time.
std::optional<RecordsTable> LoadRecordsKeepingDamaged(const std::filesystem::path& file,
                                                      std::ostream& messages);

class RecordKeeper final : public laps::RaceKeeper {
 public:
  // `recording` flushes the race's recording and gives its path: empty when it is not written
  // whole, and then no record is kept, with one line on `messages` (a record comes with its
  // proof).
  RecordKeeper(std::filesystem::path file, RecordsTable table,
               std::function<std::filesystem::path()> recording, std::ostream& messages)
      : file_(std::move(file)),
        table_(std::move(table)),
        recording_(std::move(recording)),
        messages_(messages) {}

  Record RecordOf(const RaceKind& kind) const override;
  NewRecords RaceOver(const RaceResult& result) override;

  const RecordsTable& Table() const { return table_; }

 private:
  std::filesystem::path file_;
  RecordsTable table_;
  std::function<std::filesystem::path()> recording_;
  std::ostream& messages_;
};

}  // namespace app::config
