// Reading a file that may come from anyone (a settings file, a script or recording, Data.Dat, a
// picture, an archive's member): only a regular file, opened without ever waiting on it (a FIFO
// is refused, not waited on), and never more of it than a cap that fits its kind, so that no
// file can make a program block, or grow it without end (/dev/zero). Every program reads its
// files from outside through here.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The most a file of a kind may hold, and the kind's name for the message.
struct FileCap {
  std::uint64_t Bytes = 0;
  std::string_view Kind;
};

inline constexpr FileCap kSettingsFileCap{1u << 20, "a settings file"};
inline constexpr FileCap kScriptFileCap{16u << 20, "a script or recording"};
// Data.Dat and any archive in its format: 512 members of at most 64000 bytes, with room over.
inline constexpr FileCap kArchiveFileCap{64u << 20, "an archive"};
inline constexpr FileCap kPictureFileCap{4u << 20, "a picture"};
inline constexpr FileCap kMemberFileCap{1u << 20, "an archive's member"};
inline constexpr FileCap kTextSourceCap{1u << 20, "a text source"};

// A file that cannot be read as one of its kind; what() is one line naming the path and why.
struct FileReadError : std::runtime_error {
  FileReadError(const std::string& what, bool missing)
      : std::runtime_error(what), Missing(missing) {}
  bool Missing;  // there is no file of that name
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

struct OpenedFile {
  std::unique_ptr<std::FILE, FileCloser> File;
  std::uint64_t Size = 0;  // bytes, as the opened file says
};

// Opens `path` for reading in binary when it is a regular file of at most `cap` bytes. Throws
// FileReadError: "PATH: cannot open: REASON", "PATH: not a regular file", "PATH: N bytes, more
// than KIND may hold (CAP bytes)".
OpenedFile OpenRegularFile(const std::filesystem::path& path, const FileCap& cap);

// The whole of such a file. Reads at most one byte past the cap, whatever the file claims of
// its size, so a file that grows while read is refused as too large.
std::string ReadRegularFile(const std::filesystem::path& path, const FileCap& cap);

}  // namespace platform
