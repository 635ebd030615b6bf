// The start-up check of the archive's members.
#include "resources/StartupCheck.h"

#include <algorithm>
#include <vector>

#include "resources/Pcx.h"

namespace resources {

namespace {

// Tests each member the game can load against what its reader needs and words each shortfall as
// one line. CheckArchive first requires a whole directory, then passes the full member list to
// CheckGameMember and gathers the lines. Raw members are judged by length alone, from the
// directory; pictures are loaded and their codes followed, since their length says nothing of how
// many pixels they hold.
std::string Prefix(std::string_view displayName, std::string_view member) {
  return std::string(displayName) + ": member " + std::string(member) + ": ";
}

// Extra bytes are no fault: only a length below the need is reported.
std::optional<std::string> CheckRaw(std::size_t length, std::size_t needs, std::string_view what,
                                    const std::string& prefix) {
  if (length >= needs) {
    return std::nullopt;
  }
  return prefix + std::to_string(length) + " bytes, " + std::string(what) + " needs " +
         std::to_string(needs);
}

std::optional<std::string> CheckPicture(std::span<const std::uint8_t> bytes,
                                        const std::string& prefix) {
  const PcxDataExtent extent = MeasurePcxData(bytes);
  const std::string size = std::to_string(bytes.size()) + " bytes, ";
  // The pixel test comes first because the palette's place is known only once the codes cover the
  // whole picture.
  if (!extent.Complete) {
    return prefix + size + "its pixel data stops after " + std::to_string(extent.Pixels) + " of " +
           std::to_string(kPcxPixels) + " pixels";
  }
  // If the codes end at byte 30000, the marker is there, the palette starts at 30001 and the
  // member needs 30769 bytes.
  const std::size_t needs = PcxPaletteStart(extent) + kPcxPaletteBytes;
  if (needs > bytes.size()) {
    return prefix + size + "its marker and palette need " + std::to_string(needs);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckGameMember(Archive& archive, const GameMember& member,
                                           std::string_view displayName,
                                           std::span<std::uint8_t> scratch) {
  const std::string prefix = Prefix(displayName, member.Name);
  const std::optional<MemberExtent> extent = FindMember(archive, member.Name);
  if (!extent) {
    return prefix + "missing";
  }
  if (extent->Offset > archive.FileBytes) {
    return prefix + "starts at byte " + std::to_string(extent->Offset) +
           ", past the end of the file (" + std::to_string(archive.FileBytes) + " bytes)";
  }
  switch (member.Kind) {
    case MemberKind::Track:
      // The length is capped at the buffer's size, as a load delivers no more than its target
      // holds; the line then reports what the reader would really get.
      return CheckRaw(std::min<std::size_t>(extent->InFile, kTrackProfileBytes), kTrackProfileNeeds,
                      "a track", prefix);
    case MemberKind::Map:
      return CheckRaw(std::min<std::size_t>(extent->InFile, kMinimapPathBytes), kMinimapPathNeeds,
                      "a map path", prefix);
    case MemberKind::Font:
      return CheckRaw(std::min<std::size_t>(extent->InFile, kFontBytes), kFontNeeds, "a font",
                      prefix);
    case MemberKind::Picture:
      break;
  }
  // A larger scratch is cut to 64000 bytes, so the picture is checked on no more than the game's
  // own load could deliver.
  const std::size_t length = LoadMember(
      archive, member.Name, scratch.first(std::min<std::size_t>(scratch.size(), kMemberLoadLimit)));
  return CheckPicture(scratch.first(length), prefix);
}

std::vector<std::string> CheckArchive(Archive& archive, std::string_view displayName) {
  if (archive.DirectoryBytesRead < kDirectoryBytes) {
    return {std::string(displayName) +
            ": directory: " + std::to_string(archive.DirectoryBytesRead) +
            " bytes, a directory needs " + std::to_string(kDirectoryBytes)};
  }
  std::vector<std::string> problems;
  // One buffer serves all the pictures in turn; each check looks only at the bytes its own load
  // delivered.
  std::vector<std::uint8_t> scratch(kMemberLoadLimit);
  for (const GameMember& member : GameMembers()) {
    if (std::optional<std::string> problem =
            CheckGameMember(archive, member, displayName, scratch)) {
      problems.push_back(std::move(*problem));
    }
  }
  return problems;
}

}  // namespace resources
