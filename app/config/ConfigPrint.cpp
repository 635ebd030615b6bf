// Printing the settings as a commented settings file.
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "app/config/ConfigFile.h"
#include "app/config/SettingsTable.h"
#include "platform/system/System.h"

namespace app::config {

namespace {

namespace sdl = platform::sdl;

// `text` as a TOML basic string on one line, every control character escaped, so that it reads
// back as exactly `text`. (A multi-line string would lose a first line break: TOML drops it.)
std::string Quoted(const std::string& text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\r':
        quoted += "\\r";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          quoted += std::string("\\u00") + kDigits[byte >> 4] + kDigits[byte & 15];
        } else {
          quoted += c;
        }
    }
  }
  return quoted + '"';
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
         "# dpup, dpdown, dpleft, dpright, or none.\n";
  for (const PadSettingEntry& entry : PadSettingEntries()) {
    const int value = pad.*entry.Member;
    out << entry.Name << " = "
        << Quoted(entry.Kind == PadSettingKind::Axis ? sdl::PadAxisName(value)
                                                     : sdl::PadButtonName(value));
    if (!entry.Doc.empty()) {
      out << "  # " << entry.Doc;
    }
    out << '\n';
  }
}

// `text` as comment lines of at most kCommentWidth characters, broken between words.
void PrintComment(std::ostream& out, std::string_view text) {
  constexpr std::size_t kCommentWidth = 88;
  out << '#';
  std::size_t width = 1;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    if (width > 1 && width + 1 + word.size() > kCommentWidth) {
      out << "\n#";
      width = 1;
    }
    out << ' ' << word;
    width += 1 + word.size();
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
  }
  out << '\n';
}

void PrintValue(std::ostream& out, const SettingValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) {
    out << Flag(*flag);
  } else if (const std::int64_t* number = std::get_if<std::int64_t>(&value)) {
    out << *number;
  } else {
    out << Quoted(std::get<std::string>(value));
  }
}

// Each setting of `section` ("" for the top of the file): its line of documentation, then the
// setting, commented out when the settings do not hold it as their own.
void PrintSettings(std::ostream& out, std::string_view section, const Settings& settings) {
  for (const SettingEntry& entry : SettingEntries()) {
    if (entry.Section != section) {
      continue;
    }
    if (entry.Kind == SettingKind::Number) {
      PrintComment(out, std::string(entry.Doc) + ", " + std::to_string(entry.Low) + " to " +
                            std::to_string(entry.High) + ".");
    } else {
      PrintComment(out, entry.Doc);
    }
    const bool given = entry.Given == nullptr || entry.Given(settings);
    out << (given ? "" : "# ") << entry.Name << " = ";
    PrintValue(out, entry.Get(settings));
    out << '\n';
  }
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
  out << "# Ringroad's settings: " << platform::system::DescribeConfigFile("config.toml") << ",\n"
      << "# or another file with --config FILE. Every setting may be left out and keeps its\n"
         "# default; options on the command line win over this file.\n\n";
  PrintSettings(out, "", settings);
  for (const SectionEntry& section : SettingSections()) {
    out << '\n';
    if (section.Name == kKeysSection) {
      PrintKeys(out, settings.Window.Keys);
    } else if (section.Name == kPadSection) {
      PrintPad(out, settings.Window.Keys.Pad);
    } else {
      out << '[' << section.Name << "]\n";
      PrintComment(out, section.Doc);
      PrintSettings(out, section.Name, settings);
    }
  }
}

}  // namespace app::config
