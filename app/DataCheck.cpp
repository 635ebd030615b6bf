// The check of Data.Dat before start-up.
#include "app/DataCheck.h"

#include <ostream>

#include "resources/Archive.h"
#include "resources/StartupCheck.h"

namespace app {

// Stops with false after one line when the archive does not open; otherwise writes out the whole
// list of problems and closes the archive before answering, so one run shows them all.
bool DataFitToPlay(const std::filesystem::path& path, std::ostream& report) {
  resources::Archive archive;
  if (const std::string failure = resources::OpenArchive(archive, path); !failure.empty()) {
    report << failure << '\n';
    return false;
  }
  const std::vector<std::string> problems = resources::CheckArchive(archive, path.string());
  for (const std::string& problem : problems) {
    report << problem << '\n';
  }
  resources::CloseArchive(archive);
  return problems.empty();
}

}  // namespace app
