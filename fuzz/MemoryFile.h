// Fuzz aid: bytes as a file that lives only in memory, for the readers that take a path.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace fuzz {

class MemoryFile {
 public:
  // A file holding `size` bytes from `data`; its path stays valid while this object lives.
  MemoryFile(const std::uint8_t* data, std::size_t size) : fd_(::memfd_create("fuzz", 0)) {
    if (fd_ < 0) {
      throw std::runtime_error("memfd_create failed");
    }
    WriteAt(0, std::span(data, size));
  }
  MemoryFile() : MemoryFile(nullptr, 0) {}
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() { ::close(fd_); }

  // Makes the file hold `bytes` and nothing else.
  void Replace(std::span<const std::uint8_t> bytes) const {
    if (::ftruncate(fd_, 0) != 0) {
      throw std::runtime_error("cannot empty a memory file");
    }
    WriteAt(0, bytes);
  }

  // Overwrites (or extends the file with) `bytes` from byte `offset` on.
  void WriteAt(std::size_t offset, std::span<const std::uint8_t> bytes) const {
    for (std::size_t written = 0; written < bytes.size();) {
      const ssize_t n = ::pwrite(fd_, bytes.data() + written, bytes.size() - written,
                                 static_cast<off_t>(offset + written));
      if (n <= 0) {
        throw std::runtime_error("cannot write a memory file");
      }
      written += static_cast<std::size_t>(n);
    }
  }

  std::filesystem::path Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
};

}  // namespace fuzz
