// Opening and reading files from outside, with their checks and caps.
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// `size`: what the file says of its size ("N bytes, "), or nothing when it grew while read.
[[noreturn]] void TooLarge(const std::filesystem::path& path, const FileCap& cap,
                           const std::string& size) {
  throw FileReadError(path.string() + ": " + size + "more than " + std::string(cap.Kind) +
                          " may hold (" + std::to_string(cap.Bytes) + " bytes)",
                      false);
}

}  // namespace

OpenedFile OpenRegularFile(const std::filesystem::path& path, const FileCap& cap) {
  // Without blocking: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    throw FileReadError(path.string() + ": cannot open: " + std::strerror(error), error == ENOENT);
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    throw FileReadError(path.string() + ": not a regular file", false);
  }
  const auto size = static_cast<std::uint64_t>(status.st_size);
  if (size > cap.Bytes) {
    ::close(fd);
    TooLarge(path, cap, std::to_string(size) + " bytes, ");
  }
  OpenedFile opened{std::unique_ptr<std::FILE, FileCloser>(::fdopen(fd, "rb")), size};
  if (!opened.File) {
    const int error = errno;
    ::close(fd);
    throw FileReadError(path.string() + ": cannot open: " + std::strerror(error), false);
  }
  return opened;
}

std::string ReadRegularFile(const std::filesystem::path& path, const FileCap& cap) {
  const OpenedFile opened = OpenRegularFile(path, cap);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(opened.Size));
  std::array<char, 1 << 16> chunk{};
  for (;;) {
    const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), opened.File.get());
    bytes.append(chunk.data(), got);
    if (bytes.size() > cap.Bytes) {
      TooLarge(path, cap, "");
    }
    if (got < chunk.size()) {
      break;
    }
  }
  if (std::ferror(opened.File.get())) {
    const int error = errno;
    throw FileReadError(path.string() + ": cannot read: " + std::strerror(error), false);
  }
  return bytes;
}

}  // namespace platform
