// The page's stored records: a record and its recording read back as written, a race's new
// records proven by its recording, and every damaged value refused in one line.
#include "app/laps/StoredRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace app::laps {
namespace {

const RaceKind kCircuit2{2, 1, 1};

StoredRecords OneRecord() {
  RaceResult result;
  result.Kind = kCircuit2;
  result.RaceTime = 11935;
  result.BestLap = 1218;
  return WithNewRecords({}, result, {true, true}, "at 0 recorded\n");
}

TEST(StoredRecords, ARacesNewRecordsReadBackWithTheRecordingThatProvesThem) {
  const StoredRecords stored = OneRecord();
  const Record& record = stored.Table.at(kCircuit2);
  EXPECT_EQ(record.RaceRecording, "circuit2-level1-pacing1-race.txt");
  EXPECT_EQ(record.LapRecording, "circuit2-level1-pacing1-lap.txt");

  const StoredRecords back = ReadStoredRecords(StoredRecordsText(stored));
  ASSERT_EQ(back.Table.size(), 1u);
  EXPECT_EQ(back.Table.at(kCircuit2).RaceTime, 11935u);
  EXPECT_EQ(back.Table.at(kCircuit2).BestLap, 1218u);
  EXPECT_EQ(back.Recordings, stored.Recordings);

  // A later race that betters only the lap keeps the race time and its recording.
  RaceResult later;
  later.Kind = kCircuit2;
  later.BestLap = 1200;
  const StoredRecords next = WithNewRecords(back, later, {false, true}, "at 0 recorded\nlater\n");
  EXPECT_EQ(next.Table.at(kCircuit2).RaceTime, 11935u);
  EXPECT_EQ(next.Table.at(kCircuit2).BestLap, 1200u);
  EXPECT_EQ(next.Recordings.at("circuit2-level1-pacing1-race.txt"), "at 0 recorded\n");
  EXPECT_EQ(next.Recordings.at("circuit2-level1-pacing1-lap.txt"), "at 0 recorded\nlater\n");
  EXPECT_EQ(ReadStoredRecords(StoredRecordsText({})).Table.size(), 0u);
}

TEST(StoredRecords, ADamagedValueIsRefusedInOneLineSayingWhere) {
  const std::string good = StoredRecordsText(OneRecord());
  const auto changed = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  struct Case {
    std::string Text;
    const char* Line;
  };
  const Case cases[] = {
      {good.substr(0, good.size() / 2), "not the records' JSON"},
      {"[1, 2]", "not the records' JSON"},
      {changed("\"version\":1", "\"version\":2"), "'version' is not 1 (a newer game's records?)"},
      {R"({"version":1,"records":{},"recordings":{}})",
       "it holds no 'records' list and 'recordings' table"},
      {changed("\"recordings\":{", "\"recording\":{"),
       "it holds no 'records' list and 'recordings' table"},
      {changed("\"circuit\":2", "\"circuit\":7"), "record 1: 'circuit' is a whole number 1..6"},
      {changed("\"lap_steps\":1218", "\"lap_steps\":-4"),
       "record 1: 'lap_steps' is a whole number 1..100000000"},
      {changed("\"race_recording\":\"circuit2-level1-pacing1-race.txt\"",
               "\"race_recording\":\"../../etc/passwd\""),
       "record 1: 'race_recording' is \"circuit2-level1-pacing1-race.txt\""},
      {changed("\"circuit2-level1-pacing1-lap.txt\":\"", "\"other.txt\":\""),
       "record 1: its recording circuit2-level1-pacing1-lap.txt is missing"},
      {changed("\"records\":[{", "\"records\":[{\"circuit\":2,\"level\":1,\"pacing\":1},{"),
       "record 2: a second record for the same race"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    try {
      ReadStoredRecords(c.Text);
      ADD_FAILURE() << "read";
    } catch (const StoredRecordsError& error) {
      EXPECT_EQ(std::string(error.what()), c.Line);
    }
  }
}

}  // namespace
}  // namespace app::laps
