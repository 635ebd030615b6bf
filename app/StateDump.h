// The game's answer to a back end's state dump: settings, viewed car, cars and speaker as JSON.
#pragma once

#include <iosfwd>

#include "state/Game.h"

namespace app {

class StateDump final : public platform::input::StateProbe {
 public:
  explicit StateDump(const state::Game& game) : game_(game) {}
  void DumpState(std::ostream& out, std::int64_t ms) const override;
  void DumpRoadAhead(std::ostream& out) const override;

 private:
  const state::Game& game_;
};

}  // namespace app
