// The check of Data.Dat made before anything starts: every member the game will ask for is
// there and whole, so that bad data never reaches a window or the screen.
// Added: a damaged Data.Dat is refused with one line naming the member, where it would have
// been read past its end.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

// Writes one line per problem to `report`, naming the file as given and the member; true when
// the archive is fit to play.
bool DataFitToPlay(const std::filesystem::path& path, std::ostream& report);

}  // namespace app
