// Paths to and from UTF-8 text, through char8_t so that no code page takes part.
#include "platform/system/System.h"

namespace platform::system {

std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace platform::system
