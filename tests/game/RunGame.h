// Runs the real game binary (headless on a script, or any command line) and collects what it
// printed and its exit code.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gametest {

struct GameRun {
  int ExitCode = -1;
  std::string Output;  // standard output and standard error together
};

// A file in the running test's own temporary folder, which goes when the test passes.
inline std::filesystem::path TempPath(const std::string& name) {
  return std::filesystem::temp_directory_path() / name;
}

// A script line: `action` at `ms`.
inline std::string At(int ms, const std::string& action) {
  return "at " + std::to_string(ms) + " " + action + "\n";
}

// The script lines of `key` pressed at `ms` and held for `holdMs`.
inline std::string Press(int ms, const std::string& key, int holdMs = 100) {
  return At(ms, "key " + key + " down") + At(ms + holdMs, "key " + key + " up");
}

// Runs a shell command line and collects its standard output and error and its exit code.
inline GameRun RunCommand(const std::string& command) {
  GameRun run;
  if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
      run.Output.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return run;
}

// Writes `script` to a file and runs `ringroad --headless --script FILE` with `extraArguments`;
// its shots and dumps may go into the test's own folder (TempPath).
inline GameRun RunGame(const std::string& script, const std::string& extraArguments = "") {
  static int counter = 0;
  const auto scriptPath = TempPath("script-" + std::to_string(counter++) + ".txt");
  std::ofstream(scriptPath) << script;
  const GameRun run = RunCommand(std::string(RINGROAD_GAME_BINARY) + " --headless --script " +
                                 scriptPath.string() + " --out " + TempPath("").string() + " " +
                                 extraArguments);
  std::filesystem::remove(scriptPath);
  return run;
}

// The --data argument naming the Data.Dat the build compiled.
inline std::string DataArgument() {
  return std::string("--data ") + RINGROAD_BUILT_DATA;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty())
    lines.push_back(line);
  return lines;
}

}  // namespace gametest
