// Unpacking an archive to files and packing it again.
#include "tools/data/archive/Unpack.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/RegularFile.h"
#include "resources/Archive.h"
#include "resources/MemberList.h"
#include "tools/data/archive/ArchiveListing.h"
#include "tools/data/archive/ArchiveWriter.h"
#include "tools/data/archive/FileBytes.h"
#include "tools/data/pictures/PcxWriter.h"
#include "tools/data/pictures/Png.h"
#include "tools/data/race_art/GamePalette.h"

namespace tools::data::archive {

using pictures::DecodePicture;
using pictures::EncodePictureMember;
using pictures::Picture;
using pictures::RawMember;
using pictures::ReadPng;
using pictures::WritePng;
using race_art::GamePalette;

namespace {

// Cuts the last four characters, a dot and a three-letter extension: "KELTAC1.DAT" gives
// "KELTAC1". It does not look at what it removes, so callers test the name with IsPictureName
// first.
std::string Stem(const std::string& name) {
  return name.substr(0, name.size() - 4);
}

// The circuits' sprite sheet, road texture and dashboard are shown in the race palette.
bool IsRacePicture(const std::string& name) {
  for (const resources::GameMember& member : resources::GameMembers()) {
    if (member.Name == name) {
      return member.Id == resources::MemberId::Sprites ||
             member.Id == resources::MemberId::Mapping ||
             member.Id == resources::MemberId::Dashboard;
    }
  }
  return false;
}

// A member name that is safe as a file name in the folder: letters, digits, '.', '_' and '-',
// not starting with '.', and not the member list's own name.
void RequireFileName(const std::string& name) {
  // The empty test must come first, since front() on an empty string is undefined. With no slash,
  // backslash or colon and no leading dot, a name joined to the folder cannot lead out of it.
  const bool safe =
      !name.empty() && name.front() != '.' && name != kMemberListFile &&
      std::all_of(name.begin(), name.end(), [](char c) {
        // isalnum is undefined for most negative values, and a char outside ASCII can be negative,
        // hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_' || c == '-';
      });
  if (!safe) {
    throw std::runtime_error("member \"" + name + "\": not a name that can be unpacked to a file");
  }
}

std::vector<std::string> MemberOrder(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  const std::filesystem::path list = folder / kMemberListFile;
  if (std::filesystem::exists(list)) {
    std::istringstream in(platform::ReadRegularFile(list, platform::kTextSourceCap));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) {
        RequireFileName(line);
        names.push_back(line);
      }
    }
    return names;
  }
  for (const resources::GameMember& member : resources::GameMembers()) {
    const bool picture = IsPictureName(member.Name) &&
                         std::filesystem::exists(folder / (Stem(member.Name) + ".png"));
    if (picture || std::filesystem::exists(folder / member.Name)) {
      names.push_back(member.Name);
    }
  }
  return names;
}

// A member as unpacking writes it: its bytes, its picture, its files.
struct UnpackedMember {
  std::vector<std::uint8_t> Bytes;
  std::optional<Picture> Drawn;  // the picture, when the member is one
  std::vector<std::string> Files;
};

std::string LowerCase(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

}  // namespace

std::vector<std::string> UnpackArchive(const std::filesystem::path& file,
                                       const std::filesystem::path& folder) {
  resources::Archive archive;
  if (std::string failure = resources::OpenArchive(archive, file); !failure.empty()) {
    throw std::runtime_error(failure);
  }
  if (archive.DirectoryBytesRead < resources::kDirectoryBytes) {
    throw std::runtime_error(file.string() +
                             ": directory: " + std::to_string(archive.DirectoryBytesRead) +
                             " bytes, a directory needs 8192");
  }
  std::filesystem::create_directories(folder);
  std::vector<std::string> written;
  std::string list;
  std::vector<std::uint8_t> bytes(resources::kMemberLoadLimit);
  const std::vector<ListedMember> listed = ListMembers(archive);
  for (const ListedMember& member : listed) {
    RequireFileName(member.Name);
  }
  // Each member's files, named before any is written: two members may not share a file (the
  // same name twice, or A.png raw beside the picture A.PCX), in any case of their letters.
  std::vector<UnpackedMember> unpacked;
  std::map<std::string, std::string> owners;  // file name in lower case -> member
  for (const ListedMember& member : listed) {
    UnpackedMember& out = unpacked.emplace_back();
    const std::size_t length = resources::LoadExtent(archive, member.Extent, bytes);
    out.Bytes.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    if (IsPictureName(member.Name)) {
      out.Drawn = DecodePicture(out.Bytes);
    }
    out.Files = {out.Drawn ? Stem(member.Name) + ".png" : member.Name};
    if (out.Drawn && IsRacePicture(member.Name)) {
      out.Files.push_back(Stem(member.Name) + ".game.png");
    }
    for (const std::string& name : out.Files) {
      const auto [owner, added] = owners.emplace(LowerCase(name), member.Name);
      if (!added) {
        throw std::runtime_error(file.string() + ": member " + member.Name + ": its file " + name +
                                 " is member " + owner->second + "'s already");
      }
    }
  }
  for (std::size_t m = 0; m < listed.size(); ++m) {
    const UnpackedMember& member = unpacked[m];
    list += listed[m].Name + "\n";
    if (!member.Drawn) {
      WriteFileBytes(folder / member.Files[0], member.Bytes);
    } else {
      WritePng(folder / member.Files[0], *member.Drawn);
      if (member.Files.size() > 1) {
        Picture inGame = *member.Drawn;
        inGame.Colours = GamePalette();
        WritePng(folder / member.Files[1], inGame);
      }
    }
    written.insert(written.end(), member.Files.begin(), member.Files.end());
  }
  WriteFileBytes(folder / kMemberListFile,
                 std::span(reinterpret_cast<const std::uint8_t*>(list.data()), list.size()));
  written.push_back(kMemberListFile);
  return written;
}

void PackArchive(const std::filesystem::path& folder, const std::filesystem::path& out) {
  std::vector<RawMember> members;
  for (const std::string& name : MemberOrder(folder)) {
    const bool picture = IsPictureName(name);
    const std::filesystem::path png = folder / (picture ? Stem(name) + ".png" : name);
    if (picture && std::filesystem::exists(png)) {
      members.push_back(EncodePictureMember({name, ReadPng(png, name)}));
    } else if (std::filesystem::exists(folder / name)) {
      members.push_back({name, ReadFileBytes(folder / name, platform::kMemberFileCap)});
    } else {
      throw std::runtime_error(name + ": " + png.filename().string() + " is not in " +
                               folder.string());
    }
  }
  WriteFileBytes(out, WriteArchive(members));
}

}  // namespace tools::data::archive
