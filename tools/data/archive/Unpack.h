// `ringroad-data unpack` and `pack`: an archive to a folder of PNGs and raw files, and back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools::data::archive {

inline constexpr const char* kMemberListFile = "members.txt";

// Writes each picture member as NAME.png in its own palette (the circuits' race pictures also
// as NAME.game.png in the race palette), each other member, or a picture that does not decode,
// as its raw bytes under its member name, and the member names in entry order to members.txt.
// Returns the names of the files written. Throws std::runtime_error.
std::vector<std::string> UnpackArchive(const std::filesystem::path& file,
                                       const std::filesystem::path& folder);

// Builds the archive from a folder written by UnpackArchive: the members named by members.txt
// in its order (without it, the game's members found there, in the game's order), each picture
// from NAME.png when there is one, else from its raw file. Throws std::runtime_error naming the
// member that cannot be made.
void PackArchive(const std::filesystem::path& folder, const std::filesystem::path& out);

}  // namespace tools::data::archive
