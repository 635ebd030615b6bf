// Gathering the members of the archive that the data compiler builds.
#include "tools/data/archive/MemberSet.h"

#include <map>
#include <stdexcept>

#include "resources/MemberList.h"
#include "tools/data/frontend_art/FrontEndArt.h"
#include "tools/data/pictures/PcxWriter.h"
#include "tools/data/race_art/RaceArt.h"

namespace tools::data::archive {

using circuits::CompileCircuits;
using circuits::CompiledCircuit;
using circuits::DescribeCircuit;
using frontend_art::DrawFrontEndArt;
using pictures::EncodePictureMember;
using pictures::PictureMember;
using pictures::RawMember;
using race_art::DrawFont;
using race_art::DrawRaceArt;

namespace {

// An empty member is skipped without an error, so its name later ends up in the set's Missing
// list.
void Offer(std::map<std::string, std::vector<std::uint8_t>>& made, RawMember member) {
  if (member.Bytes.empty()) {
    return;  // not made yet
  }
  // emplace leaves an earlier entry of the same name untouched and returns false. The name is
  // copied and only the bytes are moved, so the message can still use it.
  if (!made.emplace(member.Name, std::move(member.Bytes)).second) {
    throw std::runtime_error(member.Name + ": made twice");
  }
}

}  // namespace

MemberSet GatherMembers(const std::vector<CompiledCircuit>& circuits,
                        const std::vector<PictureMember>& pictures,
                        const std::vector<RawMember>& raw) {
  std::map<std::string, std::vector<std::uint8_t>> made;
  for (const CompiledCircuit& circuit : circuits) {
    Offer(made, {resources::CircuitMemberName(resources::MemberId::Track, circuit.Number),
                 circuit.Track});
    Offer(made,
          {resources::CircuitMemberName(resources::MemberId::Map, circuit.Number), circuit.Map});
  }
  for (const PictureMember& picture : pictures) {
    Offer(made, EncodePictureMember(picture));
  }
  for (const RawMember& member : raw) {
    Offer(made, member);
  }
  MemberSet set;
  // Walking the game's list, not the map, sets the entry order: the map sorts by name.
  for (const resources::GameMember& member : resources::GameMembers()) {
    const auto found = made.find(member.Name);
    if (found == made.end()) {
      set.Missing.push_back(member.Name);
      continue;
    }
    set.Members.push_back({member.Name, std::move(found->second)});
    // Taking out each match leaves in the map only names that the game's list lacks, which the
    // check after the loop relies on.
    made.erase(found);
  }
  if (!made.empty()) {
    // The message names just the first leftover in sorted order, however many there are.
    throw std::runtime_error(made.begin()->first + ": not a member the game asks for");
  }
  return set;
}

MemberSet MakeMembers(const std::filesystem::path& sources) {
  // The circuits come first because the art is drawn from them: the front-end art from the whole
  // set, the race art one circuit at a time.
  const std::vector<CompiledCircuit> circuits = CompileCircuits(sources / "circuits");
  std::vector<PictureMember> pictures = DrawFrontEndArt(circuits);
  for (const CompiledCircuit& circuit : circuits) {
    for (PictureMember& picture : DrawRaceArt(circuit)) {
      pictures.push_back(std::move(picture));
    }
  }
  MemberSet set = GatherMembers(circuits, pictures, {DrawFont()});
  for (const CompiledCircuit& circuit : circuits) {
    set.CircuitSummaries.push_back(DescribeCircuit(circuit));
  }
  return set;
}

}  // namespace tools::data::archive
