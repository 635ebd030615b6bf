// What betters a record, and the names of the recordings kept.
#include "app/laps/Records.h"

namespace app::laps {

namespace {

bool Faster(const std::optional<std::uint32_t>& time,
            const std::optional<std::uint32_t>& standing) {
  return time && (!standing || *time < *standing);
}

}  // namespace

NewRecords Betters(const RecordsTable& table, const RaceResult& result) {
  if (result.Autopilot) {
    return {};
  }
  const auto found = table.find(result.Kind);
  const Record standing = found != table.end() ? found->second : Record{};
  return {Faster(result.RaceTime, standing.RaceTime), Faster(result.BestLap, standing.BestLap)};
}

std::string RecordingName(const RaceKind& kind, bool lap) {
  return "circuit" + std::to_string(kind.Circuit) + "-level" + std::to_string(kind.Level) +
         "-pacing" + std::to_string(kind.Pacing) + (lap ? "-lap.txt" : "-race.txt");
}

}  // namespace app::laps
