// Reading and writing window.toml.
#include "app/config/WindowMemory.h"

#include <toml++/toml.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

#include "app/config/OneLine.h"

namespace app::config {

namespace {
constexpr int kLargestScale = 16;
}  // namespace

std::optional<platform::sdl::WindowShape> ReadWindowMemory(const std::filesystem::path& file,
                                                           std::ostream& messages) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    return std::nullopt;
  }
  try {
    std::ifstream in(file, std::ios::binary);
    const toml::table table = toml::parse(in, file.string());
    const std::optional<std::int64_t> scale = table["scale"].value_exact<std::int64_t>();
    const std::optional<bool> fullscreen = table["fullscreen"].value_exact<bool>();
    if (!scale || *scale < 1 || *scale > kLargestScale || !fullscreen) {
      messages << "ringroad: " << file.string()
               << ": not the window's last shape (scale 1..16 and fullscreen); ignored\n";
      return std::nullopt;
    }
    return platform::sdl::WindowShape{static_cast<int>(*scale), *fullscreen};
  } catch (const toml::parse_error& parseError) {
    messages << "ringroad: " << file.string() << ":" << parseError.source().begin.line << ": "
             << OneLine(parseError.description()) << "; ignored\n";
    return std::nullopt;
  }
}

void WriteWindowMemory(const std::filesystem::path& file, const platform::sdl::WindowShape& shape,
                       std::ostream& messages) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::filesystem::path temporary = file;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
    out << "# The game window's last shape, written by Ringroad when it closes.\n"
        << "scale = " << shape.Scale << '\n'
        << "fullscreen = " << (shape.Fullscreen ? "true" : "false") << '\n';
    out.flush();
    if (!out) {
      messages << "ringroad: cannot write " << temporary.string()
               << "; the window's shape is not remembered\n";
      std::filesystem::remove(temporary, error);
      return;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    messages << "ringroad: cannot write " << file.string() << ": " << error.message() << '\n';
    std::filesystem::remove(temporary, error);
  }
}

}  // namespace app::config
