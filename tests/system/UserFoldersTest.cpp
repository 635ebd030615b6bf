// The folders the game keeps the player's files in, by the XDG base directories and their
// fallbacks under the home folder; paths to and from UTF-8.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/system/System.h"

namespace {

namespace system = platform::system;

// Sets or unsets an environment variable for one test, and puts it back after.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* before = std::getenv(name)) {
      before_ = before;
    }
    value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedVariable() { before_ ? ::setenv(name_, before_->c_str(), 1) : ::unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

TEST(UserFolders, FollowTheXdgVariablesAndFallBackUnderHome) {
  struct Case {
    const char* Variable;
    std::function<std::filesystem::path()> Folder;
    const char* Fallback;  // under $HOME
    const char* Leaf;
  };
  const Case cases[] = {
      {"XDG_CONFIG_HOME", system::ConfigFolder, ".config", "ringroad"},
      {"XDG_STATE_HOME", system::StateFolder, ".local/state", "ringroad"},
      {"XDG_DATA_HOME", system::DataFolder, ".local/share", "ringroad"},
      {"XDG_PICTURES_DIR", system::PicturesFolder, "Pictures", "Ringroad"},
  };
  const ScopedVariable home("HOME", "/home/player");
  for (const Case& c : cases) {
    {
      const ScopedVariable set(c.Variable, "/elsewhere");
      EXPECT_EQ(c.Folder(), std::filesystem::path("/elsewhere") / c.Leaf) << c.Variable;
    }
    {
      // A relative value is no base directory, and is passed over.
      const ScopedVariable relative(c.Variable, "relative/folder");
      EXPECT_EQ(c.Folder(), std::filesystem::path("/home/player") / c.Fallback / c.Leaf)
          << c.Variable;
    }
    const ScopedVariable unset(c.Variable, nullptr);
    EXPECT_EQ(c.Folder(), std::filesystem::path("/home/player") / c.Fallback / c.Leaf)
        << c.Variable;
  }
}

TEST(UserFolders, TheProgramsOwnFileIsThisTest) {
  const std::optional<std::filesystem::path> file = system::ExecutableFile();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->filename(), "system_tests");
}

TEST(Utf8Paths, KeepEveryCharacterBothWays) {
  const std::string name =
      "Spiele/\xC3\x9C"
      "bersicht \xCE\x94/\xE6\x9D\xB1.txt";  // Ü, Δ, 東
  const std::filesystem::path path = system::PathFromUtf8(name);
  EXPECT_EQ(system::Utf8(path), name);
  EXPECT_EQ(system::Utf8(path.filename()), "\xE6\x9D\xB1.txt");
}

}  // namespace
