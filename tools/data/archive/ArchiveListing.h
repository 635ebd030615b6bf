// The members an archive's directory lists, as the data tools see them: entry after entry until
// the first one with an empty name (the entry that ends the last member).
#pragma once

#include <string>
#include <vector>

#include "resources/Archive.h"

namespace tools::data::archive {

struct ListedMember {
  std::string Name;  // the name field up to its first zero byte
  resources::MemberExtent Extent;
};

std::vector<ListedMember> ListMembers(const resources::Archive& archive);

// A picture member by its name (".PCX").
bool IsPictureName(const std::string& name);

}  // namespace tools::data::archive
