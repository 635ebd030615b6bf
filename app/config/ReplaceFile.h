// A file of the player's written whole or not at all: the text goes to FILE.new, which is then
// renamed over FILE, so that a crash or a full disk never leaves FILE half-written.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace app::config {

// What could not be written: what() is one line naming the file and, where known, why.
struct ReplaceFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `file` (and its folder, when missing) made to hold `text`; throws ReplaceFileError, leaving
// `file` as it was and no FILE.new behind.
void ReplaceFile(const std::filesystem::path& file, std::string_view text);

}  // namespace app::config
