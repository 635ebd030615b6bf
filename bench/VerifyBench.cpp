// `ringroad --verify` of a whole nine-lap race: the autopilot's race on circuit 1 at full speed,
// recorded headless once, then verified by the real program again and again, start-up and all.
#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path kFolder = std::filesystem::temp_directory_path();

// The race's script: the introduction skipped, the options screen's start box clicked, the
// title skipped, the autopilot on from the lights, Esc once the player is home.
constexpr const char* kRace =
    "at 0 options 1 1 keyboard 1\n"
    "at 500 key space down\nat 600 key space up\n"
    "at 5000 mouse 280 100 left\nat 5200 mouse 280 100 none\n"
    "at 7000 key space down\nat 7100 key space up\n"
    "at 9000 autopilot on\n"
    "at 292000 key esc down\nat 292100 key esc up\n"
    "at 295000 close\n";

int Run(const std::string& command) {
  const int status = std::system((command + " > /dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void VerifyNineLapRace(benchmark::State& bench) {
  const std::string script = (kFolder / "ringroad-verify-bench.txt").string();
  const std::string recording = (kFolder / "ringroad-verify-bench.recording").string();
  std::ofstream(script) << kRace;
  const std::string game = RINGROAD_GAME_BINARY;
  const std::string data = std::string(" --data ") + RINGROAD_BUILT_DATA;
  if (Run(game + " --headless --script " + script + data + " --record " + recording) != 0) {
    bench.SkipWithError("the race could not be recorded");
    return;
  }
  for (auto _ : bench) {
    if (Run(game + " --verify " + recording + data) != 0) {
      bench.SkipWithError("the recording did not verify");
      return;
    }
  }
  std::filesystem::remove(script);
  std::filesystem::remove(recording);
}
BENCHMARK(VerifyNineLapRace)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
