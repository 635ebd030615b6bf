// What the game asks of the operating system: the folders it keeps the player's files in, its
// own program's file, files opened by any path, its command line as UTF-8 and the console. One
// function per kind of folder, so that every file the game keeps finds its place here. Linux and
// the page: platform/system/posix/; Windows: platform/windows/.
#pragma once

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::system {

// The player's settings: $XDG_CONFIG_HOME/ringroad (~/.config/ringroad when unset or not
// absolute); on Windows %APPDATA%\Ringroad.
std::filesystem::path ConfigFolder();
// What the game remembers between runs, such as the window's shape: $XDG_STATE_HOME/ringroad
// (~/.local/state/ringroad); on Windows %LOCALAPPDATA%\Ringroad.
std::filesystem::path StateFolder();
// The player's files the game keeps, such as records: $XDG_DATA_HOME/ringroad
// (~/.local/share/ringroad); on Windows %LOCALAPPDATA%\Ringroad.
std::filesystem::path DataFolder();
// Screenshots: $XDG_PICTURES_DIR/Ringroad (~/Pictures/Ringroad); on Windows Ringroad in the
// Pictures known folder.
std::filesystem::path PicturesFolder();
// How the help and the printed settings name a file in each of those folders to the player,
// in the system's own terms: "~/.config/ringroad/NAME (under $XDG_CONFIG_HOME when set)" on
// Linux, "%APPDATA%\Ringroad\NAME" on Windows.
std::string DescribeConfigFile(std::string_view name);
std::string DescribeStateFile(std::string_view name);
// The screenshots' folder: "~/Pictures/Ringroad (under $XDG_PICTURES_DIR when set)", or
// "Pictures\Ringroad".
std::string DescribePicturesFolder();

// The running program's own file, when the system can say.
std::optional<std::filesystem::path> ExecutableFile();

// A path from UTF-8 text (a command line's, a script's), and a path as UTF-8 text, the same
// on every system.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8(const std::filesystem::path& path);

// std::fopen for any path, always in binary mode ("r", "w", "a", with "+" as fopen has them),
// so that every file has the same bytes on every system. Null with errno set when it fails.
std::FILE* OpenFile(const std::filesystem::path& path, std::string_view mode);

// The local time at `time`.
std::tm LocalTime(std::time_t time);

// The program's arguments as UTF-8, whatever code page the system handed them in.
std::vector<std::string> Arguments(int argc, char** argv);

// Called first thing: on Windows, where the game is a windowed program that opens no console
// of its own, connects standard output and error to the console it was started from, if any.
// Elsewhere nothing.
void ReachConsole();

}  // namespace platform::system
