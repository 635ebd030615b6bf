// records.toml: the player's personal records, read and written whole.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/laps/Records.h"

namespace app::config {

using laps::RecordsTable;

// A records file that cannot be used: what() is one line naming the file, the line if known,
// and what is wrong.
struct RecordsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The table in `file`; empty when there is no file. Throws RecordsError.
RecordsTable ReadRecords(const std::filesystem::path& file);

// The table as records.toml holds it.
std::string RecordsToml(const RecordsTable& table);

// Writes the table whole through a temporary file renamed into place, making the folder when
// missing. Throws RecordsError.
void WriteRecords(const std::filesystem::path& file, const RecordsTable& table);

// The table as `ringroad --records` prints it, one line a record.
std::string RecordsText(const RecordsTable& table, const std::filesystem::path& folder);

}  // namespace app::config
