// The front end's pictures: introduction, options and information pages, title scroll, result.
#include "tools/data/frontend_art/FrontEndArt.h"

#include <string>

#include "tools/data/frontend_art/Parts.h"

namespace tools::data::frontend_art {

using circuits::CompiledCircuit;
using pictures::Picture;
using pictures::PictureMember;

namespace {

// Circuit numbers run from 1 to this value. It sizes both the names and the pointer table, so slot
// n - 1 means circuit n in each of them.
constexpr int kCircuitCount = 6;

}  // namespace

std::vector<PictureMember> DrawFrontEndArt(const std::vector<CompiledCircuit>& circuits) {
  // Each circuit number's name, or "CIRCUIT n" for a number no circuit was given for.
  std::vector<std::string> names;
  // These pointers aim into the caller's vector and stay null for circuits not given. They are
  // used only during this call.
  std::vector<const CompiledCircuit*> byNumber(kCircuitCount, nullptr);
  for (int number = 1; number <= kCircuitCount; ++number) {
    names.push_back("CIRCUIT " + std::to_string(number));
  }
  // Circuit 3 fills slot 2, while 0 or 7 is passed over. If a number comes twice, the later
  // pointer wins, but an empty name leaves the earlier name standing.
  for (const CompiledCircuit& circuit : circuits) {
    if (circuit.Number >= 1 && circuit.Number <= kCircuitCount) {
      const auto slot = static_cast<std::size_t>(circuit.Number - 1);
      byNumber[slot] = &circuit;
      if (!circuit.Name.empty()) {
        names[slot] = circuit.Name;
      }
    }
  }
  // Drawn once, then handed out in order as the three PRO pictures.
  std::array<Picture, 3> strip = DrawIntroStrip();
  std::vector<PictureMember> members;
  members.push_back({"PRESFOND.PCX", DrawIntroBackground()});
  members.push_back({"PRO1.PCX", strip[0]});
  members.push_back({"PRO2.PCX", strip[1]});
  members.push_back({"PRO3.PCX", strip[2]});
  members.push_back({"OPTIONS.PCX", DrawOptionsPage(names, byNumber)});
  members.push_back({"INFOS.PCX", DrawInformationPage()});
  members.push_back({"PRESCAR.PCX", DrawTitleCar()});
  members.push_back({"PRESCIEL.PCX", DrawTitleSky()});
  members.push_back({"WIN.PCX", DrawWinPicture()});
  members.push_back({"GAMEOVER.PCX", DrawLosePicture()});
  return members;
}

}  // namespace tools::data::frontend_art
