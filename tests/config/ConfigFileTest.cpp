// The settings file: defaults, partial files, every kind of error named by file and line, the
// printed settings reading back the same, and the command line over the file.
#include "app/config/ConfigFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app::config {
namespace {

namespace sdl = platform::sdl;

// Checks the settings reader at two levels: ReadConfigText and PrintConfig are called directly on
// text, while the ConfigCommandLine fixture starts the game binary through a shell and examines
// what it prints. Whole Settings objects are compared through their printed form. The fixture's
// tests write their files into a temporary folder first and then call Run, which points the XDG
// variables at that folder.
std::vector<sdl::PhysicalKey> KeysOf(const Settings& settings, const char* action) {
  // `action` must be a name ActionByName knows, because its result is dereferenced directly to
  // index the key table.
  return settings.Window.Keys.Keys[static_cast<std::size_t>(*sdl::ActionByName(action))];
}

std::string Printed(const Settings& settings) {
  std::ostringstream out;
  PrintConfig(out, settings);
  return out.str();
}

TEST(ConfigFile, AnEmptyFileKeepsEveryDefault) {
  Settings settings;
  ReadConfigText("", "empty.toml", settings);
  EXPECT_EQ(Printed(settings), Printed(Settings{}));
  // Two equal prints would not notice a changed default, so a few defaults are also pinned by
  // value.
  EXPECT_EQ(settings.Window.Volume, 50);
  EXPECT_EQ(settings.Options, frontend::OptionsChoices{});
  // The outer parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(KeysOf(settings, "throttle"),
            (std::vector{*sdl::PhysicalKeyByName("Up"), *sdl::PhysicalKeyByName("Keypad 8")}));
  EXPECT_EQ(KeysOf(settings, "screenshot"), std::vector{*sdl::PhysicalKeyByName("F12")});
}

TEST(ConfigFile, APartialFileSetsWhatItNamesAndKeepsTheRest) {
  Settings settings;
  ReadConfigText(R"(
data = "/games/Data.Dat"
[window]
scale = 3
[sound]
volume = 20
[keys]
throttle = ["W", "Up"]
brake = ["S"]
[pad]
button_1 = "x"
pause = "start"
[options]
circuit = 4
control = "joystick"
pacing = 1
)",
                 "partial.toml", settings);
  EXPECT_EQ(settings.Data, "/games/Data.Dat");
  EXPECT_EQ(settings.Window.WindowScale, 3);
  EXPECT_TRUE(settings.ScaleGiven);
  EXPECT_FALSE(settings.FullscreenGiven);
  EXPECT_EQ(settings.Window.Volume, 20);
  EXPECT_TRUE(settings.Window.Sound);
  EXPECT_EQ(KeysOf(settings, "throttle"),
            (std::vector{*sdl::PhysicalKeyByName("W"), *sdl::PhysicalKeyByName("Up")}));
  // W and S now drive: they no longer toggle the car slices and the sound.
  EXPECT_TRUE(KeysOf(settings, "car_slices").empty());
  EXPECT_TRUE(KeysOf(settings, "sound").empty());
  EXPECT_EQ(KeysOf(settings, "mirror"), std::vector{*sdl::PhysicalKeyByName("R")});
  // The pointer's keys stand apart: Up still moves it.
  EXPECT_EQ(KeysOf(settings, "pointer_up"),
            (std::vector{*sdl::PhysicalKeyByName("Up"), *sdl::PhysicalKeyByName("Keypad 8")}));
  EXPECT_EQ(ActionsWithoutKeys(settings.Window.Keys), "car_slices, sound");
  EXPECT_NE(Printed(settings).find("\n# Without a key: car_slices, sound\n"), std::string::npos);
  EXPECT_EQ(settings.Window.Keys.Pad.Button1, *sdl::PadButtonByName("x"));
  EXPECT_EQ(settings.Window.Keys.Pad.Button2, *sdl::PadButtonByName("b"));
  EXPECT_EQ(settings.Window.Keys.Pad.Pause, *sdl::PadButtonByName("start"));
  EXPECT_EQ(settings.Options, (frontend::OptionsChoices{4, 1, false, 1}));
}

TEST(ConfigFile, ThePrintedSettingsReadBackTheSame) {
  Settings settings;
  // The raw string hands the backslash pair over unchanged, so the reader sees an escaped single
  // backslash. The printer has to escape it again for the second read to succeed.
  ReadConfigText(R"(
[window]
fullscreen = true
integer_scale = true
[keys]
left = ["A", "\\", "'"]
[options]
level = 3
)",
                 "given.toml", settings);
  const std::string printed = Printed(settings);
  Settings again;
  ReadConfigText(printed, "printed.toml", again);
  EXPECT_EQ(Printed(again), printed);
  // Equal prints would also result if a setting were lost on both sides, so these values are
  // checked in the second object itself.
  EXPECT_TRUE(again.Window.Fullscreen);
  EXPECT_EQ(KeysOf(again, "left").size(), 3u);
  EXPECT_EQ(again.Options.OpponentLevel, 3);
}

TEST(ConfigFile, ABrokenFileIsNamedByLineAndTakesNothing) {
  struct Case {
    const char* Text;
    const char* Message;
  };
  const std::array<Case, 15> cases = {{
      {"[window]\nscale = \n", "bad.toml:2: "},
      {"[window]\n\nscale = 17\n", "bad.toml:3: window.scale must be a whole number from 1 to 16"},
      {"[window]\nscale = 2.5\n", "bad.toml:2: window.scale must be a whole number"},
      {"[sound]\nvolume = -1\n", "bad.toml:2: sound.volume must be a whole number from 0 to 100"},
      {"[sound]\nenabled = \"yes\"\n", "bad.toml:2: sound.enabled must be true or false"},
      {"[window]\nzoom = 2\n", "bad.toml:2: unknown setting 'zoom' in [window]"},
      {"colour = 1\n", "bad.toml:1: unknown setting 'colour'"},
      {"[keys]\nnitro = [\"N\"]\n", "bad.toml:2: unknown action 'nitro' in [keys]"},
      {"[keys]\nbrake = [\"Down\",\n  \"Nope\"]\n", "bad.toml:3: unknown key 'Nope' for brake"},
      {"[keys]\nbrake = \"Down\"\n", "bad.toml:2: keys.brake must be a list of key names"},
      {"[pad]\nstick_x = \"wheel\"\n", "bad.toml:2: unknown pad axis 'wheel' for pad.stick_x"},
      {"[options]\ncircuit = 7\n",
       "bad.toml:2: options.circuit must be a whole number from 1 to 6"},
      // What the file quotes back stays on the message's one line.
      {"\"a\\nb\" = 1\n", "bad.toml:1: unknown setting 'a\\nb'"},
      {"[options]\ncontrol = \"key\\tboard\\u0007\"\n",
       "bad.toml:2: options.control must be \"keyboard\" or \"joystick\", not 'key\\tboard\\x07'"},
      {"[window]\nfullscreen = f", "bad.toml:2: "},
  }};
  for (const Case& c : cases) {
    Settings settings;
    try {
      // The valid `data` line comes before every fault, so finding Data empty afterwards shows
      // that nothing is stored from a text that fails later. It must come first, as a top-level
      // key cannot follow a table header.
      ReadConfigText(std::string("data = \"kept.dat\"\n\n") + c.Text, "bad.toml", settings);
      ADD_FAILURE() << "accepted: " << c.Text;
    } catch (const ConfigError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
      // The two lines put in front of each case move its line numbers on by two.
      std::string expected = c.Message;
      // For "bad.toml:3: window.scale" `colon` is 9, just past the first colon; stoi stops at the
      // second one and yields 3, and the rebuilt text starts with "bad.toml:5:".
      const auto colon = expected.find(':') + 1;
      const int line = std::stoi(expected.substr(colon)) + 2;
      expected = expected.substr(0, colon) + std::to_string(line) +
                 expected.substr(expected.find(':', colon));
      // Only the start of the message has to match, so a case that ends after the line number
      // leaves the wording of a syntax error open.
      EXPECT_EQ(message.rfind(expected, 0), 0u) << message;
    }
    EXPECT_TRUE(settings.Data.empty()) << c.Text;
  }
  Settings settings;
  // The flag decides whether the file may be absent: false makes a missing file an error, true
  // accepts it.
  EXPECT_THROW(ReadConfigFile("/nonexistent/ringroad.toml", false, settings), ConfigError);
  EXPECT_NO_THROW(ReadConfigFile("/nonexistent/ringroad.toml", true, settings));
}

// The game binary with XDG folders of the test's own.
class ConfigCommandLine : public testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("ringroad-config-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "config" / "ringroad");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // game is started.
    std::ofstream(path) << text;
  }

  // Runs the game with `arguments`; returns its output and sets `exitCode`.
  std::string Run(const std::string& arguments, int& exitCode) {
    // The assignments in front apply to this one command only, and 2>&1 brings error messages into
    // the same output.
    const std::string command = "XDG_CONFIG_HOME=" + (folder_ / "config").string() +
                                " XDG_STATE_HOME=" + (folder_ / "state").string() + " " +
                                RINGROAD_GAME_BINARY + " " + arguments + " 2>&1";
    std::string output;
    // If the pipe cannot be opened, the output is empty and `exitCode` keeps the caller's value,
    // hence the -1 the tests start with.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      std::array<char, 4096> buffer{};
      while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), n);
      }
      const int status = ::pclose(pipe);
      // A command that did not exit normally has no exit status, so -1 stands in for it.
      exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return output;
  }

  std::filesystem::path folder_;
};

TEST_F(ConfigCommandLine, TheCommandLineWinsOverTheFileAndTheFileOverTheWindowMemory) {
  WriteFile(folder_ / "config" / "ringroad" / "config.toml",
            "[sound]\nvolume = 30\nenabled = false\n[options]\npacing = 1\n");
  WriteFile(folder_ / "state" / "ringroad" / "window.toml", "scale = 3\nfullscreen = true\n");
  int exitCode = -1;
  std::string printed = Run("--print-config --volume 80", exitCode);
  EXPECT_EQ(exitCode, 0) << printed;
  // The newlines on both sides make the search match a whole line, so "# volume = 80" would not
  // pass.
  EXPECT_NE(printed.find("\nvolume = 80\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\nenabled = false\n"), std::string::npos);
  EXPECT_NE(printed.find("\npacing = 1\n"), std::string::npos);
  // Values that come only from window.toml are printed behind a #, so reading the print back would
  // not turn them into given settings.
  EXPECT_NE(printed.find("\n# scale = 3\n"), std::string::npos);
  EXPECT_NE(printed.find("\n# fullscreen = true\n"), std::string::npos);

  printed = Run("--print-config --window-scale 5", exitCode);
  // Given on the command line, the scale becomes a live line, although window.toml still holds 3.
  EXPECT_NE(printed.find("\nscale = 5\n"), std::string::npos) << printed;

  WriteFile(folder_ / "other.toml", "[window]\nscale = 2\n");
  printed = Run("--print-config --config " + (folder_ / "other.toml").string(), exitCode);
  EXPECT_NE(printed.find("\nscale = 2\n"), std::string::npos) << printed;
  // A file named by --config takes the place of config.toml instead of adding to it: the volume is
  // the default 50, not 30.
  EXPECT_NE(printed.find("\nvolume = 50\n"), std::string::npos) << printed;
}

TEST_F(ConfigCommandLine, TheStartNamesEveryActionLeftWithoutAKey) {
  WriteFile(folder_ / "config" / "ringroad" / "config.toml",
            "[keys]\nthrottle = [\"W\"]\nbrake = [\"S\"]\npointer_click = [\"Space\"]\n");
  int exitCode = -1;
  // No Data.Dat there: the game stops after its start-up line.
  const std::string output = Run("--data " + (folder_ / "none.dat").string(), exitCode);
  EXPECT_EQ(output.rfind("ringroad: no key for car_slices, sound (", 0), 0u) << output;
  EXPECT_EQ(exitCode, 1);
  // With every action keyed, nothing is said.
  WriteFile(folder_ / "config" / "ringroad" / "config.toml", "");
  EXPECT_EQ(Run("--data " + (folder_ / "none.dat").string(), exitCode).find("no key"),
            std::string::npos);
}

TEST_F(ConfigCommandLine, ABrokenFileStopsTheStartWithExitTwo) {
  WriteFile(folder_ / "config" / "ringroad" / "config.toml", "[keys]\nthrottle = [\"Warp\"]\n");
  int exitCode = -1;
  const std::string output = Run("--print-config", exitCode);
  EXPECT_EQ(exitCode, 2);
  // Comparing the whole output also proves that no settings were printed besides the message.
  EXPECT_EQ(output, "ringroad: " + (folder_ / "config" / "ringroad" / "config.toml").string() +
                        ":2: unknown key 'Warp' for throttle (keys are named as SDL names them: "
                        "\"Up\", \"Keypad 8\", \"W\", \"Left Shift\", \"F12\")\n");
}

}  // namespace
}  // namespace app::config
