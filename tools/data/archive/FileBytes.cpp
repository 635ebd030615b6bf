// Whole-file reads and writes.
#include "tools/data/archive/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace tools::data::archive {

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path,
                                        const platform::FileCap& cap) {
  const std::string bytes = platform::ReadRegularFile(path, cap);
  return {bytes.begin(), bytes.end()};
}

void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    errno = 0;
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) {
      throw std::runtime_error(path.string() + ": cannot write: " + std::strerror(errno));
    }
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      throw std::runtime_error(path.string() + ": cannot write");
    }
  }
  std::error_code renameError;
  std::filesystem::rename(partial, path, renameError);
  if (renameError) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw std::runtime_error(path.string() + ": cannot write: " + renameError.message());
  }
}

}  // namespace tools::data::archive
