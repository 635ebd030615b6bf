// Writing the state dump with nlohmann-json.
#include "app/StateDump.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "sim/ComputerDriver.h"

namespace app {

// Builds one JSON object from the game it refers to, changing nothing there, and writes it to
// `out` with a line break after it. The ordered JSON type keeps members in the order they are
// added here, so dumps of different moments can be compared line by line. Cars follow the order of
// the car table, which makes an array position the car's index, and `ms` is written just as the
// caller gave it.
void StateDump::DumpState(std::ostream& out, std::int64_t ms) const {
  const state::GameState& state = game_.State;
  nlohmann::ordered_json dump;
  dump["ms"] = ms;
  dump["frameTick"] = state.FrameTick;
  dump["stage"] = std::string(state::StageName(game_.CurrentStage));
  dump["settings"] = {
      {"CarSlicesOption", state.CarSlicesOption},
      {"RoadTextureOption", state.RoadTextureOption},
      {"SceneryPicturesOption", state.SceneryPicturesOption},
      {"MirrorOption", state.MirrorOption},
      {"SoundOption", state.SoundOption},
      {"CircuitNumber", state.CircuitNumber},
      {"KeyboardControl", state.KeyboardControl},
      {"JoystickControl", state.JoystickControl},
      {"OpponentLevel", state.OpponentLevel},
      {"PacingOption", state.PacingOption},
      {"InfoPageShown", state.InfoPageShown},
      {"QuitRequested", state.QuitRequested},
  };
  dump["cameraCar"] = state.CameraCar;
  dump["stepCounter"] = state.StepCounter;
  nlohmann::ordered_json cars = nlohmann::ordered_json::array();
  for (const state::CarRecord& car : game_.Cars) {
    cars.push_back({{"TrackPos", car.TrackPos},
                    {"Lateral", car.Lateral},
                    {"Speed", car.Speed},
                    {"Gear", car.Gear},
                    {"Lap", car.Lap},
                    {"Rank", car.Rank},
                    {"Height", car.Height}});
  }
  dump["cars"] = cars;
  dump["speaker"] = {{"on", game_.Pc.SpeakerSounding()}, {"divisor", game_.Pc.SpeakerDivisor()}};
  // The argument 1 asks for one space of indent per level, which spreads the object over many
  // lines.
  out << dump.dump(1) << '\n';
}

void StateDump::DumpRoadAhead(std::ostream& out) const {
  const state::CarRecord& player = game_.Cars[0];
  const nlohmann::ordered_json road = {
      {"bend", sim::MeasureBendOffset(player, game_.TrackProfile)},
      {"steer", player.Steer},
      {"drift", player.Drift},
  };
  out << road.dump() << '\n';
}

}  // namespace app
