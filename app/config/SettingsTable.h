// The one table of the settings file: every section, every setting with its kind, range, line
// of documentation and place in Settings. The reader, the printer and their errors all come
// from it; the README and ringroad(6) are checked to name exactly its settings.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/config/Settings.h"

namespace app::config {

// A setting's value as the file holds it: true or false, a whole number, or a string.
using SettingValue = std::variant<bool, std::int64_t, std::string>;

enum class SettingKind {
  Flag,    // true or false
  Number,  // a whole number from Low to High
  Choice,  // one of the strings in Choices
  Path,    // a file's name, a string
};

struct SettingEntry {
  std::string_view Section;  // empty: at the top of the file
  std::string_view Name;
  SettingKind Kind;
  std::int64_t Low = 0;  // Number
  std::int64_t High = 0;
  std::array<std::string_view, 2> Choices{};  // Choice
  // One line, printed as a comment above the setting; a Number's range follows it there.
  std::string_view Doc;
  // Takes a value of the setting's kind, already checked.
  void (*Set)(Settings& settings, const SettingValue& value);
  // The value to print.
  SettingValue (*Get)(const Settings& settings);
  // Whether the value is the settings' own; when not, the printer writes it commented out. Null:
  // always.
  bool (*Given)(const Settings& settings) = nullptr;
};

// A section of the file, in the order the printer writes them: its name and what it is for.
struct SectionEntry {
  std::string_view Name;
  std::string_view Doc;
};

// [keys] and [pad] are read and printed by their own code, from the control actions' table and
// the pad's table.
inline constexpr std::string_view kKeysSection = "keys";
inline constexpr std::string_view kPadSection = "pad";

std::span<const SectionEntry> SettingSections();
std::span<const SettingEntry> SettingEntries();

// What a setting of [pad] names: a stick's axis or a button.
enum class PadSettingKind { Axis, Button };

struct PadSettingEntry {
  std::string_view Name;
  PadSettingKind Kind;
  int platform::sdl::PadControls::*Member;
  std::string_view Doc;  // empty, or a few words printed after the value
};

std::span<const PadSettingEntry> PadSettingEntries();

// The names in one section of the table, ", " between them, in the table's order; for the
// top of the file, its settings and then every section as [name].
std::string KnownNames(std::string_view section);

// Every name the file can hold, as "section.name" ("data" at the top), keys' actions and the
// pad's settings included, in the table's order.
std::vector<std::string> EverySettingName();

}  // namespace app::config
