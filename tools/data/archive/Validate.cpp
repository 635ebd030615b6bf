// The archive validator.
#include "tools/data/archive/Validate.h"

#include "resources/MemberList.h"
#include "resources/Pcx.h"
#include "resources/StartupCheck.h"
#include "tools/data/archive/ArchiveListing.h"
#include "tools/data/frontend_art/ArchiveCheck.h"
#include "tools/data/race_art/ArchiveCheck.h"

namespace tools::data::archive {

using frontend_art::CheckArchiveFrontEndArt;
using race_art::CheckArchiveRaceArt;

Validation ValidateArchive(const std::filesystem::path& path) {
  Validation result;
  resources::Archive archive;
  // An empty string means the archive opened. A failure becomes the single problem of the result
  // instead of an exception.
  if (std::string failure = resources::OpenArchive(archive, path); !failure.empty()) {
    result.Problems.push_back(std::move(failure));
    return result;
  }
  const std::string file = path.string();
  result.Problems = resources::CheckArchive(archive, file);
  // The checks below need the whole directory, so with a short one the result holds only what the
  // start-up check found.
  if (archive.DirectoryBytesRead < resources::kDirectoryBytes) {
    return result;
  }
  const std::vector<ListedMember> listed = ListMembers(archive);
  std::vector<std::uint8_t> bytes(resources::kMemberLoadLimit);
  // Starting at the directory's end holds the first member to the same rule as the rest. If one
  // member ends at byte 9000, the next may start at 9000 or later, as gaps are allowed, but 8999
  // is reported.
  std::uint64_t previousEnd = resources::kDirectoryBytes;
  for (const ListedMember& member : listed) {
    const std::string prefix = file + ": member " + member.Name + ": ";
    result.Members.push_back(member.Name + " " + std::to_string(member.Extent.InFile) + " bytes");
    if (member.Extent.Offset < previousEnd) {
      result.Problems.push_back(prefix + "starts at byte " + std::to_string(member.Extent.Offset) +
                                ", before the end of " +
                                (previousEnd == resources::kDirectoryBytes
                                     ? std::string("the directory")
                                     : std::string("the member before it")));
    }
    // Widened to 64 bits so that offset plus size cannot wrap. It is set even after an overlap, so
    // each member is compared with the one just before it.
    previousEnd = std::uint64_t{member.Extent.Offset} + member.Extent.InFile;
    if (!IsPictureName(member.Name)) {
      continue;
    }
    const std::size_t length = resources::LoadExtent(archive, member.Extent, bytes);
    const resources::PcxDataExtent data = resources::MeasurePcxData(std::span(bytes).first(length));
    // With 64000 pixels to a picture, complete data that runs to 64003 is reported as 3 too many.
    // Data that stops short is not reported here.
    if (data.Complete && data.Pixels != resources::kPcxPixels) {
      result.Problems.push_back(prefix + "its last run passes the picture's end by " +
                                std::to_string(data.Pixels - resources::kPcxPixels) + " pixels");
    }
  }
  for (const resources::GameMember& member : resources::GameMembers()) {
    const std::optional<resources::MemberExtent> found =
        resources::FindMember(archive, member.Name);
    // Looks the name up as the game does and compares the entry it lands on: if "KELTAC1.DAT" led
    // to an entry listed as "KELTAC1.DATA", that is a problem. A name not found is passed over,
    // and the size test keeps the index inside the list.
    if (found && listed.size() > static_cast<std::size_t>(found->Entry) &&
        listed[static_cast<std::size_t>(found->Entry)].Name != member.Name) {
      result.Problems.push_back(file + ": member " + member.Name + ": the game would load entry " +
                                std::to_string(found->Entry) + " (" +
                                listed[static_cast<std::size_t>(found->Entry)].Name +
                                ") in its place");
    }
  }
  for (std::string& problem : CheckArchiveRaceArt(archive, file)) {
    result.Problems.push_back(std::move(problem));
  }
  for (std::string& problem : CheckArchiveFrontEndArt(archive, file)) {
    result.Problems.push_back(std::move(problem));
  }
  return result;
}

}  // namespace tools::data::archive
