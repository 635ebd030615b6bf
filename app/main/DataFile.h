// Where the game's Data.Dat is: the file named on the command line, or the first found of the
// places a player or an installation puts it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct DataFileSearch {
  std::optional<std::filesystem::path> Found;
  std::vector<std::filesystem::path> Tried;  // in the order looked at
};

// `given` when it is not empty, without looking further (a missing file is the archive check's
// to report). Otherwise "Data.Dat" in the current folder, beside the game's binary, then in the
// installed data folder found from the binary's own folder, so a moved installation still
// finds its data.
DataFileSearch FindDataFile(const std::string& given);

// One line for a search that found nothing, naming every place tried.
std::string DataFileNotFound(const DataFileSearch& search);

}  // namespace app
