// The system's side on Linux (and under the page's emscripten): the XDG base directories with
// their documented fallbacks under the home folder, /proc/self/exe, plain fopen.
#include <cstdlib>
#include <string>

#include "platform/system/System.h"

namespace platform::system {

namespace {

// The folder named by `variable` when it is set to an absolute path, else `fallback` under
// the home folder.
std::filesystem::path BaseDirectory(const char* variable, const char* fallback) {
  if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
    return value;
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "") / fallback;
}

}  // namespace

std::filesystem::path ConfigFolder() {
  return BaseDirectory("XDG_CONFIG_HOME", ".config") / "ringroad";
}

std::filesystem::path StateFolder() {
  return BaseDirectory("XDG_STATE_HOME", ".local/state") / "ringroad";
}

std::filesystem::path DataFolder() {
  return BaseDirectory("XDG_DATA_HOME", ".local/share") / "ringroad";
}

std::filesystem::path PicturesFolder() {
  return BaseDirectory("XDG_PICTURES_DIR", "Pictures") / "Ringroad";
}

std::string DescribeConfigFile(std::string_view name) {
  return "~/.config/ringroad/" + std::string(name) + " (under $XDG_CONFIG_HOME when set)";
}

std::string DescribeStateFile(std::string_view name) {
  return "~/.local/state/ringroad/" + std::string(name) + " (under $XDG_STATE_HOME when set)";
}

std::string DescribePicturesFolder() {
  return "~/Pictures/Ringroad (under $XDG_PICTURES_DIR when set)";
}

std::optional<std::filesystem::path> ExecutableFile() {
  std::error_code error;
  std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    return std::nullopt;
  }
  return binary;
}

std::FILE* OpenFile(const std::filesystem::path& path, std::string_view mode) {
  const std::string binaryMode = std::string(mode) + "b";
  return std::fopen(path.c_str(), binaryMode.c_str());
}

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

std::vector<std::string> Arguments(int argc, char** argv) {
  return {argv, argv + argc};
}

void ReachConsole() {}

}  // namespace platform::system
