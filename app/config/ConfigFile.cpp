// Reading the settings file with toml++.
#include "app/config/ConfigFile.h"

#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "app/config/OneLine.h"
#include "app/config/SettingsTable.h"
#include "platform/RegularFile.h"

namespace app::config {

namespace {

namespace sdl = platform::sdl;

class Reader {
 public:
  Reader(const std::string& sourceName, Settings& settings)
      : sourceName_(sourceName), settings_(settings) {}

  void Read(const toml::table& root) {
    for (auto&& [key, node] : root) {
      const std::string name(key.str());
      if (name == kKeysSection) {
        ReadKeys(Section(node, name));
      } else if (name == kPadSection) {
        ReadPad(Section(node, name));
      } else if (IsSection(name)) {
        ReadSection(Section(node, name), name);
      } else if (const SettingEntry* entry = Find("", name)) {
        ReadSetting(*entry, node, name);
      } else {
        Fail(key.source(), "unknown setting '" + name + "' (known: " + KnownNames("") + ")");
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
    // value_exact takes integers only: 2.0 or "2" yields nothing and is refused instead of being
    // converted. Both limits are included, and callers choose them to fit the type they cast to.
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

  static bool IsSection(std::string_view name) {
    const std::span<const SectionEntry> sections = SettingSections();
    return std::any_of(sections.begin(), sections.end(),
                       [name](const SectionEntry& section) { return section.Name == name; });
  }

  static const SettingEntry* Find(std::string_view section, std::string_view name) {
    for (const SettingEntry& entry : SettingEntries()) {
      if (entry.Section == section && entry.Name == name) {
        return &entry;
      }
    }
    return nullptr;
  }

  void ReadSection(const toml::table& table, const std::string& section) {
    for (auto&& [key, node] : table) {
      const SettingEntry* entry = Find(section, key.str());
      if (entry == nullptr) {
        Unknown(key, section, KnownNames(section));
      }
      ReadSetting(*entry, node, section + "." + std::string(key.str()));
    }
  }

  // `name` as the errors call it: "data", "window.scale".
  void ReadSetting(const SettingEntry& entry, const toml::node& node, const std::string& name) {
    switch (entry.Kind) {
      case SettingKind::Flag:
        entry.Set(settings_, Boolean(node, name));
        return;
      case SettingKind::Number:
        entry.Set(settings_, Integer(node, name, entry.Low, entry.High));
        return;
      case SettingKind::Choice:
        entry.Set(settings_, Choice(entry, node, name));
        return;
      case SettingKind::Path:
        entry.Set(settings_, String(node, name));
        return;
    }
  }

  std::string Choice(const SettingEntry& entry, const toml::node& node,
                     const std::string& name) const {
    std::string value = String(node, name);
    const auto& [first, second] = entry.Choices;
    if (value != first && value != second) {
      Fail(node.source(), name + " must be \"" + std::string(first) + "\" or \"" +
                              std::string(second) + "\", not '" + value + "'");
    }
    return value;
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
      const std::string name = std::string(kPadSection) + "." + std::string(key.str());
      const std::span<const PadSettingEntry> entries = PadSettingEntries();
      const auto entry = std::find_if(
          entries.begin(), entries.end(),
          [&key](const PadSettingEntry& candidate) { return candidate.Name == key.str(); });
      if (entry == entries.end()) {
        Unknown(key, std::string(kPadSection), KnownNames(kPadSection));
      }
      pad.*entry->Member =
          entry->Kind == PadSettingKind::Axis ? Axis(node, name) : Button(node, name);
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
  std::string text;
  try {
    text = platform::ReadRegularFile(file, platform::kSettingsFileCap);
  } catch (const platform::FileReadError& error) {
    if (mayBeMissing && error.Missing) {
      return;
    }
    throw ConfigError(std::string(error.what()) + " (the settings file)");
  }
  const std::filesystem::path dataBefore = settings.Data;
  ReadConfigText(text, file.string(), settings);
  // The data file named in a settings file is found from the settings file's folder.
  if (settings.Data != dataBefore && settings.Data.is_relative()) {
    settings.Data = file.parent_path() / settings.Data;
  }
}

}  // namespace app::config
