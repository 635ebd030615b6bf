// The behaviour stamp's sources (cmake/BehaviourSources.cmake) hold everything a race depends
// on: each project file a stamped source includes is stamped too, with its own .cpp, unless it
// is one of the few the list names as deciding nothing in a race.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kStamped = {
#include "tests/layers/StampedSources.inc"
};
const std::vector<std::string> kUnstamped = {
#include "tests/layers/UnstampedIncludes.inc"
};

bool Holds(const std::vector<std::string>& list, const std::string& path) {
  return std::find(list.begin(), list.end(), path) != list.end();
}

// The project's files that `source` includes by their paths from the root ("...").
std::vector<std::string> ProjectIncludes(const std::filesystem::path& root,
                                         const std::string& source) {
  std::vector<std::string> found;
  std::ifstream in(root / source);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("#include \"", 0) != 0) {
      continue;
    }
    const std::string path = line.substr(10, line.find('"', 10) - 10);
    if (std::filesystem::exists(root / path)) {
      found.push_back(path);
    }
  }
  return found;
}

TEST(BehaviourStamp, TheGameAndWhatPlaysARecordingIntoItAreStamped) {
  for (const char* source :
       {"app/MainRoutine.cpp", "app/StateDump.cpp", "sim/SimulationStep.cpp",
        "render/RenderView.cpp", "platform/Pc.cpp", "platform/input/InputAdapter.cpp",
        "platform/headless/HeadlessBackend.cpp", "platform/headless/ScriptRunner.cpp",
        "platform/headless/Checks.cpp"}) {
    EXPECT_TRUE(Holds(kStamped, source)) << source;
  }
  for (const char* source :
       {"platform/headless/Script.cpp", "platform/headless/ScriptWrites.cpp",
        "platform/headless/ScriptFile.cpp", "platform/sdl/SdlBackend.cpp",
        "app/laps/LapBoard.cpp", "app/config/ConfigFile.cpp", "app/main/Main.cpp"}) {
    EXPECT_FALSE(Holds(kStamped, source)) << source;
  }
}

TEST(BehaviourStamp, WhatAStampedSourceIncludesIsStampedOrNamedAsDecidingNothing) {
  const std::filesystem::path root = RINGROAD_SOURCE_DIR;
  ASSERT_GT(kStamped.size(), 100u);
  for (const std::string& source : kStamped) {
    ASSERT_TRUE(std::filesystem::exists(root / source)) << source;
    for (const std::string& included : ProjectIncludes(root, source)) {
      EXPECT_TRUE(Holds(kStamped, included) || Holds(kUnstamped, included))
          << source << " includes " << included << ", which the stamp leaves out";
    }
    // A stamped header's definitions are stamped with it.
    if (source.ends_with(".h")) {
      const std::string definitions = source.substr(0, source.size() - 2) + ".cpp";
      EXPECT_TRUE(!std::filesystem::exists(root / definitions) || Holds(kStamped, definitions))
          << definitions;
    }
  }
  for (const std::string& left : kUnstamped) {
    EXPECT_FALSE(Holds(kStamped, left)) << left;
  }
}

}  // namespace
