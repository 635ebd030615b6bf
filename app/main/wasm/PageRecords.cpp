// The page's records kept in the browser.
#include "app/main/wasm/PageRecords.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "app/laps/LapTimes.h"
#include "app/laps/Records.h"
#include "platform/web/Page.h"

namespace app {

namespace {

using laps::KindText;
using laps::TimeText;
using platform::web::SayAboutRecords;

constexpr int kMostAsideKeys = 1000;

// The first key of ringroad.records.damaged, ringroad.records.damaged-2, ... holding nothing.
std::optional<std::string> FreeAsideKey() {
  for (int n = 1; n <= kMostAsideKeys; ++n) {
    const std::string key = std::string(kStoredRecordsKey) + ".damaged" +
                            (n == 1 ? std::string() : "-" + std::to_string(n));
    std::optional<std::string> value;
    std::string error;
    if (!platform::web::ReadStored(key, value, error)) {
      return std::nullopt;
    }
    if (!value) {
      return key;
    }
  }
  return std::nullopt;
}

}  // namespace

PageRecordKeeper::PageRecordKeeper(std::function<std::string()> recording)
    : recording_(std::move(recording)) {
  Load();
  Offer();
}

void PageRecordKeeper::Load() {
  std::optional<std::string> value;
  std::string error;
  if (!platform::web::ReadStored(kStoredRecordsKey, value, error)) {
    storing_ = false;
    SayAboutRecords("ringroad: the browser keeps nothing for this page (" + error +
                    "): records last until the page is closed");
    return;
  }
  if (!value) {
    return;
  }
  try {
    stored_ = laps::ReadStoredRecords(*value);
  } catch (const laps::StoredRecordsError& damaged) {
    const std::string what =
        std::string("ringroad: the browser's ") + kStoredRecordsKey + ": " + damaged.what();
    const std::optional<std::string> aside = FreeAsideKey();
    if (aside && platform::web::Store(*aside, *value, error) &&
        platform::web::RemoveStored(kStoredRecordsKey, error)) {
      SayAboutRecords(what + "; kept as " + *aside + ", new records begin");
      return;
    }
    // Not written over: this session's records stay in the page.
    storing_ = false;
    SayAboutRecords(what + "; left as it is, and records last until the page is closed");
  }
}

laps::Record PageRecordKeeper::RecordOf(const laps::RaceKind& kind) const {
  return laps::StandingRecord(stored_.Table, kind);
}

laps::NewRecords PageRecordKeeper::RaceOver(const laps::RaceResult& result) {
  const laps::NewRecords news = laps::Betters(stored_.Table, result);
  if (!news.RaceTime && !news.BestLap) {
    return news;
  }
  const std::string recording = recording_();
  if (recording.empty()) {
    return {};
  }
  stored_ = laps::WithNewRecords(std::move(stored_), result, news, recording);
  Offer();
  std::string times;
  if (news.RaceTime) {
    times = "race " + TimeText(*result.RaceTime);
  }
  if (news.BestLap) {
    times += (times.empty() ? "lap " : " and lap ") + TimeText(*result.BestLap);
  }
  std::string line = "ringroad: new record, " + KindText(result.Kind) + ": " + times;
  std::string error;
  if (!storing_) {
    line += ", kept until the page is closed";
  } else if (!platform::web::Store(kStoredRecordsKey, laps::StoredRecordsText(stored_), error)) {
    line +=
        ", but the browser would not keep it (" + error + "): it lasts until the page is closed";
  }
  SayAboutRecords(line + "; Records offers its recording");
  return news;
}

void PageRecordKeeper::Offer() const {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [raceKind, record] : stored_.Table) {
    const laps::RaceKind& kind = raceKind;  // a lambda takes no structured binding in C++20
    const auto offer = [&](const char* what, const std::optional<std::uint32_t>& time,
                           const std::string& name) {
      const auto text = stored_.Recordings.find(name);
      if (time && text != stored_.Recordings.end()) {
        list.push_back({{"what", KindText(kind) + ": " + what + " " + TimeText(*time)},
                        {"name", name},
                        {"text", text->second}});
      }
    };
    offer("race", record.RaceTime, record.RaceRecording);
    offer("lap", record.BestLap, record.LapRecording);
  }
  platform::web::OfferRecordings(list.dump());
}

}  // namespace app
