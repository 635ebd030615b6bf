// What betters a record, and the names of the recordings kept.
#include "app/laps/Records.h"

namespace app::laps {

namespace {

bool Faster(const std::optional<std::uint32_t>& time,
            const std::optional<std::uint32_t>& standing) {
  return time && (!standing || *time < *standing);
}

}  // namespace

Record StandingRecord(const RecordsTable& table, const RaceKind& kind) {
  const auto found = table.find(kind);
  return found != table.end() ? found->second : Record{};
}

NewRecords Betters(const RecordsTable& table, const RaceResult& result) {
  if (result.Autopilot) {
    return {};
  }
  const Record standing = StandingRecord(table, result.Kind);
  return {Faster(result.RaceTime, standing.RaceTime), Faster(result.BestLap, standing.BestLap)};
}

Record Bettered(Record record, const RaceResult& result, const NewRecords& news) {
  if (news.RaceTime) {
    record.RaceTime = result.RaceTime;
    record.RaceRecording = RecordingName(result.Kind, false);
  }
  if (news.BestLap) {
    record.BestLap = result.BestLap;
    record.LapRecording = RecordingName(result.Kind, true);
  }
  return record;
}

std::string KindText(const RaceKind& kind) {
  return "circuit " + std::to_string(kind.Circuit) + ", level " + std::to_string(kind.Level) +
         ", pacing " + std::to_string(kind.Pacing);
}

std::string RecordingName(const RaceKind& kind, bool lap) {
  return "circuit" + std::to_string(kind.Circuit) + "-level" + std::to_string(kind.Level) +
         "-pacing" + std::to_string(kind.Pacing) + (lap ? "-lap.txt" : "-race.txt");
}

}  // namespace app::laps
