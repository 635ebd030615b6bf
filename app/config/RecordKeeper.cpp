// Keeping records and their recordings.
#include "app/config/RecordKeeper.h"

#include <ostream>
#include <system_error>

namespace app::config {

using laps::KindText;
using laps::TimeText;

namespace {

// Copies `from` to `to` through a temporary file renamed into place.
void CopyWhole(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::path temporary = to;
  temporary += ".new";
  std::error_code error;
  std::filesystem::copy_file(from, temporary, std::filesystem::copy_options::overwrite_existing,
                             error);
  if (!error) {
    std::filesystem::rename(temporary, to, error);
  }
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw RecordsError("cannot keep the recording as " + to.string() + ": " + error.message());
  }
}

}  // namespace

std::optional<RecordsTable> LoadRecordsKeepingDamaged(const std::filesystem::path& file,
                                                      std::ostream& messages) {
  try {
    return ReadRecords(file);
  } catch (const RecordsError& damaged) {
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error) && n < 1000; ++n) {
      aside = file;
      aside += ".damaged-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, error);
    messages << "ringroad: " << damaged.what()
             << (error ? "; left as it is, and no records are kept this time"
                       : "; kept as " + aside.string() + ", new records begin")
             << '\n';
    if (error) {
      return std::nullopt;
    }
    return RecordsTable{};
  }
}

Record RecordKeeper::RecordOf(const RaceKind& kind) const {
  return laps::StandingRecord(table_, kind);
}

NewRecords RecordKeeper::RaceOver(const RaceResult& result) {
  const NewRecords news = laps::Betters(table_, result);
  if (!news.RaceTime && !news.BestLap) {
    return news;
  }
  const std::filesystem::path recording = recording_();
  if (recording.empty()) {
    messages_ << "ringroad: a new record, " << KindText(result.Kind)
              << ", is not kept: the race's recording was not written whole\n";
    return {};
  }
  RecordsTable table = table_;
  Record& record = table[result.Kind];
  record = laps::Bettered(record, result, news);
  const std::filesystem::path folder = file_.parent_path();
  try {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (news.RaceTime) {
      CopyWhole(recording, folder / record.RaceRecording);
    }
    if (news.BestLap) {
      CopyWhole(recording, folder / record.LapRecording);
    }
    WriteRecords(file_, table);
  } catch (const RecordsError& failure) {
    messages_ << "ringroad: " << failure.what() << "; the record is not kept\n";
    return {};
  }
  table_ = std::move(table);
  if (news.RaceTime) {
    messages_ << "ringroad: new record, " << KindText(result.Kind) << ": race "
              << TimeText(*result.RaceTime) << ", " << (folder / record.RaceRecording).string()
              << '\n';
  }
  if (news.BestLap) {
    messages_ << "ringroad: new record, " << KindText(result.Kind) << ": lap "
              << TimeText(*result.BestLap) << ", " << (folder / record.LapRecording).string()
              << '\n';
  }
  return news;
}

}  // namespace app::config
