// The colours each circuit's theme gives its race pictures.
#pragma once

#include "tools/data/circuits/Circuit.h"
#include "tools/data/race_art/RacePalette.h"

namespace tools::data::race_art {

// The kind of car the opponents drive on a theme's circuits.
enum class CarModel { Roadster, RallyRaider, RallyHatch, SportsCar, Saloon, Buggy };

struct ThemeStyle {
  Ramp CarBody;      // the opponents' cars
  Ramp CarTrim;      // their wing stripes and helmets
  Ramp Cockpit;      // the player's car: nose, frame and dashboard
  Ramp CockpitTrim;  // the stripe along the nose and the gauge bezels
  Ramp Shoulder;     // the strip of road beyond the kerbs
  int ShoulderLevel;
  Ramp KerbColour;  // the coloured kerb blocks (the others are white)
  CarModel Model;   // the opponents' car body
};

constexpr ThemeStyle StyleOf(circuits::Theme theme) {
  switch (theme) {
    case circuits::Theme::Countryside:
      return {Ramp::Red,   Ramp::Grey, Ramp::Red, Ramp::Yellow,
              Ramp::Green, 8,          Ramp::Red, CarModel::Roadster};
    case circuits::Theme::Desert:
      return {Ramp::Yellow, Ramp::Blue, Ramp::Orange, Ramp::Yellow,
              Ramp::Orange, 16,         Ramp::Red,    CarModel::RallyRaider};
    case circuits::Theme::Alpine:
      return {Ramp::Blue, Ramp::Yellow, Ramp::Blue, Ramp::Grey,
              Ramp::Grey, 28,           Ramp::Blue, CarModel::RallyHatch};
    case circuits::Theme::Coast:
      return {Ramp::Cyan, Ramp::Magenta, Ramp::Cyan,         Ramp::Magenta, Ramp::Yellow,
              22,         Ramp::Blue,    CarModel::SportsCar};
    case circuits::Theme::City:
      return {Ramp::Orange, Ramp::Grey, Ramp::Yellow, Ramp::Grey,
              Ramp::Grey,   14,         Ramp::Red,    CarModel::Saloon};
    case circuits::Theme::Forest:
      return {Ramp::Green, Ramp::Yellow, Ramp::Green,    Ramp::Yellow, Ramp::Orange,
              4,           Ramp::Red,    CarModel::Buggy};
  }
  return {Ramp::Red,   Ramp::Grey, Ramp::Red, Ramp::Yellow,
          Ramp::Green, 8,          Ramp::Red, CarModel::Roadster};
}

}  // namespace tools::data::race_art
