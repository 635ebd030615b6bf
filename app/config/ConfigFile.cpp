// Reading the settings file with toml++.
#include "app/config/ConfigFile.h"

#include <toml++/toml.h>

#include <array>
#include <fstream>
#include <sstream>

#include "app/config/OneLine.h"
#include "platform/system/System.h"

namespace app::config {

namespace {

namespace sdl = platform::sdl;

constexpr int kLargestScale = 16;

class Reader {
 public:
  Reader(const std::string& sourceName, Settings& settings)
      : sourceName_(sourceName), settings_(settings) {}

  void Read(const toml::table& root) {
    for (auto&& [key, node] : root) {
      const std::string name(key.str());
      if (name == "window") {
        ReadWindow(Section(node, name));
      } else if (name == "sound") {
        ReadSound(Section(node, name));
      } else if (name == "keys") {
        ReadKeys(Section(node, name));
      } else if (name == "pad") {
        ReadPad(Section(node, name));
      } else if (name == "options") {
        ReadOptions(Section(node, name));
      } else if (name == "data") {
        settings_.Data = platform::system::PathFromUtf8(String(node, name));
      } else {
        Fail(key.source(), "unknown setting '" + name +
                               "' (known: data, [window], [sound], [keys], [pad], [options])");
      }
    }
  }

  [[noreturn]] void Fail(const toml::source_region& where, const std::string& what) const {
    throw ConfigError(OneLine(sourceName_ + ":" + std::to_string(where.begin.line) + ": " + what));
  }

 private:
  const toml::table& Section(const toml::node& node, const std::string& name) const {
    if (!node.is_table()) {
      Fail(node.source(), "'" + name + "' must be a section, [" + name + "]");
    }
    return *node.as_table();
  }

  std::int64_t Integer(const toml::node& node, const std::string& name, std::int64_t low,
                       std::int64_t high) const {
    const std::optional<std::int64_t> value = node.value_exact<std::int64_t>();
    if (!value || *value < low || *value > high) {
      Fail(node.source(), name + " must be a whole number from " + std::to_string(low) + " to " +
                              std::to_string(high));
    }
    return *value;
  }

  bool Boolean(const toml::node& node, const std::string& name) const {
    const std::optional<bool> value = node.value_exact<bool>();
    if (!value) {
      Fail(node.source(), name + " must be true or false");
    }
    return *value;
  }

  std::string String(const toml::node& node, const std::string& name) const {
    const std::optional<std::string> value = node.value_exact<std::string>();
    if (!value) {
      Fail(node.source(), name + " must be a string in quotes");
    }
    return *value;
  }

  [[noreturn]] void Unknown(const toml::key& key, const std::string& section,
                            const std::string& known) const {
    Fail(key.source(), "unknown setting '" + std::string(key.str()) + "' in [" + section +
                           "] (known: " + known + ")");
  }

  void ReadWindow(const toml::table& table) {
    for (auto&& [key, node] : table) {
      const std::string name = "window." + std::string(key.str());
      if (key == "scale") {
        settings_.Window.WindowScale = static_cast<int>(Integer(node, name, 1, kLargestScale));
        settings_.ScaleGiven = true;
      } else if (key == "fullscreen") {
        settings_.Window.Fullscreen = Boolean(node, name);
        settings_.FullscreenGiven = true;
      } else if (key == "integer_scale") {
        settings_.Window.IntegerScale = Boolean(node, name);
      } else {
        Unknown(key, "window", "scale, fullscreen, integer_scale");
      }
    }
  }

  void ReadSound(const toml::table& table) {
    for (auto&& [key, node] : table) {
      const std::string name = "sound." + std::string(key.str());
      if (key == "volume") {
        settings_.Window.Volume = static_cast<int>(Integer(node, name, 0, 100));
      } else if (key == "enabled") {
        settings_.Window.Sound = Boolean(node, name);
      } else {
        Unknown(key, "sound", "volume, enabled");
      }
    }
  }

  void ReadKeys(const toml::table& table) {
    sdl::Controls& controls = settings_.Window.Keys;
    std::array<bool, sdl::kControlActionCount> given{};
    // Keys given to the game's and the back end's actions, and to the pointer's, which stand
    // apart: a key may do one of each.
    std::vector<sdl::PhysicalKey> taken;
    std::vector<sdl::PhysicalKey> takenForPointer;
    for (auto&& [key, node] : table) {
      const std::string actionName(key.str());
      const std::optional<sdl::ControlAction> action = sdl::ActionByName(actionName);
      if (!action) {
        Fail(key.source(), "unknown action '" + actionName +
                               "' in [keys] (see ringroad --print-config for the actions)");
      }
      const toml::array* list = node.as_array();
      if (list == nullptr) {
        Fail(node.source(), "keys." + actionName + " must be a list of key names, like [\"Up\"]");
      }
      std::vector<sdl::PhysicalKey> keys;
      for (const toml::node& element : *list) {
        const std::string keyName = String(element, "each key of keys." + actionName);
        const std::optional<sdl::PhysicalKey> physical = sdl::PhysicalKeyByName(keyName);
        if (!physical) {
          Fail(element.source(), "unknown key '" + keyName + "' for " + actionName +
                                     " (keys are named as SDL names them: \"Up\", \"Keypad 8\", "
                                     "\"W\", \"Left Shift\", \"F12\")");
        }
        keys.push_back(*physical);
        (sdl::ActionPointerKey(*action) ? takenForPointer : taken).push_back(*physical);
      }
      const auto index = static_cast<std::size_t>(*action);
      controls.Keys[index] = std::move(keys);
      given[index] = true;
    }
    // A key the file gives to an action no longer does what it did by default, among the
    // pointer's actions or among the others.
    for (std::size_t i = 0; i < controls.Keys.size(); ++i) {
      if (given[i]) {
        continue;
      }
      const std::vector<sdl::PhysicalKey>& group =
          sdl::ActionPointerKey(static_cast<sdl::ControlAction>(i)) ? takenForPointer : taken;
      std::erase_if(controls.Keys[i], [&group](sdl::PhysicalKey physical) {
        return std::find(group.begin(), group.end(), physical) != group.end();
      });
    }
  }

  sdl::PadAxis Axis(const toml::node& node, const std::string& name) const {
    const std::string value = String(node, name);
    const std::optional<sdl::PadAxis> axis = sdl::PadAxisByName(value);
    if (!axis) {
      Fail(node.source(), "unknown pad axis '" + value + "' for " + name +
                              " (leftx, lefty, rightx, righty, lefttrigger, righttrigger)");
    }
    return *axis;
  }

  sdl::PadButton Button(const toml::node& node, const std::string& name) const {
    const std::string value = String(node, name);
    const std::optional<sdl::PadButton> button = sdl::PadButtonByName(value);
    if (!button) {
      Fail(node.source(), "unknown pad button '" + value + "' for " + name +
                              " (a, b, x, y, back, start, leftshoulder, rightshoulder, dpup, ..., "
                              "none)");
    }
    return *button;
  }

  void ReadPad(const toml::table& table) {
    sdl::PadControls& pad = settings_.Window.Keys.Pad;
    for (auto&& [key, node] : table) {
      const std::string name = "pad." + std::string(key.str());
      if (key == "stick_x") {
        pad.StickX = Axis(node, name);
      } else if (key == "stick_y") {
        pad.StickY = Axis(node, name);
      } else if (key == "button_1") {
        pad.Button1 = Button(node, name);
      } else if (key == "button_2") {
        pad.Button2 = Button(node, name);
      } else if (key == "pause") {
        pad.Pause = Button(node, name);
      } else if (key == "screenshot") {
        pad.Screenshot = Button(node, name);
      } else {
        Unknown(key, "pad", "stick_x, stick_y, button_1, button_2, pause, screenshot");
      }
    }
  }

  void ReadOptions(const toml::table& table) {
    frontend::OptionsChoices& options = settings_.Options;
    for (auto&& [key, node] : table) {
      const std::string name = "options." + std::string(key.str());
      if (key == "circuit") {
        options.Circuit = static_cast<std::uint8_t>(Integer(node, name, 1, 6));
      } else if (key == "level") {
        options.OpponentLevel = static_cast<std::uint8_t>(Integer(node, name, 1, 3));
      } else if (key == "control") {
        const std::string control = String(node, name);
        if (control != "keyboard" && control != "joystick") {
          Fail(node.source(),
               name + " must be \"keyboard\" or \"joystick\", not '" + control + "'");
        }
        options.Keyboard = control == "keyboard";
      } else if (key == "pacing") {
        options.Pacing = static_cast<std::uint8_t>(Integer(node, name, 0, 1));
      } else {
        Unknown(key, "options", "circuit, level, control, pacing");
      }
    }
  }

  const std::string& sourceName_;
  Settings& settings_;
};

}  // namespace

void ReadConfigText(std::string_view text, const std::string& sourceName, Settings& settings) {
  toml::table root;
  try {
    root = toml::parse(text, sourceName);
  } catch (const toml::parse_error& error) {
    throw ConfigError(OneLine(sourceName + ":" + std::to_string(error.source().begin.line) + ": " +
                              std::string(error.description())));
  }
  // Nothing is taken over unless the whole file is good.
  Settings read = settings;
  Reader(sourceName, read).Read(root);
  settings = std::move(read);
}

void ReadConfigFile(const std::filesystem::path& file, bool mayBeMissing, Settings& settings) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::error_code error;
    if (mayBeMissing && !std::filesystem::exists(file, error)) {
      return;
    }
    throw ConfigError(file.string() + ": cannot read the settings file");
  }
  std::ostringstream text;
  text << in.rdbuf();
  const std::filesystem::path dataBefore = settings.Data;
  ReadConfigText(text.str(), file.string(), settings);
  // The data file named in a settings file is found from the settings file's folder.
  if (settings.Data != dataBefore && settings.Data.is_relative()) {
    settings.Data = file.parent_path() / settings.Data;
  }
}

}  // namespace app::config
