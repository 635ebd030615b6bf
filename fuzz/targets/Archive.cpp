// Fuzz target: Data.Dat from arbitrary bytes, as a container. The directory, the start-up check,
// then every member through the loader the game uses for it; a loader that delivers less than
// the check passed is a fault. The race on a good archive is the RaceStart target's. Small
// archives reach all of this: members may share their bytes, so each picture is decoded once for
// each distinct place it lies at (the same bytes decode the same way).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz/MemoryFile.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/Archive.h"
#include "resources/MemberList.h"
#include "resources/PictureLoad.h"
#include "resources/StartupCheck.h"
#include "state/Game.h"

namespace {

constexpr std::uint16_t kPlanarAddress = 0x4000;

// The title scroll's pictures go into unchained VGA memory; every other picture into an image.
bool LoadedPlanar(std::string_view name) {
  return name == "PRESCAR.PCX" || name == "PRESCIEL.PCX";
}

// The machine and the buffers the members load into, made once.
struct Loaders {
  platform::headless::HeadlessBackend Backend;
  platform::Pc Pc{Backend};
  state::PicturePages Pages{};
  resources::TrackProfile Track{};
  resources::MinimapPath Map{};
  resources::FontBuffer Font{};
};

void LoadEveryMember(resources::Archive& archive, bool fitToPlay, Loaders& to) {
  static const std::vector<resources::GameMember> members = resources::GameMembers();
  using PictureBytes = std::tuple<std::uint32_t, std::uint32_t, bool>;  // offset, in file, planar
  static std::vector<PictureBytes> decoded;  // kept, so that no input allocates it again
  decoded.clear();
  for (const resources::GameMember& member : members) {
    std::size_t delivered = 0;
    std::size_t needs = 0;
    switch (member.Kind) {
      case resources::MemberKind::Picture: {
        const bool planar = LoadedPlanar(member.Name);
        const auto extent = resources::FindMember(archive, member.Name);
        if (extent) {
          const PictureBytes bytes{extent->Offset, extent->InFile, planar};
          if (std::find(decoded.begin(), decoded.end(), bytes) != decoded.end()) {
            break;
          }
          decoded.push_back(bytes);
        }
        if (planar) {
          resources::LoadPicturePlanar(archive, to.Pc, member.Name, to.Pages.PcxScratch,
                                       kPlanarAddress);
        } else {
          resources::LoadPicture(archive, to.Pc, member.Name, to.Pages.PcxScratch,
                                 to.Pages.BackBuffer);
        }
        break;
      }
      case resources::MemberKind::Font:
        delivered = resources::LoadMember(archive, member.Name, to.Font);
        needs = resources::kFontNeeds;
        break;
      case resources::MemberKind::Track:
        delivered = resources::LoadMember(archive, member.Name, to.Track);
        needs = resources::kTrackProfileNeeds;
        break;
      case resources::MemberKind::Map:
        delivered = resources::LoadMember(archive, member.Name, to.Map);
        needs = resources::kMinimapPathNeeds;
        break;
    }
    if (fitToPlay && delivered < needs) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<Loaders> loaders = std::make_unique<Loaders>();
  static const fuzz::MemoryFile file;
  file.Replace(std::span(data, size));
  resources::Archive archive;
  if (!resources::OpenArchive(archive, file.Path()).empty()) {
    std::abort();  // the bytes are there to be read
  }
  const bool fitToPlay = resources::CheckArchive(archive, "fuzz").empty();
  LoadEveryMember(archive, fitToPlay, *loaders);
  resources::CloseArchive(archive);
  return 0;
}
