// Writing screenshots with libpng.
#include "platform/headless/PngFile.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform::headless {

namespace {

// The sixteen text colours of the CGA attribute byte.
constexpr std::array<Rgb, 16> kTextColours = {{{0, 0, 0},
                                               {0, 0, 170},
                                               {0, 170, 0},
                                               {0, 170, 170},
                                               {170, 0, 0},
                                               {170, 0, 170},
                                               {170, 85, 0},
                                               {170, 170, 170},
                                               {85, 85, 85},
                                               {85, 85, 255},
                                               {85, 255, 85},
                                               {85, 255, 255},
                                               {255, 85, 85},
                                               {255, 85, 255},
                                               {255, 255, 85},
                                               {255, 255, 255}}};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void WritePng(const std::string& path, const Frame& frame) {
  const int width = frame.TextMode ? 640 : kImageWidth;
  const int height = kImageHeight;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3), 0);
  if (frame.TextMode) {
    for (int row = 0; row < 25; ++row) {
      for (int column = 0; column < 80; ++column) {
        const auto cell = static_cast<std::size_t>(row * 160 + column * 2);
        if (frame.Text[cell] == ' ' || frame.Text[cell] == 0) {
          continue;
        }
        const Rgb colour = kTextColours[frame.Text[cell + 1] & 0x0F];
        for (int y = row * 8 + 1; y < row * 8 + 7; ++y) {
          for (int x = column * 8 + 1; x < column * 8 + 7; ++x) {
            std::uint8_t* pixel = &rgb[static_cast<std::size_t>((y * width + x) * 3)];
            pixel[0] = colour.R;
            pixel[1] = colour.G;
            pixel[2] = colour.B;
          }
        }
      }
    }
  } else {
    for (std::size_t i = 0; i < kImageBytes; ++i) {
      const Rgb colour = frame.Colours[frame.Pixels[i]];
      rgb[i * 3] = colour.R;
      rgb[i * 3 + 1] = colour.G;
      rgb[i * 3 + 2] = colour.B;
    }
  }

  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    throw std::runtime_error("cannot write screenshot " + path + ": " + std::strerror(errno));
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot write screenshot " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, &rgb[static_cast<std::size_t>(y * width * 3)]);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
}

}  // namespace platform::headless
