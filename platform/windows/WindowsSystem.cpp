// The system's side on Windows: the known folders, the program's own file, wide file names and
// the command line read as UTF-16, and the console of a windowed program.
#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>

#include <io.h>
#include <cstdio>
#include <cwchar>
#include <memory>

#include "platform/system/System.h"

namespace platform::system {

namespace {

constexpr wchar_t kGameFolder[] = L"Ringroad";

// The known folder `id` with the game's folder in it; the current folder's Ringroad when the
// system knows no such folder.
std::filesystem::path KnownFolder(const KNOWNFOLDERID& id) {
  PWSTR folder = nullptr;
  std::filesystem::path path;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &folder))) {
    path = folder;
  }
  CoTaskMemFree(folder);
  return path / kGameFolder;
}

std::string Utf8FromWide(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) {
    return {};
  }
  std::string out(static_cast<std::size_t>(size - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
  return out;
}

// Whether one of the C library's streams has somewhere to go: a windowed program started from
// a console inherits none, while one whose output is redirected inherits the file or pipe.
bool Connected(std::FILE* stream) {
  const intptr_t handle = _get_osfhandle(_fileno(stream));
  return handle != -1 && handle != -2;
}

void ToConsole(std::FILE* stream) {
  std::FILE* reopened = nullptr;
  if (_wfreopen_s(&reopened, L"CONOUT$", L"w", stream) == 0) {
    std::setvbuf(stream, nullptr, stream == stderr ? _IONBF : _IOLBF, 1024);
  }
}

}  // namespace

std::filesystem::path ConfigFolder() {
  return KnownFolder(FOLDERID_RoamingAppData);
}

std::filesystem::path StateFolder() {
  return KnownFolder(FOLDERID_LocalAppData);
}

std::filesystem::path DataFolder() {
  return KnownFolder(FOLDERID_LocalAppData);
}

std::filesystem::path PicturesFolder() {
  return KnownFolder(FOLDERID_Pictures);
}

std::string DescribeConfigFile(std::string_view name) {
  return "%APPDATA%\\Ringroad\\" + std::string(name);
}

std::string DescribeStateFile(std::string_view name) {
  return "%LOCALAPPDATA%\\Ringroad\\" + std::string(name);
}

std::string DescribePicturesFolder() {
  return "Pictures\\Ringroad";
}

std::optional<std::filesystem::path> ExecutableFile() {
  // Long paths reach 32767 characters; the first try fits nearly all.
  for (DWORD size = MAX_PATH; size <= 32768; size *= 2) {
    const auto buffer = std::make_unique<wchar_t[]>(size);
    const DWORD length = GetModuleFileNameW(nullptr, buffer.get(), size);
    if (length == 0) {
      return std::nullopt;
    }
    if (length < size) {
      return std::filesystem::path(buffer.get(), buffer.get() + length);
    }
  }
  return std::nullopt;
}

std::FILE* OpenFile(const std::filesystem::path& path, std::string_view mode) {
  std::wstring wideMode(mode.begin(), mode.end());
  wideMode += L'b';
  return _wfopen(path.c_str(), wideMode.c_str());
}

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  localtime_s(&local, &time);
  return local;
}

std::vector<std::string> Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    return {argv, argv + argc};
  }
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) {
    arguments.push_back(Utf8FromWide(wide[i]));
  }
  LocalFree(wide);
  return arguments;
}

void ReachConsole() {
  const bool outputConnected = Connected(stdout);
  const bool errorConnected = Connected(stderr);
  if ((outputConnected && errorConnected) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
    return;
  }
  if (!outputConnected) {
    ToConsole(stdout);
  }
  if (!errorConnected) {
    ToConsole(stderr);
  }
}

}  // namespace platform::system
