// Every folder includes only the layers below it: the game's layers from the machine up to the
// main routine, the back ends beside the machine, the data tool on top of the resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The game's layers, bottom first: each may include itself and those before it.
constexpr std::array<std::string_view, 7> kLayerOrder = {"platform", "resources", "state", "sim",
                                                         "render",   "frontend",  "app"};
// The back ends and the input adapter beside them: they may include the machine and the
// resources, and the back ends the adapter and the picture writer they share; the recorder and
// the window's replay play recordings, which are headless scripts, so they may include the
// headless back end; the game's state holds the adapter, so the layers from state/ up may
// include it too; of the game's layers only app/ picks a back end.
constexpr std::array<std::string_view, 6> kBackEnds = {
    "platform/input",   "platform/sdl", "platform/headless",
    "platform/picture", "platform/web", "platform/replay"};
constexpr std::string_view kInputAdapter = "platform/input";
// What the back ends share (the emulated clock, the letterbox, held keys): it includes only the
// machine, and only the back ends include it. The page's back end replays headless scripts too.
constexpr std::string_view kHostShare = "platform/host";
constexpr std::string_view kPage = "platform/web";
constexpr std::string_view kPicture = "platform/picture";
constexpr std::string_view kHeadless = "platform/headless";
constexpr std::string_view kReplay = "platform/replay";
constexpr std::string_view kDataTool = "tools/data";  // the resources and below
// What the operating system gives (folders, file names, the console): it includes nothing of
// the game, and any layer may include it; Windows' side of it includes only its header.
constexpr std::string_view kSystem = "platform/system";
constexpr std::string_view kWindows = "platform/windows";
constexpr std::array<std::string_view, 3> kAnything = {"tests", "bench", "fuzz"};

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& folders, std::string_view folder) {
  return std::find(folders.begin(), folders.end(), folder) != folders.end();
}

bool Within(std::string_view path, std::string_view folder) {
  return path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/';
}

// The folder a path of the project belongs to: the longest known folder holding it, or "" when
// none does.
std::string_view FolderOf(std::string_view path) {
  std::string_view best;
  auto consider = [&](std::string_view folder) {
    if (Within(path, folder) && folder.size() > best.size()) {
      best = folder;
    }
  };
  std::for_each(kLayerOrder.begin(), kLayerOrder.end(), consider);
  std::for_each(kBackEnds.begin(), kBackEnds.end(), consider);
  std::for_each(kAnything.begin(), kAnything.end(), consider);
  consider(kDataTool);
  consider(kHostShare);
  consider(kSystem);
  consider(kWindows);
  return best;
}

int LayerIndex(std::string_view folder) {
  const auto* found = std::find(kLayerOrder.begin(), kLayerOrder.end(), folder);
  return found == kLayerOrder.end() ? -1 : static_cast<int>(found - kLayerOrder.begin());
}

bool MayInclude(std::string_view from, std::string_view to) {
  if (Holds(kAnything, from)) {
    return true;
  }
  if (from.empty() || to.empty()) {
    return false;
  }
  if (from == to) {
    return true;
  }
  if (from == kSystem || from == kWindows) {
    return to == kSystem;
  }
  if (to == kSystem) {
    return true;
  }
  const bool toMachineOrResources = to == "platform" || to == "resources";
  if (from == kHostShare) {
    return to == "platform";
  }
  if (Holds(kBackEnds, from)) {
    const bool sharedByBackEnds = to == kInputAdapter || to == kPicture || to == kHostShare;
    return toMachineOrResources || (sharedByBackEnds && from != kInputAdapter) ||
           ((from == kReplay || from == kPage) && to == kHeadless);
  }
  if (to == kHostShare) {
    return false;
  }
  if (from == kDataTool) {
    return toMachineOrResources;
  }
  if (to == kInputAdapter && LayerIndex(from) >= LayerIndex("state")) {
    return true;
  }
  if (Holds(kBackEnds, to)) {
    return from == "app";
  }
  const int fromLayer = LayerIndex(from);
  const int toLayer = LayerIndex(to);
  return fromLayer >= 0 && toLayer >= 0 && toLayer <= fromLayer;
}

TEST(IncludeOrder, FoldersIncludeOnlyTheLayersBelowThem) {
  struct Case {
    std::string_view From;
    std::string_view To;
    bool Allowed;
  };
  const Case cases[] = {
      {"sim/Grid.h", "state/GameState.h", true},
      {"sim/Grid.h", "render/RoadWalk.h", false},
      {"state/Game.h", "sim/Grid.h", false},
      {"render/Mirror.h", "app/Stages.h", false},
      {"app/main/Main.cpp", "platform/sdl/SdlBackend.h", true},
      {"app/main/Main.cpp", "frontend/TitleScroll.h", true},
      {"frontend/TitleScroll.h", "platform/headless/Script.h", false},
      {"platform/Pc.h", "resources/Archive.h", false},
      {"platform/sdl/Display.h", "platform/Pc.h", true},
      {"platform/sdl/Display.h", "platform/input/Pointer.h", true},
      {"platform/input/Pointer.h", "platform/sdl/Display.h", false},
      {"platform/sdl/SdlBackend.cpp", "platform/host/Letterbox.h", true},
      {"platform/web/PageBackend.cpp", "platform/host/ShortTaps.h", true},
      {"platform/host/Letterbox.h", "platform/Backend.h", true},
      {"platform/host/Letterbox.h", "platform/sdl/Display.h", false},
      {"platform/host/Letterbox.h", "resources/Archive.h", false},
      {"platform/input/InputAdapter.h", "platform/host/HeldKeys.h", false},
      {"sim/Grid.h", "platform/host/EmulatedClock.h", false},
      {"platform/web/ReplayBackend.h", "platform/headless/Script.h", true},
      {"platform/sdl/SdlBackend.cpp", "platform/headless/Script.h", false},
      {"platform/sdl/Screenshot.h", "platform/picture/RgbPicture.h", true},
      {"platform/picture/RgbPicture.h", "platform/sdl/Display.h", false},
      {"platform/replay/Recorder.h", "platform/headless/Script.h", true},
      {"platform/headless/Script.h", "platform/replay/Recorder.h", false},
      {"platform/sdl/SdlBackend.h", "platform/headless/Script.h", false},
      {"state/Game.h", "platform/input/InputAdapter.h", true},
      {"resources/Archive.h", "platform/input/InputAdapter.h", false},
      {"platform/Pc.h", "platform/input/InputAdapter.h", false},
      {"platform/input/InputAdapter.h", "state/Game.h", false},
      {"platform/headless/Script.h", "state/Game.h", false},
      {"tools/data/main/DataMain.cpp", "tools/data/Circuit.h", true},
      {"tools/data/Circuit.h", "resources/Buffers.h", true},
      {"tools/data/Circuit.h", "sim/TrackStep.h", false},
      {"tests/game/RunGame.h", "app/Stages.h", true},
      {"resources/Archive.cpp", "platform/system/System.h", true},
      {"app/main/DataFile.cpp", "platform/system/System.h", true},
      {"platform/windows/WindowsSystem.cpp", "platform/system/System.h", true},
      {"platform/system/System.h", "platform/Pc.h", false},
      {"platform/windows/WindowsSystem.cpp", "platform/sdl/Display.h", false},
      {"app/main/Main.cpp", "platform/windows/Console.h", false},
      {"misc/Thing.h", "platform/Pc.h", false},  // a folder that is no layer
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayInclude(FolderOf(c.From), FolderOf(c.To)), c.Allowed) << c.From << " -> " << c.To;
  }
}

// The path named by an `#include "folder/..."` line, or "" for any other line.
std::string_view IncludedPath(std::string_view line) {
  constexpr std::string_view kDirective = "#include \"";
  if (!line.starts_with(kDirective)) {
    return {};
  }
  const std::string_view rest = line.substr(kDirective.size());
  const std::size_t end = rest.find('"');
  const std::string_view path = rest.substr(0, end);
  return end == std::string_view::npos || path.find('/') == std::string_view::npos ? "" : path;
}

TEST(IncludeOrder, EverySourceOfTheProjectKeepsTheLayerOrder) {
  const std::filesystem::path root = RINGROAD_SOURCE_DIR;
  int filesRead = 0;
  for (std::string_view top : {"app", "bench", "frontend", "fuzz", "platform", "render",
                               "resources", "sim", "state", "tests", "tools"}) {
    if (!std::filesystem::exists(root / top)) {
      continue;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
        continue;
      }
      const std::string file = entry.path().lexically_relative(root).generic_string();
      const std::string_view from = FolderOf(file);
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        const std::string_view included = IncludedPath(line);
        if (!included.empty() && !MayInclude(from, FolderOf(included))) {
          ADD_FAILURE() << file << ":" << number << ": includes \"" << included << "\" against "
                        << "the layer order (" << (from.empty() ? "no layer" : from) << " -> "
                        << (FolderOf(included).empty() ? "no layer" : FolderOf(included)) << ")";
        }
      }
      ++filesRead;
    }
  }
  EXPECT_GT(filesRead, 100) << "the project's sources were not found under " << root;
}

}  // namespace
