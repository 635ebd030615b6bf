// The table of settings read and printed row by row: each number's range at both ends, each
// setting printed and read back, and the unknown-name errors listing each section's settings.
#include "app/config/SettingsTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/config/ConfigFile.h"

namespace app::config {
namespace {

// "[section]", built by appending (GCC 12 warns wrongly of overlaps in "[" + name).
std::string Header(std::string_view section) {
  std::string header = "[";
  header.append(section).append("]");
  return header;
}

// `entry` set to `value` as a settings file writes it, on the file's second line.
std::string FileSetting(const SettingEntry& entry, const std::string& value) {
  const std::string line = std::string(entry.Name) + " = " + value + "\n";
  return (entry.Section.empty() ? std::string() : Header(entry.Section)).append("\n").append(line);
}

std::string ErrorOf(const std::string& text) {
  Settings settings;
  try {
    ReadConfigText(text, "t.toml", settings);
  } catch (const ConfigError& error) {
    return error.what();
  }
  return "accepted";
}

// A value of `entry`'s kind other than its default.
SettingValue OtherThanDefault(const SettingEntry& entry) {
  const SettingValue value = entry.Get(Settings{});
  switch (entry.Kind) {
    case SettingKind::Flag:
      return !std::get<bool>(value);
    case SettingKind::Number:
      return std::get<std::int64_t>(value) == entry.High ? entry.Low : entry.High;
    case SettingKind::Choice:
      return std::string(std::get<std::string>(value) == entry.Choices[0] ? entry.Choices[1]
                                                                          : entry.Choices[0]);
    case SettingKind::Path:
      return std::string("/games/other \"Data\".Dat");
  }
  return value;
}

TEST(SettingsTable, EveryNumberTakesItsEndsAndRefusesBeyondThem) {
  for (const SettingEntry& entry : SettingEntries()) {
    if (entry.Kind != SettingKind::Number) {
      continue;
    }
    SCOPED_TRACE(entry.Name);
    for (const std::int64_t end : {entry.Low, entry.High}) {
      Settings settings;
      ReadConfigText(FileSetting(entry, std::to_string(end)), "t.toml", settings);
      EXPECT_EQ(entry.Get(settings), SettingValue(end));
    }
    const std::string name =
        (entry.Section.empty() ? "" : std::string(entry.Section) + ".") + std::string(entry.Name);
    const std::string expected = "t.toml:2: " + name + " must be a whole number from " +
                                 std::to_string(entry.Low) + " to " + std::to_string(entry.High);
    EXPECT_EQ(ErrorOf(FileSetting(entry, std::to_string(entry.Low - 1))), expected);
    EXPECT_EQ(ErrorOf(FileSetting(entry, std::to_string(entry.High + 1))), expected);
  }
}

TEST(SettingsTable, EverySettingChangedFromItsDefaultReadsBackAsPrinted) {
  for (const SettingEntry& entry : SettingEntries()) {
    SCOPED_TRACE(entry.Name);
    Settings changed;
    const SettingValue value = OtherThanDefault(entry);
    ASSERT_NE(value, entry.Get(Settings{}));
    entry.Set(changed, value);
    std::ostringstream printed;
    PrintConfig(printed, changed);
    Settings again;
    ReadConfigText(printed.str(), "printed.toml", again);
    for (const SettingEntry& each : SettingEntries()) {
      EXPECT_EQ(each.Get(again), each.Get(changed)) << each.Name << " in\n" << printed.str();
    }
  }
}

TEST(SettingsTable, AnUnknownNameListsItsSectionsSettings) {
  for (const SectionEntry& section : SettingSections()) {
    if (section.Name == kKeysSection) {
      continue;  // an unknown action points to --print-config
    }
    SCOPED_TRACE(section.Name);
    const std::string message = ErrorOf(Header(section.Name) + "\nnitro = 1\n");
    EXPECT_EQ(
        message.rfind(
            "t.toml:2: unknown setting 'nitro' in [" + std::string(section.Name) + "] (known: ", 0),
        0u)
        << message;
    for (const SettingEntry& entry : SettingEntries()) {
      if (entry.Section == section.Name) {
        EXPECT_NE(message.find(entry.Name), std::string::npos) << entry.Name;
      }
    }
  }
  const std::string top = ErrorOf("nitro = 1\n");
  for (const SectionEntry& section : SettingSections()) {
    EXPECT_NE(top.find(Header(section.Name)), std::string::npos) << top;
  }
}

}  // namespace
}  // namespace app::config
