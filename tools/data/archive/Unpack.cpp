// Unpacking an archive to files and packing it again.
#include "tools/data/archive/Unpack.h"

#include <algorithm>
#include <cctype>
#include <fstream>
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
  const bool safe =
      !name.empty() && name.front() != '.' && name != kMemberListFile &&
      std::all_of(name.begin(), name.end(), [](char c) {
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
  for (const ListedMember& member : listed) {
    list += member.Name + "\n";
    const std::size_t length = resources::LoadExtent(archive, member.Extent, bytes);
    const std::span<const std::uint8_t> memberBytes(bytes.data(), length);
    std::optional<Picture> picture;
    if (IsPictureName(member.Name)) {
      picture = DecodePicture(memberBytes);
    }
    if (!picture) {
      WriteFileBytes(folder / member.Name, memberBytes);
      written.push_back(member.Name);
      continue;
    }
    WritePng(folder / (Stem(member.Name) + ".png"), *picture);
    written.push_back(Stem(member.Name) + ".png");
    if (IsRacePicture(member.Name)) {
      picture->Colours = GamePalette();
      WritePng(folder / (Stem(member.Name) + ".game.png"), *picture);
      written.push_back(Stem(member.Name) + ".game.png");
    }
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
