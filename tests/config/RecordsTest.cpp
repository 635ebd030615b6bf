// Personal records: records.toml read back as written, a damaged file kept aside with one line,
// and the keeper, which keeps a race's recording beside the file only when the race betters a
// record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/config/RecordKeeper.h"
#include "app/config/RecordsFile.h"

namespace app::config {
namespace {

namespace fs = std::filesystem;
using laps::RaceKind;
using laps::RaceResult;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path Folder() {
  return fs::temp_directory_path();
}

RaceResult Race(std::uint32_t raceTime, std::uint32_t bestLap, bool autopilot = false) {
  RaceResult result;
  result.Kind = {3, 2, 1};
  result.Place = 4;
  result.RaceTime = raceTime;
  result.BestLap = bestLap;
  result.Autopilot = autopilot;
  return result;
}

TEST(RecordsFile, ReadsBackTheTableItWrote) {
  const fs::path file = Folder() / "data" / "records.toml";
  RecordsTable table;
  table[{3, 2, 1}] = {8123, "circuit3-level2-pacing1-race.txt", 901,
                      "circuit3-level2-pacing1-lap.txt"};
  table[{1, 1, 0}] = {std::nullopt, "", 1200, "circuit1-level1-pacing0-lap.txt"};
  WriteRecords(file, table);
  const RecordsTable read = ReadRecords(file);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read.at(RaceKind{3, 2, 1}).RaceTime, 8123u);
  EXPECT_EQ(read.at(RaceKind{3, 2, 1}).LapRecording, "circuit3-level2-pacing1-lap.txt");
  EXPECT_EQ(read.at(RaceKind{1, 1, 0}).RaceTime, std::nullopt);
  EXPECT_EQ(read.at(RaceKind{1, 1, 0}).BestLap, 1200u);
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
  EXPECT_TRUE(ReadRecords(Folder() / "none.toml").empty());
}

TEST(RecordsFile, ADamagedFileIsKeptAsideWithOneLine) {
  struct Case {
    const char* What;
    const char* Text;
    const char* Said;
  };
  const Case cases[] = {
      {"not TOML", "[[record]\ncircuit = 1\n", "records.toml:1: "},
      {"a circuit out of range", "[[record]]\ncircuit = 7\nlevel = 1\npacing = 0\n",
       "'circuit' is a whole number 1..6"},
      {"a recording elsewhere",
       "[[record]]\ncircuit = 1\nlevel = 1\npacing = 0\nlap_steps = 900\n"
       "lap_recording = \"../../.bashrc\"\n",
       "'lap_recording' is \"circuit1-level1-pacing0-lap.txt\""},
      {"an unknown table", "[records]\n", "unknown 'records'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const fs::path file = Folder() / "records.toml";
    std::ofstream(file) << c.Text;
    std::ostringstream messages;
    const std::optional<RecordsTable> table = LoadRecordsKeepingDamaged(file, messages);
    ASSERT_TRUE(table.has_value());
    EXPECT_TRUE(table->empty());
    EXPECT_FALSE(fs::exists(file));
    const fs::path aside = file.string() + ".damaged";
    EXPECT_EQ(ReadText(aside), c.Text);
    const std::string said = messages.str();
    EXPECT_EQ(said.rfind("ringroad: " + file.string(), 0), 0u) << said;
    EXPECT_NE(said.find(c.Said), std::string::npos) << said;
    EXPECT_NE(said.find("kept as " + aside.string()), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    fs::remove(aside);
  }
}

TEST(RecordsFile, ASecondDamagedFileDoesNotTakeTheFirstOnesPlace) {
  const fs::path file = Folder() / "records.toml";
  std::ofstream(file.string() + ".damaged") << "first";
  std::ofstream(file) << "second = ";
  std::ostringstream messages;
  LoadRecordsKeepingDamaged(file, messages);
  EXPECT_EQ(ReadText(file.string() + ".damaged"), "first");
  EXPECT_EQ(ReadText(file.string() + ".damaged-2"), "second = ");
}

class Keeper : public testing::Test {
 protected:
  void SetUp() override { std::ofstream(recording_) << "at 0 recorded\n# the first race\n"; }

  // A keeper of `file_` as it stands, the race's recording `recording_`.
  RecordKeeper Make() {
    std::optional<RecordsTable> table = LoadRecordsKeepingDamaged(file_, messages_);
    return RecordKeeper(
        file_, *table, [this] { return recording_; }, messages_);
  }

  fs::path file_ = Folder() / "share" / "records.toml";
  fs::path recording_ = Folder() / "races.txt";
  std::ostringstream messages_;
};

TEST_F(Keeper, ARaceThatBeatsARecordWritesTheFileAndKeepsItsRecording) {
  RecordKeeper first = Make();
  const laps::NewRecords news = first.RaceOver(Race(9000, 950));
  EXPECT_TRUE(news.RaceTime);
  EXPECT_TRUE(news.BestLap);
  const fs::path kept = file_.parent_path() / "circuit3-level2-pacing1-race.txt";
  EXPECT_EQ(ReadText(kept), ReadText(recording_));
  EXPECT_EQ(ReadText(file_.parent_path() / "circuit3-level2-pacing1-lap.txt"),
            ReadText(recording_));
  EXPECT_EQ(ReadRecords(file_).at(RaceKind{3, 2, 1}).RaceTime, 9000u);

  // A faster race, the same best lap: only the race record and its recording change.
  std::ofstream(recording_) << "at 0 recorded\n# the second race\n";
  RecordKeeper second = Make();
  EXPECT_EQ(second.RecordOf({3, 2, 1}).BestLap, 950u);
  const laps::NewRecords faster = second.RaceOver(Race(8900, 950));
  EXPECT_TRUE(faster.RaceTime);
  EXPECT_FALSE(faster.BestLap);
  EXPECT_NE(ReadText(kept).find("second race"), std::string::npos);
  EXPECT_NE(ReadText(file_.parent_path() / "circuit3-level2-pacing1-lap.txt").find("first race"),
            std::string::npos);
  const RecordsTable table = ReadRecords(file_);
  EXPECT_EQ(table.at(RaceKind{3, 2, 1}).RaceTime, 8900u);
  EXPECT_EQ(table.at(RaceKind{3, 2, 1}).BestLap, 950u);
  EXPECT_NE(messages_.str().find("new record, circuit 3, level 2, pacing 1: race 3:26.20"),
            std::string::npos)
      << messages_.str();
}

TEST_F(Keeper, ARaceThatBeatsNothingLeavesTheFileAndTheRecordingsAsTheyWere) {
  Make().RaceOver(Race(9000, 950));
  const std::string records = ReadText(file_);
  const fs::path kept = file_.parent_path() / "circuit3-level2-pacing1-race.txt";
  const std::string recording = ReadText(kept);
  std::ofstream(recording_) << "at 0 recorded\n# a slower race\n";
  const std::vector<RaceResult> noBetter = {Race(9000, 950), Race(9500, 990), Race(100, 100, true)};
  for (const RaceResult& race : noBetter) {
    RecordKeeper keeper = Make();
    const laps::NewRecords news = keeper.RaceOver(race);
    EXPECT_FALSE(news.RaceTime || news.BestLap);
    EXPECT_EQ(ReadText(file_), records);
    EXPECT_EQ(ReadText(kept), recording);
  }
}

}  // namespace
}  // namespace app::config
