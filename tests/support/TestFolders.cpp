// Every test runs with a temporary folder of its own, made when the test starts and named after
// it. TMPDIR and TEST_TMPDIR name it while the test runs, so std::filesystem::temp_directory_path()
// and testing::TempDir() answer it, in the test and in the programs the test starts. A test that
// passes leaves nothing behind; a test that fails keeps its folder and prints its path.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kNameLimit = 200;  // a folder name stays well inside the file system's 255

class TestFolders final : public testing::EmptyTestEventListener {
 public:
  TestFolders() {
    for (const char* variable : kVariables) {
      const char* value = std::getenv(variable);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }

  void OnTestStart(const testing::TestInfo& test) override {
    std::string name = std::string("ringroad-") + test.test_suite_name() + "." + test.name();
    for (char& c : name) {
      if (c == '/') {
        c = '_';
      }
    }
    name = name.substr(0, kNameLimit) + "-XXXXXX";
    std::string pattern = (base_ / name).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::cerr << "cannot make a temporary folder in " << base_.string() << "\n";
      return;
    }
    folder_ = pattern;
    for (const char* variable : kVariables) {
      ::setenv(variable, folder_.c_str(), 1);
    }
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      if (saved_[i]) {
        ::setenv(kVariables[i], saved_[i]->c_str(), 1);
      } else {
        ::unsetenv(kVariables[i]);
      }
    }
    if (folder_.empty()) {
      return;
    }
    if (test.result()->Failed()) {
      std::cout << "The failed test's files are kept in " << folder_ << "\n";
    } else {
      std::error_code error;
      std::filesystem::remove_all(folder_, error);
    }
    folder_.clear();
  }

 private:
  static constexpr const char* kVariables[] = {"TMPDIR", "TEST_TMPDIR"};
  std::filesystem::path base_ = std::filesystem::temp_directory_path();
  std::vector<std::optional<std::string>> saved_;
  std::string folder_;
};

[[maybe_unused]] const bool kRegistered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new TestFolders);
  return true;
}();

}  // namespace
