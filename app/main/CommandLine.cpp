// Reading the game's command line with CLI11.
#include "app/main/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>

#include "app/main/Version.h"
#include "platform/headless/Script.h"
#include "platform/system/System.h"

namespace app {

std::optional<int> ReadCommandLine(std::vector<std::string> arguments, CommandLine& options) {
  CLI::App cli{"Ringroad: ten rivals, nine laps, six circuits.", "ringroad"};
  cli.footer("Settings: " + platform::system::DescribeConfigFile("config.toml") +
             ".\nThe window's last shape: " + platform::system::DescribeStateFile("window.toml") +
             ".\nScreenshots (F12): " + platform::system::DescribePicturesFolder() + ".");
  cli.set_version_flag("--version", "ringroad " + std::string(kVersion));
  cli.add_flag("--fullscreen", options.Window.Fullscreen, "Start full screen (Alt+Enter, F11)");
  cli.add_option("--window-scale", options.Window.WindowScale,
                 "Window size as a multiple of 320x240 (default: the largest that fits, up to 4)")
      ->check(CLI::Range(1, 16));
  cli.add_flag("--integer-scale", options.Window.IntegerScale, "Scale by whole factors only");
  cli.add_option("--volume", options.Window.Volume, "Engine note volume, 0..100 (default 50)")
      ->check(CLI::Range(0, 100));
  cli.add_flag("--no-sound", options.NoSound, "No engine note");
  cli.add_flag("--headless", options.Headless, "Run without a window, on a virtual clock");
  cli.add_option("--script", options.ScriptPath, "Script of timed inputs for --headless");
  cli.add_option("--data", options.DataPath,
                 "The Data.Dat to play (default: found here, beside the game or installed)");
  cli.add_option("--max-ms", options.MaxMs, "Headless: stop with exit code 3 past this time")
      ->check(CLI::Range(std::int64_t{1}, platform::headless::kLatestScriptMs));
  cli.add_option("--config", options.ConfigPath, "Settings file, instead of the one named below");
  cli.add_flag("--print-config", options.PrintConfig,
               "Print the settings in effect as a settings file and stop");
  cli.add_option("--record", options.RecordPath,
                 "Record every input and a check each second into FILE, to play again (in the "
                 "window, or of a headless script)");
  cli.add_option("--replay", options.ReplayPath, "Play a recording back in the window");
  cli.add_option("--verify", options.VerifyPath,
                 "Replay a recording headless, check it and print its races' times");
  cli.add_flag("--records", options.PrintRecords,
               "Print the personal records and the recordings that prove them");
  try {
    // CLI11 takes the arguments last first, without the program's name.
    if (!arguments.empty()) {
      arguments.erase(arguments.begin());
    }
    std::reverse(arguments.begin(), arguments.end());
    cli.parse(arguments);
    if (options.Headless && options.ScriptPath.empty()) {
      throw CLI::ValidationError("--headless needs --script FILE");
    }
    if (options.Headless && !options.ReplayPath.empty()) {
      throw CLI::ValidationError(
          "--replay is for the window; --headless --script FILE replays headless");
    }
    if (!options.RecordPath.empty() && !options.ReplayPath.empty()) {
      throw CLI::ValidationError("--record and --replay cannot go together");
    }
    if (!options.VerifyPath.empty() &&
        (options.Headless || !options.RecordPath.empty() || !options.ReplayPath.empty())) {
      throw CLI::ValidationError("--verify FILE goes alone (with --data FILE at most)");
    }
    options.FullscreenGiven = cli.count("--fullscreen") != 0;
    options.ScaleGiven = cli.count("--window-scale") != 0;
    options.IntegerScaleGiven = cli.count("--integer-scale") != 0;
    options.VolumeGiven = cli.count("--volume") != 0;
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return 0;
  } catch (const CLI::CallForVersion&) {
    std::cout << cli.version() << '\n';
    return 0;
  } catch (const CLI::ParseError& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return kUsageError;
  }
  return std::nullopt;
}

}  // namespace app
