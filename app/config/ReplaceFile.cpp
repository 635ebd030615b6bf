// Writing a file through a temporary one renamed into place.
#include "app/config/ReplaceFile.h"

#include <fstream>
#include <system_error>

namespace app::config {

void ReplaceFile(const std::filesystem::path& file, std::string_view text) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::filesystem::path temporary = file;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
    out << text;
    out.flush();
    if (!out) {
      std::filesystem::remove(temporary, error);
      throw ReplaceFileError("cannot write " + temporary.string());
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    const std::string reason = error.message();
    std::filesystem::remove(temporary, error);
    throw ReplaceFileError("cannot write " + file.string() + ": " + reason);
  }
}

}  // namespace app::config
