// The game's race watch: times every car's laps from the game state after each step, tells the
// keeper of each race's result, and composes the lap board and the race summary that the back
// ends lay over the picture.
#pragma once

#include "app/laps/LapTimes.h"
#include "app/laps/RaceResult.h"
#include "platform/input/RaceWatch.h"
#include "state/Game.h"

namespace app::laps {

class LapWatch final : public platform::input::RaceWatch {
 public:
  // `keeper` may be nullptr (nobody keeps records); both outlive the watch.
  LapWatch(const state::Game& game, RaceKeeper* keeper) : game_(game), keeper_(keeper) {}

  void RaceStarted() override;
  void RaceStepped() override;
  void RaceEnded() override;
  bool ComposeOverlay(bool boardWanted, platform::Overlay& overlay) const override;
  void WriteLaps(std::ostream& out) const override;

  const LapTimes& Times() const { return times_; }

 private:
  RaceResult Result() const;

  const state::Game& game_;
  RaceKeeper* keeper_;
  LapTimes times_;
  RaceKind kind_;
  Record record_;  // standing when the race started
  bool autopilot_ = false;
  bool racing_ = false;  // from the end of the lights to the race's end
  RaceResult last_;      // the race just ended, for the summary
  NewRecords news_;
};

}  // namespace app::laps
