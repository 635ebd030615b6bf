// The Data.Dat archive: opened once at start-up, its directory read whole, members loaded by
// name into the caller's buffers; closed at shutdown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/RegularFile.h"
#include "resources/ArchiveFields.h"
#include "resources/Buffers.h"

namespace resources {

inline constexpr int kArchiveEntries = 512;
inline constexpr std::size_t kArchiveEntryBytes = 16;  // 12-byte name, 32-bit offset
inline constexpr std::size_t kDirectoryBytes = kArchiveEntries * kArchiveEntryBytes;
inline constexpr std::uint32_t kMemberLoadLimit = 64000;  // no load delivers more

using DirectoryBytes = std::array<std::uint8_t, kDirectoryBytes>;

// The open archive. The file is opened for reading only: the game never writes it, so it asks
// for no write access and no exclusive lock.
struct Archive {
  std::unique_ptr<std::FILE, platform::FileCloser> ArchiveHandle;
  DirectoryBytes ArchiveDirectory{};   // the first 8192 bytes of the file, as read
  std::size_t DirectoryBytesRead = 0;  // fewer than 8192 when the file is shorter
  std::uint64_t FileBytes = 0;         // the file's length when it was opened
};

// Opens the archive at `path`, a regular file within the archive's cap, and reads its directory.
// Returns an empty string when the archive is open, else one line naming the path and the
// reason ("Data.Dat: cannot open: No such file or directory", "Data.Dat: not a regular file");
// the archive is then left closed.
std::string OpenArchive(Archive& archive, const std::filesystem::path& path);

// Where a member lies, as the directory says.
struct MemberExtent {
  int Entry = 0;             // index of the matching directory entry
  std::uint32_t Offset = 0;  // its first byte in the file
  std::uint32_t Length = 0;  // up to the next entry's offset, at most 64000 (see LoadMember)
  std::uint32_t InFile = 0;  // how many of those bytes the file holds
};

// Where entry `entry` (0..511) says its member lies.
MemberExtent EntryExtent(const Archive& archive, int entry);

// The first entry whose name begins with `name` (a prefix test: a shorter name also matches an
// earlier entry with a longer one). A name of more than twelve characters matches nothing.
std::optional<MemberExtent> FindMember(const Archive& archive, std::string_view name);

// Loads the member into the start of `target` and returns how many bytes it delivered. The
// member runs up to the next entry's offset, and to the end of the file when that offset is not
// greater (or for the last entry, which has no next one); no load delivers more than 64000
// bytes, nor more than the target holds. Bytes of the target beyond what was delivered keep
// their contents; a name not in the directory delivers nothing.
std::size_t LoadMember(Archive& archive, std::string_view name, std::span<std::uint8_t> target);

// Reads what the file holds of the extent into the start of `target`, at most as much as the
// target holds, and returns how many bytes were delivered.
std::size_t LoadExtent(Archive& archive, const MemberExtent& extent,
                       std::span<std::uint8_t> target);

// The raw members, by their names in the table (the per-circuit ones with the digit set).
std::size_t LoadTrackProfile(Archive& archive, const ArchiveFields& fields, TrackProfile& target);
std::size_t LoadMinimapPath(Archive& archive, const ArchiveFields& fields, MinimapPath& target);
std::size_t LoadFont(Archive& archive, const ArchiveFields& fields, FontBuffer& target);

void CloseArchive(Archive& archive);

}  // namespace resources
