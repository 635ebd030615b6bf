// Following the races: their laps after each step, their results at the end, the board.
#include "app/laps/LapWatch.h"

#include <ostream>

#include "app/laps/LapBoard.h"

namespace app::laps {

namespace {
constexpr int kPlayerCar = 0;
constexpr std::uint8_t kFinishedRank = 100;
}  // namespace

void LapWatch::RaceStarted() {
  const state::GameState& state = game_.State;
  times_.Start();
  kind_ = {state.CircuitNumber, state.OpponentLevel, state.PacingOption};
  record_ = keeper_ != nullptr ? keeper_->RecordOf(kind_) : Record{};
  autopilot_ = game_.Input.Autopilot();
  news_ = {};
  racing_ = true;
}

void LapWatch::RaceStepped() {
  times_.Step(game_.Cars);
  autopilot_ = autopilot_ || game_.Input.Autopilot();
}

void LapWatch::RaceEnded() {
  racing_ = false;
  last_ = Result();
  news_ = keeper_ != nullptr ? keeper_->RaceOver(last_) : NewRecords{};
}

RaceResult LapWatch::Result() const {
  RaceResult result;
  result.Kind = kind_;
  result.Keyboard = game_.State.KeyboardControl == 1;
  result.Autopilot = autopilot_;
  const std::uint8_t rank = game_.Cars[kPlayerCar].Rank;
  result.Place = rank > kFinishedRank ? static_cast<std::uint8_t>(rank - kFinishedRank) : 0;
  result.RaceTime = times_.RaceTime(kPlayerCar);
  for (int lap = 1; lap <= kRaceLaps; ++lap) {
    result.Laps[static_cast<std::size_t>(lap - 1)] = times_.LapTime(kPlayerCar, lap);
  }
  result.BestLap = times_.BestLap(kPlayerCar);
  return result;
}

bool LapWatch::ComposeOverlay(bool boardWanted, platform::Overlay& overlay) const {
  if (racing_ && boardWanted) {
    overlay = {};
    DrawPanel(BoardLines(times_, kPlayerCar, record_), kBoardX, kBoardY,
              platform::OverlayInk::Shade, game_.FontBuffer, overlay);
    return true;
  }
  if (game_.CurrentStage == state::Stage::Result) {
    overlay = {};
    // The result's pictures are bright and lettered: a darker ground keeps them from the times.
    DrawPanel(SummaryLines(last_, news_), kSummaryX, kSummaryY, platform::OverlayInk::Dark,
              game_.FontBuffer, overlay);
    return true;
  }
  return false;
}

void LapWatch::WriteLaps(std::ostream& out) const {
  if (racing_) {
    out << ResultText(Result());
  } else if (last_.Kind.Circuit != 0) {
    out << ResultText(last_);
  }
}

}  // namespace app::laps
