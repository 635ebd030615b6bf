// Test aid: the game's whole member set made from synthetic circuits and pictures, as the data
// compiler's build would gather it.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "resources/MemberList.h"
#include "tools/data/Circuit.h"
#include "tools/data/MemberSet.h"

namespace testdata {

inline std::vector<tools::data::CompiledCircuit> SampleCircuits() {
  std::vector<tools::data::CompiledCircuit> circuits;
  for (int number = 1; number <= 6; ++number) {
    tools::data::CompiledCircuit circuit;
    circuit.Number = number;
    circuit.Track.assign(17008, static_cast<std::uint8_t>(number));
    circuit.Map.assign(17008, static_cast<std::uint8_t>(number * 16));
    circuits.push_back(std::move(circuit));
  }
  return circuits;
}

// Stripes and blocks over the whole colour range, and a palette of its own per picture.
inline tools::data::PictureMember SamplePicture(const std::string& name, unsigned seed) {
  std::mt19937 random(seed);
  tools::data::PictureMember member{name, {}};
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

// Every member: the circuits' tracks and maps, a picture for each picture name, the font.
inline tools::data::MemberSet SampleMemberSet() {
  std::vector<tools::data::PictureMember> pictures;
  unsigned seed = 1;
  for (const resources::GameMember& member : resources::GameMembers()) {
    if (member.Kind == resources::MemberKind::Picture) {
      pictures.push_back(SamplePicture(member.Name, seed++));
    }
  }
  std::vector<std::uint8_t> font(224 * 64);
  for (std::size_t i = 0; i < font.size(); ++i) {
    font[i] = static_cast<std::uint8_t>(i * 3);
  }
  return tools::data::GatherMembers(SampleCircuits(), pictures, {{"POLICE1.POL", font}});
}

// Every member made from the project's own sources: the checks of `ringroad-data check` look at
// the art's own rules too, which the sample pictures above do not keep.
inline tools::data::MemberSet BuiltMemberSet() {
  return tools::data::MakeMembers(std::filesystem::path(RINGROAD_SOURCE_DIR) / "data");
}

}  // namespace testdata
