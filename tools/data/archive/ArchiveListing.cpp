// Listing an archive's members.
#include "tools/data/archive/ArchiveListing.h"

namespace tools::data::archive {

// Walks the directory's fixed-size entries in order, reading each name up to a zero byte or the
// full field width, and stops at the first empty name.
std::vector<ListedMember> ListMembers(const resources::Archive& archive) {
  std::vector<ListedMember> members;
  // The last entry is not listed as a member.
  for (int entry = 0; entry + 1 < resources::kArchiveEntries; ++entry) {
    const auto* field = archive.ArchiveDirectory.data() + entry * resources::kArchiveEntryBytes;
    std::string name;
    for (std::size_t i = 0; i < resources::kMemberNameChars && field[i] != 0; ++i) {
      name.push_back(static_cast<char>(field[i]));
    }
    if (name.empty()) {
      break;
    }
    members.push_back({std::move(name), resources::EntryExtent(archive, entry)});
  }
  return members;
}

bool IsPictureName(const std::string& name) {
  // A bare ".PCX" does not count, nor does a lower-case ending.
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".PCX") == 0;
}

}  // namespace tools::data::archive
