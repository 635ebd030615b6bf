// records.toml read and written.
#include "app/config/RecordsFile.h"

#include <toml++/toml.h>

#include <sstream>

#include "app/config/OneLine.h"
#include "app/config/ReplaceFile.h"
#include "platform/RegularFile.h"

namespace app::config {

using laps::RaceKind;
using laps::Record;
using laps::RecordingName;
using laps::TimeText;

namespace {

constexpr std::int64_t kLongestRace = 100'000'000;  // steps: some 27 days

std::string Where(const std::filesystem::path& file, const toml::node& node) {
  return file.string() + ":" + std::to_string(node.source().begin.line);
}

std::int64_t Number(const std::filesystem::path& file, const toml::table& entry,
                    std::string_view key, std::int64_t low, std::int64_t high) {
  const toml::node* node = entry.get(key);
  const std::optional<std::int64_t> value =
      node != nullptr ? node->value_exact<std::int64_t>() : std::nullopt;
  if (!value || *value < low || *value > high) {
    throw RecordsError(
        Where(file, node != nullptr ? *node : static_cast<const toml::node&>(entry)) + ": '" +
        std::string(key) + "' is a whole number " + std::to_string(low) + ".." +
        std::to_string(high));
  }
  return *value;
}

// One time of an entry and its recording, when the entry has the time.
void ReadTime(const std::filesystem::path& file, const toml::table& entry, std::string_view prefix,
              const std::string& expectedName, std::optional<std::uint32_t>& time,
              std::string& recording) {
  const std::string steps = std::string(prefix) + "_steps";
  if (!entry.contains(steps)) {
    return;
  }
  time = static_cast<std::uint32_t>(Number(file, entry, steps, 1, kLongestRace));
  const std::string key = std::string(prefix) + "_recording";
  const std::optional<std::string> name = entry[key].value<std::string>();
  // Only the name the game gives: nothing in the file can point the game elsewhere.
  if (!name || *name != expectedName) {
    throw RecordsError(Where(file, entry) + ": '" + key + "' is \"" + expectedName + "\"");
  }
  recording = *name;
}

void WriteTime(std::ostream& out, std::string_view prefix, const std::optional<std::uint32_t>& time,
               const std::string& recording) {
  if (!time) {
    return;
  }
  out << prefix << "_steps = " << *time << "  # " << TimeText(*time) << '\n'
      << prefix << "_recording = \"" << recording << "\"\n";
}

}  // namespace

RecordsTable ReadRecords(const std::filesystem::path& file) {
  std::string text;
  try {
    text = platform::ReadRegularFile(file, platform::kSettingsFileCap);
  } catch (const platform::FileReadError& error) {
    if (error.Missing) {
      return {};
    }
    throw RecordsError(error.what());
  }
  toml::table document;
  try {
    document = toml::parse(text, file.string());
  } catch (const toml::parse_error& parseError) {
    throw RecordsError(file.string() + ":" + std::to_string(parseError.source().begin.line) + ": " +
                       OneLine(parseError.description()));
  }
  RecordsTable table;
  for (const auto& [key, node] : document) {
    if (key.str() != "record" || !node.is_array_of_tables()) {
      throw RecordsError(Where(file, node) + ": unknown '" + OneLine(key.str()) +
                         "' (the file holds [[record]] tables)");
    }
  }
  if (const toml::array* entries = document["record"].as_array()) {
    for (const toml::node& node : *entries) {
      const toml::table& entry = *node.as_table();
      const RaceKind kind{static_cast<std::uint8_t>(Number(file, entry, "circuit", 1, 6)),
                          static_cast<std::uint8_t>(Number(file, entry, "level", 1, 3)),
                          static_cast<std::uint8_t>(Number(file, entry, "pacing", 0, 1))};
      if (table.contains(kind)) {
        throw RecordsError(Where(file, entry) + ": a second record for the same race");
      }
      Record record;
      ReadTime(file, entry, "race", RecordingName(kind, false), record.RaceTime,
               record.RaceRecording);
      ReadTime(file, entry, "lap", RecordingName(kind, true), record.BestLap, record.LapRecording);
      table[kind] = record;
    }
  }
  return table;
}

std::string RecordsToml(const RecordsTable& table) {
  std::ostringstream text;
  text << "# Personal records of Ringroad, written by the game after each race that sets one.\n"
       << "# Times are simulation steps, 43.16 a second; each names the recording that proves\n"
       << "# it, beside this file: ringroad --verify FILE replays it.\n";
  for (const auto& [kind, record] : table) {
    text << "\n[[record]]\ncircuit = " << int{kind.Circuit} << "\nlevel = " << int{kind.Level}
         << "\npacing = " << int{kind.Pacing} << '\n';
    WriteTime(text, "race", record.RaceTime, record.RaceRecording);
    WriteTime(text, "lap", record.BestLap, record.LapRecording);
  }
  return text.str();
}

void WriteRecords(const std::filesystem::path& file, const RecordsTable& table) {
  try {
    ReplaceFile(file, RecordsToml(table));
  } catch (const ReplaceFileError& failure) {
    throw RecordsError(failure.what());
  }
}

std::string RecordsText(const RecordsTable& table, const std::filesystem::path& folder) {
  std::ostringstream out;
  if (table.empty()) {
    out << "no personal records yet\n";
  }
  for (const auto& [kind, record] : table) {
    const std::string head = "circuit " + std::to_string(kind.Circuit) + " level " +
                             std::to_string(kind.Level) + " pacing " + std::to_string(kind.Pacing) +
                             ": ";
    if (record.RaceTime) {
      out << head << "race " << TimeText(*record.RaceTime) << "  "
          << (folder / record.RaceRecording).string() << '\n';
    }
    if (record.BestLap) {
      out << head << "lap  " << TimeText(*record.BestLap) << "  "
          << (folder / record.LapRecording).string() << '\n';
    }
  }
  return out.str();
}

}  // namespace app::config
