// The README's Settings section and ringroad(6)'s SETTINGS section name exactly the settings of
// the settings file's table, every control action and pad setting among them.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/config/SettingsTable.h"

namespace app::config {
namespace {

std::string ReadSource(const std::string& name) {
  std::ifstream in(std::string(RINGROAD_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The part of `text` from the line `heading` to the next heading of its level.
std::string Part(const std::string& text, const std::string& heading,
                 const std::string& nextHeading) {
  const std::size_t start = text.find("\n" + heading + "\n");
  if (start == std::string::npos) {
    return {};
  }
  const std::size_t end = text.find("\n" + nextHeading, start + heading.size() + 1);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool InName(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Every "section.name" the text names (not part of a file's name such as ".../window.toml").
std::set<std::string> NamedInSections(const std::string& text) {
  std::set<std::string> names;
  for (const SectionEntry& section : SettingSections()) {
    const std::string prefix = std::string(section.Name) + ".";
    for (std::size_t at = text.find(prefix); at != std::string::npos;
         at = text.find(prefix, at + 1)) {
      if (at > 0 && (InName(text[at - 1]) || text[at - 1] == '/')) {
        continue;
      }
      std::size_t end = at + prefix.size();
      while (end < text.size() && InName(text[end])) {
        ++end;
      }
      if (end > at + prefix.size()) {
        names.insert(text.substr(at, end - at));
      }
    }
  }
  return names;
}

std::set<std::string> Without(const std::set<std::string>& names,
                              const std::set<std::string>& left) {
  std::set<std::string> rest;
  for (const std::string& name : names) {
    if (!left.contains(name)) {
      rest.insert(name);
    }
  }
  return rest;
}

std::string Joined(const std::set<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    joined.append(joined.empty() ? "" : ", ").append(name);
  }
  return joined;
}

struct Document {
  const char* File;
  const char* Heading;
  const char* NextHeading;
  const char* TopLevelBefore;  // how the document writes a setting at the top of the file
  const char* TopLevelAfter;
};

constexpr Document kDocuments[] = {
    {"README.md", "## Settings", "## ", "`", "`"},
    {"dist/ringroad.6", ".SH SETTINGS", ".SH ", "\n.B ", "\n"},
};

TEST(SettingsDocumented, TheReadmeAndTheManualPageNameExactlyTheTablesSettings) {
  std::set<std::string> expected;
  for (const std::string& name : EverySettingName()) {
    if (name.find('.') != std::string::npos) {
      expected.insert(name);
    }
  }
  for (const Document& document : kDocuments) {
    SCOPED_TRACE(document.File);
    const std::string part =
        Part(ReadSource(document.File), document.Heading, document.NextHeading);
    ASSERT_FALSE(part.empty()) << "no " << document.Heading;
    const std::set<std::string> named = NamedInSections(part);
    EXPECT_EQ(Joined(Without(expected, named)), "") << "missing";
    EXPECT_EQ(Joined(Without(named, expected)), "") << "not settings";
    for (const SettingEntry& entry : SettingEntries()) {
      if (entry.Section.empty()) {
        EXPECT_NE(
            part.find(document.TopLevelBefore + std::string(entry.Name) + document.TopLevelAfter),
            std::string::npos)
            << entry.Name;
      }
    }
  }
}

}  // namespace
}  // namespace app::config
