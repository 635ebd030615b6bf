// Opening and reading files from outside, with their checks and caps.
#include "platform/RegularFile.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

#ifdef _WIN32
// Windows has no FIFOs to wait on: the file's kind and size as the system states them, then the
// file opened by its wide name.
OpenedFile OpenRegularFile(const std::filesystem::path& path, const FileCap& cap) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    throw FileReadError(path.string() + ": cannot open: " + std::strerror(ENOENT), true);
  }
  if (!std::filesystem::is_regular_file(status)) {
    throw FileReadError(path.string() + ": not a regular file", false);
  }
  const std::uint64_t size = std::filesystem::file_size(path, error);
  if (size > cap.Bytes) {
    TooLarge(path, cap, std::to_string(size) + " bytes, ");
  }
  OpenedFile opened{std::unique_ptr<std::FILE, FileCloser>(::_wfopen(path.c_str(), L"rb")), size};
  if (!opened.File) {
    throw FileReadError(path.string() + ": cannot open: " + std::strerror(errno), false);
  }
  return opened;
}
#else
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
#endif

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
