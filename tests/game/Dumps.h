// Reading back what a headless run wrote: state dumps as JSON, screenshots as RGB pixels. Only
// Dumps.cpp sees the JSON and PNG libraries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "tests/game/RunGame.h"

namespace gametest {

// A file name for a dump or shot of this test run; the test reads it back with Dump/ReadShot.
inline std::string OutputPath(const std::string& name) {
  return TempPath(name).string();
}

// One state dump, its values named by JSON pointer ("/cars/0/Rank"). A value asked for that the
// dump lacks, or holds as another type, fails the running test with a line naming the file and
// the pointer, and reads as "", 0 or false.
class Dump {
 public:
  using Value = std::variant<std::string, std::int64_t, bool>;

  explicit Dump(const std::string& path);

  std::string Text(const std::string& pointer) const;
  std::int64_t Number(const std::string& pointer) const;
  bool Flag(const std::string& pointer) const;
  // The number of elements of the array at `pointer`.
  std::size_t Count(const std::string& pointer) const;

 private:
  template <typename T>
  T Get(const std::string& pointer, const char* type) const;

  std::string path_;
  std::map<std::string, Value> values_;
  std::map<std::string, std::size_t> arrays_;
};

struct Shot {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgb;
  // True when every pixel of the rectangle (inclusive corners) is black.
  bool Black(int x1, int y1, int x2, int y2) const {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        const auto i = static_cast<std::size_t>((y * Width + x) * 3);
        if (Rgb[i] != 0 || Rgb[i + 1] != 0 || Rgb[i + 2] != 0)
          return false;
      }
    }
    return true;
  }
};

// The picture of a shot, or an empty one when the file cannot be read as a PNG.
Shot ReadShot(const std::string& path);

// The script lines that click the options screen's start box (mouse (280, 100): hit point
// (135, 103)) at
// `startMs` and skip the title scroll two seconds later: the race begins at startMs + 2050.
inline std::string StartRace(int startMs, const std::string& clicksBefore = "") {
  return clicksBefore + "at " + std::to_string(startMs) + " mouse 280 100 left\n" + "at " +
         std::to_string(startMs + 200) + " mouse 280 100 none\n" + "at " +
         std::to_string(startMs + 2000) + " key space down\n" + "at " +
         std::to_string(startMs + 2100) + " key space up\n";
}

inline constexpr const char* kSkipIntroduction =
    "at 500 key space down\n"
    "at 600 key space up\n";

}  // namespace gametest
