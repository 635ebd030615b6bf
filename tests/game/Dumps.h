// Reading back what a headless run wrote: state dumps as JSON, screenshots as RGB pixels.
#pragma once

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/game/RunGame.h"

namespace gametest {

// A file name for a dump or shot of this test run; the test reads it back with ReadDump/ReadShot.
inline std::string OutputPath(const std::string& name) {
  return TempPath(name).string();
}

inline nlohmann::json ReadDump(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    return nlohmann::json::object();
  }
  return nlohmann::json::parse(in);
}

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

inline Shot ReadShot(const std::string& path) {
  Shot shot;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    return shot;
  }
  image.format = PNG_FORMAT_RGB;
  shot.Width = static_cast<int>(image.width);
  shot.Height = static_cast<int>(image.height);
  shot.Rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, shot.Rgb.data(), 0, nullptr)) {
    shot = Shot{};
  }
  return shot;
}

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
