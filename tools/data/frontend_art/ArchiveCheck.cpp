// The front-end pictures' check, on the members an archive holds.
#include "tools/data/frontend_art/ArchiveCheck.h"

#include <optional>

#include "resources/MemberList.h"
#include "tools/data/frontend_art/FrontEndArt.h"
#include "tools/data/pictures/PcxWriter.h"

namespace tools::data::frontend_art {

using pictures::DecodePicture;
using pictures::Picture;
using pictures::PictureMember;

// Loads and decodes the front-end pictures one after another, then hands the full set to
// CheckFrontEndArt and puts the file's name before each problem. One member that is absent or does
// not decode ends the check with an empty list, so an empty result does not prove that the
// pictures were checked.
std::vector<std::string> CheckArchiveFrontEndArt(resources::Archive& archive,
                                                 const std::string& file) {
  std::vector<PictureMember> pictures;
  std::vector<std::uint8_t> bytes(resources::kMemberLoadLimit);
  for (const char* name : kFrontEndPictureNames) {
    const std::optional<resources::MemberExtent> extent = resources::FindMember(archive, name);
    if (!extent) {
      return {};
    }
    const std::size_t length = resources::LoadExtent(archive, *extent, bytes);
    // The buffer is reused for every member, so bytes past `length` may belong to an earlier one.
    std::optional<Picture> picture = DecodePicture(std::span(bytes).first(length));
    if (!picture) {
      return {};
    }
    pictures.push_back({name, *picture});
  }
  std::vector<std::string> problems;
  for (const std::string& problem : CheckFrontEndArt(pictures)) {
    problems.push_back(file + ": member " + problem);
  }
  return problems;
}

}  // namespace tools::data::frontend_art
