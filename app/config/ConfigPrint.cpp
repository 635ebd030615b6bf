// Printing the settings as a commented settings file.
#include <toml++/toml.h>

#include <ostream>
#include <sstream>

#include "app/config/ConfigFile.h"
#include "platform/system/System.h"

namespace app::config {

namespace {

namespace sdl = platform::sdl;

std::string Quoted(const std::string& text) {
  std::ostringstream out;
  out << toml::value<std::string>(text);
  return out.str();
}

const char* Flag(bool on) {
  return on ? "true" : "false";
}

void PrintKeys(std::ostream& out, const sdl::Controls& controls) {
  out << "[keys]\n"
         "# Each action's keys, by SDL's names for their positions (the legends of a US\n"
         "# keyboard), so that every layout uses the same places. A key named here stops doing\n"
         "# what it did by default. Alt+Enter always switches full screen too. The pointer_\n"
         "# actions work the options screen without a mouse; their keys stand apart from the\n"
         "# others', so a key may steer and move the pointer.\n";
  if (const std::string missing = ActionsWithoutKeys(controls); !missing.empty()) {
    out << "# Without a key: " << missing << '\n';
  }
  for (std::size_t i = 0; i < controls.Keys.size(); ++i) {
    out << sdl::ActionName(static_cast<sdl::ControlAction>(i)) << " = [";
    for (std::size_t k = 0; k < controls.Keys[i].size(); ++k) {
      out << (k == 0 ? "" : ", ") << Quoted(sdl::PhysicalKeyName(controls.Keys[i][k]));
    }
    out << "]\n";
  }
}

void PrintPad(std::ostream& out, const sdl::PadControls& pad) {
  out << "[pad]\n"
         "# The game controller that plays the joystick: the axes of its stick and its two\n"
         "# buttons, and buttons for pause and screenshot. Axes: leftx, lefty, rightx, righty;\n"
         "# buttons: a, b, x, y, back, start, leftshoulder, rightshoulder, leftstick, rightstick,\n"
         "# dpup, dpdown, dpleft, dpright, or none.\n"
      << "stick_x = " << Quoted(sdl::PadAxisName(pad.StickX)) << '\n'
      << "stick_y = " << Quoted(sdl::PadAxisName(pad.StickY)) << '\n'
      << "button_1 = " << Quoted(sdl::PadButtonName(pad.Button1)) << "  # shifts up\n"
      << "button_2 = " << Quoted(sdl::PadButtonName(pad.Button2)) << "  # shifts down\n"
      << "pause = " << Quoted(sdl::PadButtonName(pad.Pause)) << '\n'
      << "screenshot = " << Quoted(sdl::PadButtonName(pad.Screenshot)) << '\n';
}

}  // namespace

std::string ActionsWithoutKeys(const sdl::Controls& controls) {
  std::string names;
  for (std::size_t i = 0; i < controls.Keys.size(); ++i) {
    if (controls.Keys[i].empty()) {
      names += (names.empty() ? "" : ", ") +
               std::string(sdl::ActionName(static_cast<sdl::ControlAction>(i)));
    }
  }
  return names;
}

void PrintConfig(std::ostream& out, const Settings& settings) {
  const sdl::SdlOptions& window = settings.Window;
  out << "# Ringroad's settings: " << platform::system::DescribeConfigFile("config.toml") << ",\n"
      << "# or another file with --config FILE. Every setting may be left out and keeps its\n"
         "# default; options on the command line win over this file.\n\n"
         "# The data file; left out, Data.Dat is looked for in the current folder, then beside\n"
         "# the game. A relative path starts from this file's folder.\n";
  if (settings.Data.empty()) {
    out << "# data = \"Data.Dat\"\n\n";
  } else {
    out << "data = " << Quoted(settings.Data.string()) << "\n\n";
  }

  out << "[window]\n"
         "# Size as a multiple of 320x240, 1 to 16, and full screen at start (F11 switches);\n"
         "# left out, the window opens as it last closed.\n";
  const int scale = window.WindowScale > 0 ? window.WindowScale : 2;
  out << (settings.ScaleGiven ? "" : "# ") << "scale = " << scale << '\n'
      << (settings.FullscreenGiven ? "" : "# ") << "fullscreen = " << Flag(window.Fullscreen)
      << '\n'
      << "# Whole multiples of the picture only, with black borders round it.\n"
      << "integer_scale = " << Flag(window.IntegerScale) << "\n\n";

  out << "[sound]\n"
         "# The engine note: its volume, 0 to 100, and whether there is any.\n"
      << "volume = " << window.Volume << '\n'
      << "enabled = " << Flag(window.Sound) << "\n\n";

  PrintKeys(out, window.Keys);
  out << '\n';
  PrintPad(out, window.Keys.Pad);
  out << '\n';

  const frontend::OptionsChoices& options = settings.Options;
  out << "[options]\n"
         "# What the options screen has chosen each time it opens: the circuit, 1 to 6; the\n"
         "# opponents' level, 1 to 3; \"keyboard\" or \"joystick\"; and the pacing, 0 or 1\n"
         "# (1: the race at full speed).\n"
      << "circuit = " << int{options.Circuit} << '\n'
      << "level = " << int{options.OpponentLevel} << '\n'
      << "control = " << (options.Keyboard ? "\"keyboard\"" : "\"joystick\"") << '\n'
      << "pacing = " << int{options.Pacing} << '\n';
}

}  // namespace app::config
