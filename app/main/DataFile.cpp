// The search for Data.Dat, from the current folder to the installed data folder.
#include "app/main/DataFile.h"

#include <algorithm>

#include "app/main/InstallLayout.h"
#include "platform/system/System.h"

namespace app {

namespace {

// Finds the data file by building a list of candidate paths and taking the first that is a regular
// file. Each candidate is noted in Tried before it is tested, so after a failed search
// DataFileNotFound can name them all. A path given by the caller skips both the list and the test,
// leaving Tried empty.
constexpr char kDataFileName[] = "Data.Dat";

std::vector<std::filesystem::path> PlacesToLook() {
  std::error_code error;
  std::vector<std::filesystem::path> places;
  const std::filesystem::path here = std::filesystem::current_path(error);
  places.push_back(error ? std::filesystem::path(kDataFileName) : here / kDataFileName);
  if (const std::optional<std::filesystem::path> binary = platform::system::ExecutableFile()) {
    const std::filesystem::path folder = binary->parent_path();
    places.push_back(folder / kDataFileName);
    places.push_back((folder / kInstalledDataFromExecutable / kDataFileName).lexically_normal());
  }
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

}  // namespace

DataFileSearch FindDataFile(const std::string& given) {
  DataFileSearch search;
  if (!given.empty()) {
    search.Found = platform::system::PathFromUtf8(given);
    return search;
  }
  for (const std::filesystem::path& place : PlacesToLook()) {
    search.Tried.push_back(place);
    std::error_code error;
    if (std::filesystem::is_regular_file(place, error)) {
      search.Found = place;
      return search;
    }
  }
  return search;
}

std::string DataFileNotFound(const DataFileSearch& search) {
  std::string line = std::string("no ") + kDataFileName + " found; looked for ";
  for (std::size_t i = 0; i < search.Tried.size(); ++i) {
    line += (i == 0 ? "" : ", ") + platform::system::Utf8(search.Tried[i]);
  }
  return line + " (name one with --data FILE)";
}

}  // namespace app
