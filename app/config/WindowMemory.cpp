// Reading and writing window.toml.
#include "app/config/WindowMemory.h"

#include <toml++/toml.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "app/config/OneLine.h"
#include "app/config/ReplaceFile.h"
#include "platform/RegularFile.h"

namespace app::config {

namespace {
// Keeps the window's scale and full screen state in a small TOML file between runs. Reading takes
// both values or neither, and a missing or unusable file leaves the caller with nothing rather
// than an exception. Writing goes to a neighbouring file first and renames it over the old one, so
// a write that fails halfway leaves the previous shape intact.
constexpr int kLargestScale = 16;
}  // namespace

std::optional<platform::sdl::WindowShape> ReadWindowMemory(const std::filesystem::path& file,
                                                           std::ostream& messages) {
  std::string text;
  try {
    text = platform::ReadRegularFile(file, platform::kSettingsFileCap);
  } catch (const platform::FileReadError& error) {
    if (!error.Missing) {
      messages << "ringroad: " << error.what() << "; ignored\n";
    }
    return std::nullopt;
  }
  try {
    const toml::table table = toml::parse(text, file.string());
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
  std::string text = "# The game window's last shape, written by Ringroad when it closes.\n";
  text += "scale = " + std::to_string(shape.Scale) + "\n";
  text += std::string("fullscreen = ") + (shape.Fullscreen ? "true" : "false") + "\n";
  try {
    ReplaceFile(file, text);
  } catch (const ReplaceFileError& failure) {
    messages << "ringroad: " << failure.what() << "; the window's shape is not remembered\n";
  }
}

}  // namespace app::config
