// Test aid: archive files laid out entry by entry, including the broken layouts the game must
// survive, written to the test's temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "resources/Archive.h"

namespace testdata {

struct Entry {
  std::string Name;
  std::uint32_t Offset = 0;
};

// A recognisable byte at every file position, so a test sees which bytes a load delivered.
inline std::uint8_t FileByte(std::size_t at) {
  return static_cast<std::uint8_t>((at * 7 + at / 253) & 0xFF);
}

// A file of `fileBytes` bytes (at least the directory's 8192) whose directory holds the entries
// from entry 0 on, and FileByte elsewhere.
inline std::vector<std::uint8_t> LayOutArchive(const std::vector<Entry>& entries,
                                               std::size_t fileBytes, std::size_t firstEntry = 0) {
  std::vector<std::uint8_t> file(std::max(fileBytes, resources::kDirectoryBytes));
  for (std::size_t at = resources::kDirectoryBytes; at < file.size(); ++at) {
    file[at] = FileByte(at);
  }
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const std::size_t at = (firstEntry + e) * resources::kArchiveEntryBytes;
    for (std::size_t i = 0; i < entries[e].Name.size(); ++i) {
      file[at + i] = static_cast<std::uint8_t>(entries[e].Name[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      file[at + 12 + i] = static_cast<std::uint8_t>(entries[e].Offset >> (8 * i));
    }
  }
  file.resize(fileBytes);
  return file;
}

// Writes the bytes to a file in the test's temporary folder named after the running test.
inline std::filesystem::path WriteTestFile(const std::vector<std::uint8_t>& bytes,
                                           const std::string& suffix = "Data.Dat") {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name() + "." + suffix;
  for (char& c : name) {
    if (c == '/') {
      c = '_';
    }
  }
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return path;
}

inline resources::Archive OpenTestArchive(const std::vector<std::uint8_t>& bytes) {
  resources::Archive archive;
  const std::string failure = resources::OpenArchive(archive, WriteTestFile(bytes));
  EXPECT_EQ(failure, "");
  return archive;
}

}  // namespace testdata
