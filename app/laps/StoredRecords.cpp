// The page's stored records read and written.
#include "app/laps/StoredRecords.h"

#include <nlohmann/json.hpp>

namespace app::laps {

namespace {

constexpr int kVersion = 1;
constexpr std::int64_t kLongestRace = 100'000'000;  // steps: some 27 days, as records.toml

using Json = nlohmann::json;

std::int64_t Number(const Json& entry, const std::string& where, const char* key, std::int64_t low,
                    std::int64_t high) {
  const auto found = entry.find(key);
  if (found == entry.end() || !found->is_number_integer() || *found < low || *found > high) {
    throw StoredRecordsError(where + ": '" + key + "' is a whole number " + std::to_string(low) +
                             ".." + std::to_string(high));
  }
  return found->get<std::int64_t>();
}

// One time of an entry and its recording, when the entry has the time: the recording must have
// the game's own name and be there.
void ReadTime(const Json& entry, const std::string& where, const std::string& prefix,
              const std::string& expectedName, const Json& recordings,
              std::optional<std::uint32_t>& time, std::string& recording) {
  const std::string steps = prefix + "_steps";
  if (!entry.contains(steps)) {
    return;
  }
  time = static_cast<std::uint32_t>(Number(entry, where, steps.c_str(), 1, kLongestRace));
  const std::string key = prefix + "_recording";
  const auto name = entry.find(key);
  if (name == entry.end() || !name->is_string() || *name != expectedName) {
    throw StoredRecordsError(where + ": '" + key + "' is \"" + expectedName + "\"");
  }
  const auto text = recordings.find(expectedName);
  if (text == recordings.end() || !text->is_string()) {
    throw StoredRecordsError(where + ": its recording " + expectedName + " is missing");
  }
  recording = expectedName;
}

void WriteTime(Json& entry, const std::string& prefix, const std::optional<std::uint32_t>& time,
               const std::string& recording) {
  if (time) {
    entry[prefix + "_steps"] = *time;
    entry[prefix + "_recording"] = recording;
  }
}

}  // namespace

StoredRecords ReadStoredRecords(const std::string& text) {
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    throw StoredRecordsError("not the records' JSON");
  }
  const auto version = document.find("version");
  if (version == document.end() || *version != kVersion) {
    throw StoredRecordsError("'version' is not " + std::to_string(kVersion) +
                             " (a newer game's records?)");
  }
  const auto entries = document.find("records");
  const auto recordings = document.find("recordings");
  if (entries == document.end() || !entries->is_array() || recordings == document.end() ||
      !recordings->is_object()) {
    throw StoredRecordsError("it holds no 'records' list and 'recordings' table");
  }
  StoredRecords stored;
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const Json& entry = (*entries)[i];
    const std::string where = "record " + std::to_string(i + 1);
    if (!entry.is_object()) {
      throw StoredRecordsError(where + ": not a record");
    }
    const RaceKind kind{static_cast<std::uint8_t>(Number(entry, where, "circuit", 1, 6)),
                        static_cast<std::uint8_t>(Number(entry, where, "level", 1, 3)),
                        static_cast<std::uint8_t>(Number(entry, where, "pacing", 0, 1))};
    if (stored.Table.contains(kind)) {
      throw StoredRecordsError(where + ": a second record for the same race");
    }
    Record record;
    ReadTime(entry, where, "race", RecordingName(kind, false), *recordings, record.RaceTime,
             record.RaceRecording);
    ReadTime(entry, where, "lap", RecordingName(kind, true), *recordings, record.BestLap,
             record.LapRecording);
    for (const std::string* name : {&record.RaceRecording, &record.LapRecording}) {
      if (!name->empty()) {
        stored.Recordings[*name] = (*recordings)[*name].get<std::string>();
      }
    }
    stored.Table[kind] = record;
  }
  return stored;
}

std::string StoredRecordsText(const StoredRecords& records) {
  Json entries = Json::array();
  Json recordings = Json::object();
  for (const auto& [kind, record] : records.Table) {
    Json entry = {{"circuit", kind.Circuit}, {"level", kind.Level}, {"pacing", kind.Pacing}};
    WriteTime(entry, "race", record.RaceTime, record.RaceRecording);
    WriteTime(entry, "lap", record.BestLap, record.LapRecording);
    entries.push_back(std::move(entry));
    for (const std::string& name : {record.RaceRecording, record.LapRecording}) {
      if (const auto found = records.Recordings.find(name); found != records.Recordings.end()) {
        recordings[name] = found->second;
      }
    }
  }
  return Json{
      {"version", kVersion}, {"records", std::move(entries)}, {"recordings", std::move(recordings)}}
      .dump();
}

StoredRecords WithNewRecords(StoredRecords records, const RaceResult& result,
                             const NewRecords& news, const std::string& recording) {
  Record& record = records.Table[result.Kind];
  record = Bettered(record, result, news);
  if (news.RaceTime) {
    records.Recordings[record.RaceRecording] = recording;
  }
  if (news.BestLap) {
    records.Recordings[record.LapRecording] = recording;
  }
  return records;
}

}  // namespace app::laps
