// Fuzz target: a race set up from a good archive whose circuit members come from the input.
// Byte 0 picks the circuit, then come its track profile's bytes and its map path's, each cut or
// padded with zeros to its buffer's length. The built Data.Dat is read once and held in memory
// with those two members of every circuit moved to its end, where each input's are written;
// the game then loads the circuit, draws the first view and runs the start of the start
// sequence, computer-driven, as a race does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/Stages.h"
#include "fuzz/MemoryFile.h"
#include "platform/InterruptServices.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/Archive.h"
#include "resources/MemberList.h"
#include "state/Game.h"

namespace {

// The first frames of the start sequence: the circuit loaded, the first view drawn. One input in
// kLongRaceShare, picked by its bytes' hash, runs on past the start lights into the race's first
// frames: that flow is the same for every input and costs what twenty short starts do.
constexpr std::int64_t kRaceMs = 50;
constexpr std::int64_t kLongRaceMs = 2500;
constexpr std::size_t kLongRaceShare = 32;
constexpr std::size_t kMembersBytes = resources::kTrackProfileBytes + resources::kMinimapPathBytes;

std::vector<std::uint8_t> ReadBuiltArchive() {
  std::ifstream in(RINGROAD_FUZZ_ARCHIVE, std::ios::binary);
  std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  if (!in || bytes.size() < resources::kDirectoryBytes) {
    std::abort();  // the build makes it
  }
  return bytes;
}

void SetEntryOffset(std::vector<std::uint8_t>& file, int entry, std::uint32_t offset) {
  const std::size_t at = static_cast<std::size_t>(entry) * resources::kArchiveEntryBytes + 12;
  for (std::size_t i = 0; i < 4; ++i) {
    file[at + i] = static_cast<std::uint8_t>(offset >> (8 * i));
  }
}

// The built archive with every circuit's track and map entries pointing past its end, at the
// input's members.
struct HeldArchive {
  HeldArchive() {
    std::vector<std::uint8_t> file = ReadBuiltArchive();
    resources::Archive built;
    const fuzz::MemoryFile original(file.data(), file.size());
    if (!resources::OpenArchive(built, original.Path()).empty()) {
      std::abort();
    }
    MembersAt = file.size();
    for (int circuit = 1; circuit <= 6; ++circuit) {
      for (const auto& [id, offset] :
           {std::pair{resources::MemberId::Track, MembersAt},
            std::pair{resources::MemberId::Map, MembersAt + resources::kTrackProfileBytes}}) {
        const auto extent = resources::FindMember(built, resources::CircuitMemberName(id, circuit));
        if (!extent) {
          std::abort();
        }
        SetEntryOffset(file, extent->Entry, static_cast<std::uint32_t>(offset));
      }
    }
    resources::CloseArchive(built);
    file.resize(MembersAt + kMembersBytes);
    File = std::make_unique<fuzz::MemoryFile>(file.data(), file.size());
  }
  std::size_t MembersAt = 0;
  std::unique_ptr<fuzz::MemoryFile> File;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const HeldArchive held;
  const std::span<const std::uint8_t> input(data, size);
  const std::span<const std::uint8_t> after = input.subspan(std::min<std::size_t>(size, 1));
  const std::span<const std::uint8_t> map =
      after.subspan(std::min(after.size(), resources::kTrackProfileBytes));
  std::vector<std::uint8_t> members(kMembersBytes);
  std::copy_n(after.begin(), after.size() - map.size(), members.begin());
  std::copy_n(map.begin(), std::min(map.size(), resources::kMinimapPathBytes),
              members.begin() + resources::kTrackProfileBytes);
  held.File->WriteAt(held.MembersAt, members);

  // Made afresh in the same place each time, which spares the pages a new allocation costs.
  static std::optional<platform::headless::HeadlessBackend> backend;
  static std::optional<state::Game> game;
  game.reset();
  const bool longRace =
      std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data), size)) %
          kLongRaceShare ==
      0;
  backend.emplace(std::vector<platform::headless::ScriptEvent>{}, longRace ? kLongRaceMs : kRaceMs);
  game.emplace(*backend, held.File->Path());
  if (!resources::OpenArchive(game->Archive, game->DataPath).empty()) {
    std::abort();
  }
  resources::LoadFont(game->Archive, game->State, game->FontBuffer);
  platform::InstallKeyboardService(game->Pc, game->State);
  platform::InstallTimerService(game->Pc, game->State);
  game->State.CircuitNumber = static_cast<std::uint8_t>(1 + (size == 0 ? 0 : data[0] % 6));
  game->State.OpponentLevel = 1;
  game->Input.AutopilotChanged(true);
  try {
    app::RunRace(*game);
  } catch (const platform::headless::TimeLimitExceeded&) {
  }
  return 0;
}
