// The check the game makes right after opening the archive: every member it will ever ask for
// is present and long enough for its reader, so that nothing reaches the screen half-loaded.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/Archive.h"
#include "resources/MemberList.h"

namespace resources {

inline constexpr std::size_t kTrackProfileNeeds = 16384;  // 8192 step words
inline constexpr std::size_t kMinimapPathNeeds = 16384;
inline constexpr std::size_t kFontNeeds = 52 * 64;  // the glyphs the game draws

// The problem with one member, as a line naming the archive by `displayName` and the member
// ("Data.Dat: member KELTAC4.DAT: 9000 bytes, a track needs 16384"), or nothing when the
// member is fit for its reader. `scratch` holds at least 64000 bytes; it receives the member.
std::optional<std::string> CheckGameMember(Archive& archive, const GameMember& member,
                                           std::string_view displayName,
                                           std::span<std::uint8_t> scratch);

// Every problem found, one line each; empty when the archive is fit to play. A directory the
// file does not hold whole is one line and nothing more is examined.
std::vector<std::string> CheckArchive(Archive& archive, std::string_view displayName);

}  // namespace resources
