// Every folder includes only the layers its line of the table of layers (cmake/Layers.cmake)
// names: the game's layers from the machine up to the main routine, the back ends beside the
// machine, the data tool on top of the resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A layer of the project and the layers its sources may include besides itself, as the build's
// table of layers (cmake/Layers.cmake) gives them.
struct Layer {
  std::string_view Folder;
  std::vector<std::string_view> Includes;
};

const std::vector<Layer>& Layers() {
  static const std::vector<Layer> layers = {
#include "tests/layers/LayerTable.inc"
  };
  return layers;
}

// The tests, the benchmarks and the fuzz targets may include any layer.
constexpr std::array<std::string_view, 3> kAnything = {"tests", "bench", "fuzz"};

bool Within(std::string_view path, std::string_view folder) {
  return path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/';
}

// The folder a path of the project belongs to: the longest layer holding it, or "" when none
// does.
std::string_view FolderOf(std::string_view path) {
  std::string_view best;
  auto consider = [&](std::string_view folder) {
    if (Within(path, folder) && folder.size() > best.size()) {
      best = folder;
    }
  };
  for (const Layer& layer : Layers()) {
    consider(layer.Folder);
  }
  std::for_each(kAnything.begin(), kAnything.end(), consider);
  return best;
}

bool MayInclude(std::string_view from, std::string_view to) {
  if (std::find(kAnything.begin(), kAnything.end(), from) != kAnything.end()) {
    return true;
  }
  if (from.empty() || to.empty()) {
    return false;
  }
  if (from == to) {
    return true;
  }
  const auto layer = std::find_if(Layers().begin(), Layers().end(),
                                  [&](const Layer& each) { return each.Folder == from; });
  return layer != Layers().end() &&
         std::find(layer->Includes.begin(), layer->Includes.end(), to) != layer->Includes.end();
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
      {"platform/sdl/Display.h", "platform/replay/Recorder.h", false},
      {"frontend/TitleScroll.h", "render/RoadWalk.h", false},
      {"frontend/TitleScroll.h", "sim/Grid.h", false},
      {"app/config/ConfigFile.cpp", "platform/sdl/KeyRemap.h", true},
      {"app/Stages.cpp", "app/config/ConfigFile.h", false},
      {"sim/Grid.cpp", "sim/walks/Lanes.h", true},  // a subfolder that is no layer of its own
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
      {"platform/system/posix/PosixSystem.cpp", "platform/system/System.h", true},
      {"platform/system/System.h", "platform/Pc.h", false},
      {"platform/windows/WindowsSystem.cpp", "platform/sdl/Display.h", false},
      {"app/main/Main.cpp", "platform/windows/Console.h", false},
      {"misc/Thing.h", "platform/Pc.h", false},  // a folder that is no layer
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayInclude(FolderOf(c.From), FolderOf(c.To)), c.Allowed) << c.From << " -> " << c.To;
  }
}

TEST(IncludeOrder, TheTableNamesOnlyFoldersThatAreLayers) {
  const std::filesystem::path root = RINGROAD_SOURCE_DIR;
  for (const Layer& layer : Layers()) {
    EXPECT_TRUE(std::filesystem::is_directory(root / layer.Folder)) << layer.Folder;
    for (std::string_view included : layer.Includes) {
      EXPECT_TRUE(std::any_of(Layers().begin(), Layers().end(),
                              [&](const Layer& each) { return each.Folder == included; }))
          << layer.Folder << " includes " << included << ", which is no layer";
    }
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
      if (from.empty()) {
        ADD_FAILURE() << file << ": in no layer of the table (cmake/Layers.cmake)";
      }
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
