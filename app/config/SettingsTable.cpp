// The settings file's table: its sections and settings, in the order they are printed.
#include "app/config/SettingsTable.h"

#include "platform/system/System.h"

namespace app::config {

namespace {

namespace sdl = platform::sdl;

constexpr std::int64_t kLargestScale = 16;
// What the printer shows, commented out, for a window scale the window chooses itself.
constexpr int kShownScale = 2;

int Whole(const SettingValue& value) {
  return static_cast<int>(std::get<std::int64_t>(value));
}

std::uint8_t Small(const SettingValue& value) {
  return static_cast<std::uint8_t>(std::get<std::int64_t>(value));
}

constexpr std::array<SectionEntry, 5> kSections = {{
    {"window", "The window; a size or full screen left out opens as the window last closed."},
    {"sound", "The engine note."},
    {kKeysSection, ""},
    {kPadSection, ""},
    {"options", "What the options screen has chosen each time it opens."},
}};

constexpr std::array<SettingEntry, 10> kSettings = {{
    {.Section = "",
     .Name = "data",
     .Kind = SettingKind::Path,
     .Doc = "The data file; left out, Data.Dat is looked for in the current folder, then beside "
            "the game. A relative path starts from this file's folder.",
     .Set =
         [](Settings& s, const SettingValue& v) {
           s.Data = platform::system::PathFromUtf8(std::get<std::string>(v));
         },
     .Get = [](const Settings& s) -> SettingValue {
       return s.Data.empty() ? std::string("Data.Dat") : s.Data.string();
     },
     .Given = [](const Settings& s) { return !s.Data.empty(); }},
    {.Section = "window",
     .Name = "scale",
     .Kind = SettingKind::Number,
     .Low = 1,
     .High = kLargestScale,
     .Doc = "Size as a multiple of 320x240",
     .Set =
         [](Settings& s, const SettingValue& v) {
           s.Window.WindowScale = Whole(v);
           s.ScaleGiven = true;
         },
     .Get = [](const Settings& s) -> SettingValue {
       return std::int64_t{s.Window.WindowScale > 0 ? s.Window.WindowScale : kShownScale};
     },
     .Given = [](const Settings& s) { return s.ScaleGiven; }},
    {.Section = "window",
     .Name = "fullscreen",
     .Kind = SettingKind::Flag,
     .Doc = "Full screen at start (F11 switches).",
     .Set =
         [](Settings& s, const SettingValue& v) {
           s.Window.Fullscreen = std::get<bool>(v);
           s.FullscreenGiven = true;
         },
     .Get = [](const Settings& s) -> SettingValue { return s.Window.Fullscreen; },
     .Given = [](const Settings& s) { return s.FullscreenGiven; }},
    {.Section = "window",
     .Name = "integer_scale",
     .Kind = SettingKind::Flag,
     .Doc = "Whole multiples of the picture only, with black borders round it.",
     .Set = [](Settings& s, const SettingValue& v) { s.Window.IntegerScale = std::get<bool>(v); },
     .Get = [](const Settings& s) -> SettingValue { return s.Window.IntegerScale; }},
    {.Section = "sound",
     .Name = "volume",
     .Kind = SettingKind::Number,
     .Low = 0,
     .High = 100,
     .Doc = "Its volume",
     .Set = [](Settings& s, const SettingValue& v) { s.Window.Volume = Whole(v); },
     .Get = [](const Settings& s) -> SettingValue { return std::int64_t{s.Window.Volume}; }},
    {.Section = "sound",
     .Name = "enabled",
     .Kind = SettingKind::Flag,
     .Doc = "Whether there is an engine note at all.",
     .Set = [](Settings& s, const SettingValue& v) { s.Window.Sound = std::get<bool>(v); },
     .Get = [](const Settings& s) -> SettingValue { return s.Window.Sound; }},
    {.Section = "options",
     .Name = "circuit",
     .Kind = SettingKind::Number,
     .Low = 1,
     .High = 6,
     .Doc = "The circuit",
     .Set = [](Settings& s, const SettingValue& v) { s.Options.Circuit = Small(v); },
     .Get = [](const Settings& s) -> SettingValue { return std::int64_t{s.Options.Circuit}; }},
    {.Section = "options",
     .Name = "level",
     .Kind = SettingKind::Number,
     .Low = 1,
     .High = 3,
     .Doc = "The opponents' level",
     .Set = [](Settings& s, const SettingValue& v) { s.Options.OpponentLevel = Small(v); },
     .Get = [](const Settings& s) -> SettingValue {
       return std::int64_t{s.Options.OpponentLevel};
     }},
    {.Section = "options",
     .Name = "control",
     .Kind = SettingKind::Choice,
     .Choices = {"keyboard", "joystick"},
     .Doc = "\"keyboard\" or \"joystick\".",
     .Set =
         [](Settings& s, const SettingValue& v) {
           s.Options.Keyboard = std::get<std::string>(v) == "keyboard";
         },
     .Get = [](const Settings& s) -> SettingValue {
       return std::string(s.Options.Keyboard ? "keyboard" : "joystick");
     }},
    {.Section = "options",
     .Name = "pacing",
     .Kind = SettingKind::Number,
     .Low = 0,
     .High = 1,
     .Doc = "The pacing (1: the race at full speed)",
     .Set = [](Settings& s, const SettingValue& v) { s.Options.Pacing = Small(v); },
     .Get = [](const Settings& s) -> SettingValue { return std::int64_t{s.Options.Pacing}; }},
}};

constexpr std::array<PadSettingEntry, 6> kPadSettings = {{
    {"stick_x", PadSettingKind::Axis, &sdl::PadControls::StickX, ""},
    {"stick_y", PadSettingKind::Axis, &sdl::PadControls::StickY, ""},
    {"button_1", PadSettingKind::Button, &sdl::PadControls::Button1, "shifts up"},
    {"button_2", PadSettingKind::Button, &sdl::PadControls::Button2, "shifts down"},
    {"pause", PadSettingKind::Button, &sdl::PadControls::Pause, ""},
    {"screenshot", PadSettingKind::Button, &sdl::PadControls::Screenshot, ""},
}};

void Append(std::string& names, std::string_view name, std::string_view before = "",
            std::string_view after = "") {
  if (!names.empty()) {
    names += ", ";
  }
  names.append(before).append(name).append(after);
}

}  // namespace

std::span<const SectionEntry> SettingSections() {
  return kSections;
}

std::span<const SettingEntry> SettingEntries() {
  return kSettings;
}

std::span<const PadSettingEntry> PadSettingEntries() {
  return kPadSettings;
}

std::string KnownNames(std::string_view section) {
  std::string names;
  if (section == kPadSection) {
    for (const PadSettingEntry& entry : kPadSettings) {
      Append(names, entry.Name);
    }
    return names;
  }
  for (const SettingEntry& entry : kSettings) {
    if (entry.Section == section) {
      Append(names, entry.Name);
    }
  }
  if (section.empty()) {
    for (const SectionEntry& entry : kSections) {
      Append(names, entry.Name, "[", "]");
    }
  }
  return names;
}

std::vector<std::string> EverySettingName() {
  std::vector<std::string> names;
  for (const SettingEntry& entry : kSettings) {
    names.push_back(entry.Section.empty()
                        ? std::string(entry.Name)
                        : std::string(entry.Section) + "." + std::string(entry.Name));
  }
  for (std::size_t i = 0; i < sdl::kControlActionCount; ++i) {
    names.push_back(std::string(kKeysSection) + "." +
                    std::string(sdl::ActionName(static_cast<sdl::ControlAction>(i))));
  }
  for (const PadSettingEntry& entry : kPadSettings) {
    names.push_back(std::string(kPadSection) + "." + std::string(entry.Name));
  }
  return names;
}

}  // namespace app::config
