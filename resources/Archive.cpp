// Opening the archive, finding members in its directory and loading them.
#include "resources/Archive.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/system/System.h"

namespace resources {

namespace {

// Reads members out of one archive file through a directory at its start, whose entries hold a
// name and a little-endian 32-bit offset but no length. Opening reads the directory into memory
// and keeps the file handle; a lookup then scans that copy, takes the length from the next entry's
// offset, and a load seeks and reads into the caller's buffer. OpenArchive reports failure as a
// message, empty on success, while the loaders return the bytes read, 0 when nothing was loaded.
std::uint32_t EntryOffset(const DirectoryBytes& directory, int entry) {
  const std::size_t at = static_cast<std::size_t>(entry) * kArchiveEntryBytes + kMemberNameChars;
  return static_cast<std::uint32_t>(directory[at]) |
         static_cast<std::uint32_t>(directory[at + 1]) << 8 |
         static_cast<std::uint32_t>(directory[at + 2]) << 16 |
         static_cast<std::uint32_t>(directory[at + 3]) << 24;
}

// Compares only as many characters as name has, with case, so "AB" also matches an entry starting
// with "ABC". The name must fit kMemberNameChars, or the comparison would run into the offset
// bytes; FindMember checks this first.
bool NameMatches(const DirectoryBytes& directory, int entry, std::string_view name) {
  const std::size_t at = static_cast<std::size_t>(entry) * kArchiveEntryBytes;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (directory[at + i] != static_cast<std::uint8_t>(name[i])) {
      return false;
    }
  }
  return true;
}

std::string Failure(const std::filesystem::path& path, std::string_view what, int error) {
  return path.string() + ": " + std::string(what) + ": " + std::strerror(error);
}

}  // namespace

std::string OpenArchive(Archive& archive, const std::filesystem::path& path) {
  CloseArchive(archive);
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(platform::system::OpenFile(path, "r"));
  if (!file) {
    return Failure(path, "cannot open", errno);
  }
  errno = 0;
  archive.ArchiveDirectory.fill(0);
  const std::size_t read =
      std::fread(archive.ArchiveDirectory.data(), 1, archive.ArchiveDirectory.size(), file.get());
  if (std::ferror(file.get())) {
    return Failure(path, "cannot read", errno);
  }
  if (std::fseek(file.get(), 0, SEEK_END) != 0) {
    return Failure(path, "cannot find its length", errno);
  }
  const long length = std::ftell(file.get());
  if (length < 0) {
    return Failure(path, "cannot find its length", errno);
  }
  archive.DirectoryBytesRead = read;
  archive.FileBytes = static_cast<std::uint64_t>(length);
  archive.ArchiveHandle = std::move(file);
  return {};
}

MemberExtent EntryExtent(const Archive& archive, int entry) {
  MemberExtent extent;
  extent.Entry = entry;
  extent.Offset = EntryOffset(archive.ArchiveDirectory, entry);
  extent.Length = kMemberLoadLimit;
  if (entry + 1 < kArchiveEntries) {
    // Unsigned subtraction: if the next offset is smaller, say 400 after 1000, the result wraps to
    // 4294966696 and the limit caps it.
    const std::uint32_t length = EntryOffset(archive.ArchiveDirectory, entry + 1) - extent.Offset;
    extent.Length = std::min(length, kMemberLoadLimit);
  }
  // An offset at or past the end of the file leaves 0 here, where a plain subtraction would wrap.
  // With 5000 file bytes, offset 4800 and Length 600, InFile is 200 and Length stays 600.
  const std::uint64_t left =
      archive.FileBytes > extent.Offset ? archive.FileBytes - extent.Offset : 0;
  extent.InFile = static_cast<std::uint32_t>(std::min<std::uint64_t>(extent.Length, left));
  return extent;
}

std::optional<MemberExtent> FindMember(const Archive& archive, std::string_view name) {
  if (name.size() > kMemberNameChars) {
    return std::nullopt;
  }
  // The first match in directory order wins.
  for (int entry = 0; entry < kArchiveEntries; ++entry) {
    if (NameMatches(archive.ArchiveDirectory, entry, name)) {
      return EntryExtent(archive, entry);
    }
  }
  return std::nullopt;
}

std::size_t LoadExtent(Archive& archive, const MemberExtent& extent,
                       std::span<std::uint8_t> target) {
  // Never writes past target; bytes beyond the returned count are not filled. Length may reach
  // past the end of the file, in which case fread stops there and returns less.
  const std::size_t wanted = std::min<std::size_t>(extent.Length, target.size());
  if (wanted == 0 || !archive.ArchiveHandle) {
    return 0;
  }
  std::FILE* file = archive.ArchiveHandle.get();
  if (std::fseek(file, static_cast<long>(extent.Offset), SEEK_SET) != 0) {
    return 0;
  }
  return std::fread(target.data(), 1, wanted, file);
}

std::size_t LoadMember(Archive& archive, std::string_view name, std::span<std::uint8_t> target) {
  const std::optional<MemberExtent> extent = FindMember(archive, name);
  // A missing member and a failed read both give 0.
  return extent ? LoadExtent(archive, *extent, target) : 0;
}

std::size_t LoadTrackProfile(Archive& archive, const ArchiveFields& fields, TrackProfile& target) {
  return LoadMember(archive, MemberNameOf(fields, MemberId::Track), target);
}

std::size_t LoadMinimapPath(Archive& archive, const ArchiveFields& fields, MinimapPath& target) {
  return LoadMember(archive, MemberNameOf(fields, MemberId::Map), target);
}

std::size_t LoadFont(Archive& archive, const ArchiveFields& fields, FontBuffer& target) {
  return LoadMember(archive, MemberNameOf(fields, MemberId::Font), target);
}

void CloseArchive(Archive& archive) {
  // The directory stays in memory, so FindMember still answers after closing, but LoadExtent
  // returns 0.
  archive.ArchiveHandle.reset();
}

}  // namespace resources
