// The keeper of the player's records in the page: the records and the recordings that prove them
// in the browser's storage under one key (app/laps/StoredRecords.h), the record standing told to
// the lap board, each new record stored with its race's recording and offered for download.
// Every trouble with the storage is one line on the page, and the game plays on: a damaged value
// is kept aside under a key of its own, never written over; when the browser keeps nothing
// (storage off, or full) the records last until the page is closed.
#pragma once

#include <functional>
#include <string>

#include "app/laps/RaceResult.h"
#include "app/laps/StoredRecords.h"

namespace app {

inline constexpr char kStoredRecordsKey[] = "ringroad.records";

class PageRecordKeeper final : public laps::RaceKeeper {
 public:
  // Reads the stored records. `recording` flushes the session's recording and gives its text
  // (empty when there is none, and then no record is kept: a record comes with its proof).
  explicit PageRecordKeeper(std::function<std::string()> recording);

  laps::Record RecordOf(const laps::RaceKind& kind) const override;
  laps::NewRecords RaceOver(const laps::RaceResult& result) override;

 private:
  void Load();
  // Hands the page the records' recordings to offer.
  void Offer() const;

  std::function<std::string()> recording_;
  laps::StoredRecords stored_;
  bool storing_ = true;  // the browser's storage may be written
};

}  // namespace app
