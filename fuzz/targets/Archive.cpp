// Fuzz target: Data.Dat from arbitrary bytes. The start-up check, then every member through the
// loader the game uses for it; an archive that passes the check then sets up a race on the
// circuit its last byte names and runs its start sequence and first frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/Stages.h"
#include "fuzz/MemoryFile.h"
#include "platform/InterruptServices.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/Archive.h"
#include "resources/MemberList.h"
#include "resources/PictureLoad.h"
#include "resources/StartupCheck.h"
#include "state/Game.h"

namespace {

// Past the start sequence (about 2.3 s) and a few race frames.
constexpr std::int64_t kRaceMs = 2600;
constexpr std::uint16_t kPlanarAddress = 0x4000;

// The title scroll's pictures go into unchained VGA memory; every other picture into an image.
bool LoadedPlanar(std::string_view name) {
  return name == "PRESCAR.PCX" || name == "PRESCIEL.PCX";
}

// Loads every member as the game would; a loader that claims a member the check passed short
// is a fault.
void LoadEveryMember(resources::Archive& archive, bool fitToPlay) {
  platform::headless::HeadlessBackend backend;
  auto pc = std::make_unique<platform::Pc>(backend);
  auto pages = std::make_unique<state::PicturePages>();
  auto track = std::make_unique<resources::TrackProfile>();
  auto map = std::make_unique<resources::MinimapPath>();
  auto font = std::make_unique<resources::FontBuffer>();
  for (const resources::GameMember& member : resources::GameMembers()) {
    std::size_t delivered = 0;
    std::size_t needs = 0;
    switch (member.Kind) {
      case resources::MemberKind::Picture:
        if (LoadedPlanar(member.Name)) {
          resources::LoadPicturePlanar(archive, *pc, member.Name, pages->PcxScratch,
                                       kPlanarAddress);
        } else {
          resources::LoadPicture(archive, *pc, member.Name, pages->PcxScratch, pages->BackBuffer);
        }
        break;
      case resources::MemberKind::Font:
        delivered = resources::LoadMember(archive, member.Name, *font);
        needs = resources::kFontNeeds;
        break;
      case resources::MemberKind::Track:
        delivered = resources::LoadMember(archive, member.Name, *track);
        needs = resources::kTrackProfileNeeds;
        break;
      case resources::MemberKind::Map:
        delivered = resources::LoadMember(archive, member.Name, *map);
        needs = resources::kMinimapPathNeeds;
        break;
    }
    if (fitToPlay && delivered < needs) {
      std::abort();
    }
  }
}

void RunRaceStart(const std::filesystem::path& path, int circuit) {
  platform::headless::HeadlessBackend backend({}, kRaceMs);
  auto game = std::make_unique<state::Game>(backend, path);
  if (!resources::OpenArchive(game->Archive, game->DataPath).empty()) {
    std::abort();
  }
  resources::LoadFont(game->Archive, game->State, game->FontBuffer);
  platform::InstallKeyboardService(game->Pc, game->State);
  platform::InstallTimerService(game->Pc, game->State);
  game->State.CircuitNumber = static_cast<std::uint8_t>(circuit);
  game->State.OpponentLevel = 1;
  game->Input.AutopilotChanged(true);
  try {
    app::RunRace(*game);
  } catch (const platform::headless::TimeLimitExceeded&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::MemoryFile file(data, size);
  resources::Archive archive;
  if (!resources::OpenArchive(archive, file.Path()).empty()) {
    std::abort();  // the bytes are there to be read
  }
  const bool fitToPlay = resources::CheckArchive(archive, "fuzz").empty();
  LoadEveryMember(archive, fitToPlay);
  resources::CloseArchive(archive);
  if (fitToPlay) {
    RunRaceStart(file.Path(), 1 + (size == 0 ? 0 : data[size - 1] % 6));
  }
  return 0;
}
