// The archive writer.
#include "tools/data/archive/ArchiveWriter.h"

#include <limits>
#include <stdexcept>

#include "resources/Archive.h"

namespace tools::data::archive {

using pictures::RawMember;

namespace {

// Builds the whole archive in memory: a zeroed directory first, then each member's bytes appended
// while PutEntry fills in its name and offset. PutEntry relies on the caller for a name that fits
// its field.
void PutEntry(std::vector<std::uint8_t>& file, int entry, const std::string& name,
              std::uint64_t offset) {
  if (offset > std::numeric_limits<std::uint32_t>::max()) {
    throw std::runtime_error("the archive would pass 4 GiB at member " + name);
  }
  const std::size_t at = static_cast<std::size_t>(entry) * resources::kArchiveEntryBytes;
  for (std::size_t i = 0; i < name.size(); ++i) {
    file[at + i] = static_cast<std::uint8_t>(name[i]);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    // Stores the offset low byte first: 0x1234 becomes 34 12 00 00.
    file[at + resources::kMemberNameChars + i] = static_cast<std::uint8_t>(offset >> (8 * i));
  }
}

}  // namespace

std::vector<std::uint8_t> WriteArchive(const std::vector<RawMember>& members) {
  if (members.size() >= static_cast<std::size_t>(resources::kArchiveEntries)) {
    throw std::runtime_error("an archive holds at most " +
                             std::to_string(resources::kArchiveEntries - 1) + " members, not " +
                             std::to_string(members.size()));
  }
  std::vector<std::uint8_t> file(resources::kDirectoryBytes, 0);
  int entry = 0;
  for (const RawMember& member : members) {
    if (member.Name.empty() || member.Name.size() > resources::kMemberNameChars) {
      throw std::runtime_error("member name \"" + member.Name + "\" is not 1 to " +
                               std::to_string(resources::kMemberNameChars) + " characters");
    }
    PutEntry(file, entry++, member.Name, file.size());
    file.insert(file.end(), member.Bytes.begin(), member.Bytes.end());
  }
  PutEntry(file, entry, "", file.size());
  return file;
}

}  // namespace tools::data::archive
