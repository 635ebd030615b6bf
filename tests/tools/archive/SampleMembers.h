// Test aid: the game's whole member set made from synthetic circuits and pictures, as the data
// compiler's build would gather it.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "resources/MemberList.h"
#include "tools/data/archive/MemberSet.h"
#include "tools/data/circuits/Circuit.h"
#include "tools/data/race_art/RaceArt.h"

namespace testdata {

inline std::vector<tools::data::circuits::CompiledCircuit> SampleCircuits() {
  std::vector<tools::data::circuits::CompiledCircuit> circuits;
  for (int number = 1; number <= 6; ++number) {
    tools::data::circuits::CompiledCircuit circuit;
    circuit.Number = number;
    circuit.Scenery = static_cast<tools::data::circuits::Theme>(number - 1);
    circuit.Track.assign(17008, static_cast<std::uint8_t>(number));
    // Every map point at (160 + 16 x number, 6 x number), inside the map panel.
    circuit.Map.resize(17008);
    for (std::size_t i = 0; i < circuit.Map.size(); i += 2) {
      circuit.Map[i] = static_cast<std::uint8_t>(number * 16);
      circuit.Map[i + 1] = static_cast<std::uint8_t>(number * 6);
    }
    circuits.push_back(std::move(circuit));
  }
  return circuits;
}

// Stripes and blocks over the whole colour range, and a palette of its own per picture.
inline tools::data::pictures::PictureMember SamplePicture(const std::string& name, unsigned seed) {
  std::mt19937 random(seed);
  tools::data::pictures::PictureMember member{name, {}};
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      member.Art.Pixels[static_cast<std::size_t>(y * 320 + x)] =
          static_cast<std::uint8_t>((x / 5 + (y / 8) * 29 + seed) & 0xFF);
    }
  }
  for (auto& entry : member.Art.Colours) {
    entry = {static_cast<std::uint8_t>(random() % 64), static_cast<std::uint8_t>(random() % 64),
             static_cast<std::uint8_t>(random() % 64)};
  }
  return member;
}

// Every member: the circuits' tracks and maps, a picture for each picture name, the font. The
// race pictures show the circuit's race art (laid out as the race reads it) in the sample's own
// palette.
inline tools::data::archive::MemberSet SampleMemberSet() {
  const std::vector<tools::data::circuits::CompiledCircuit> circuits = SampleCircuits();
  std::vector<tools::data::pictures::PictureMember> pictures;
  unsigned seed = 1;
  for (const resources::GameMember& member : resources::GameMembers()) {
    if (member.Kind != resources::MemberKind::Picture) {
      continue;
    }
    tools::data::pictures::PictureMember picture = SamplePicture(member.Name, seed++);
    if (member.Circuit != 0) {
      for (const tools::data::pictures::PictureMember& race : tools::data::race_art::DrawRaceArt(
               circuits[static_cast<std::size_t>(member.Circuit - 1)])) {
        if (race.Name == member.Name) {
          picture.Art.Pixels = race.Art.Pixels;
        }
      }
    }
    pictures.push_back(std::move(picture));
  }
  std::vector<std::uint8_t> font(224 * 64);
  for (std::size_t i = 0; i < font.size(); ++i) {
    font[i] = static_cast<std::uint8_t>(i * 3);
  }
  return tools::data::archive::GatherMembers(circuits, pictures, {{"POLICE1.POL", font}});
}

// Every member made from the project's own sources: the checks of `ringroad-data check` look at
// the art's own rules too, which the sample pictures above do not keep.
inline tools::data::archive::MemberSet BuiltMemberSet() {
  return tools::data::archive::MakeMembers(std::filesystem::path(RINGROAD_SOURCE_DIR) / "data");
}

}  // namespace testdata
