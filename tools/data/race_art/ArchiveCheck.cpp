// The race pictures' layout check, on the members an archive holds for each circuit.
#include "tools/data/race_art/ArchiveCheck.h"

#include <optional>

#include "resources/MemberList.h"
#include "tools/data/pictures/PcxWriter.h"
#include "tools/data/race_art/Check.h"

namespace tools::data::race_art {

using pictures::DecodePicture;
using pictures::Picture;

namespace {

// The member's bytes, or nothing when the archive does not hold it.
std::optional<std::vector<std::uint8_t>> LoadNamed(resources::Archive& archive,
                                                   resources::MemberId id, int circuit) {
  const std::optional<resources::MemberExtent> extent =
      resources::FindMember(archive, resources::CircuitMemberName(id, circuit));
  if (!extent) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(resources::kMemberLoadLimit);
  bytes.resize(resources::LoadExtent(archive, *extent, bytes));
  return bytes;
}

}  // namespace

std::vector<std::string> CheckArchiveRaceArt(resources::Archive& archive, const std::string& file) {
  std::vector<std::string> problems;
  for (int circuit = 1; circuit <= resources::kCircuitCount; ++circuit) {
    const auto sprites = LoadNamed(archive, resources::MemberId::Sprites, circuit);
    const auto mapping = LoadNamed(archive, resources::MemberId::Mapping, circuit);
    const auto dashboard = LoadNamed(archive, resources::MemberId::Dashboard, circuit);
    const auto map = LoadNamed(archive, resources::MemberId::Map, circuit);
    if (!sprites || !mapping || !dashboard || !map) {
      continue;  // the start-up check reports missing members
    }
    const std::optional<Picture> sheet = DecodePicture(*sprites);
    const std::optional<Picture> texture = DecodePicture(*mapping);
    const std::optional<Picture> cockpit = DecodePicture(*dashboard);
    if (!sheet || !texture || !cockpit) {
      continue;  // the start-up check reports pictures that do not decode
    }
    for (const std::string& problem : CheckRaceArt(circuit, *sheet, *texture, *cockpit, *map)) {
      problems.push_back(file + ": member " + problem);
    }
  }
  return problems;
}

}  // namespace tools::data::race_art
