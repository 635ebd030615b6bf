// Writing screenshots as PNG files, byte for byte the same on every machine.
#include "platform/headless/PngFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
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

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0) {
  crc = ~crc;
  for (const std::uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
  }
  return ~crc;
}

void PutChunk(std::vector<std::uint8_t>& png, const char (&type)[5],
              const std::vector<std::uint8_t>& data) {
  PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  PutBigEndian(png, Crc32(std::span(png).subspan(typeAt)));
}

// A zlib stream of stored (uncompressed) deflate blocks: every build writes the same bytes,
// with nothing to link.
std::vector<std::uint8_t> ZlibStored(const std::vector<std::uint8_t>& data) {
  constexpr std::size_t kBlock = 65535;
  std::vector<std::uint8_t> out = {0x78, 0x01};
  std::size_t at = 0;
  do {
    const std::size_t length = std::min(kBlock, data.size() - at);
    const bool last = at + length == data.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(length));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.push_back(static_cast<std::uint8_t>(~length));
    out.push_back(static_cast<std::uint8_t>(~length >> 8));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < data.size());
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian(out, (b << 16) | a);
  return out;
}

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

  std::vector<std::uint8_t> rows;
  rows.reserve(rgb.size() + height);
  for (int y = 0; y < height; ++y) {
    rows.push_back(0);  // filter: none
    const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(y * width * 3);
    rows.insert(rows.end(), row, row + width * 3);
  }
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", ZlibStored(rows));
  PutChunk(png, "IEND", {});

  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    throw std::runtime_error("cannot write screenshot " + path + ": " + std::strerror(errno));
  }
  if (std::fwrite(png.data(), 1, png.size(), file.get()) != png.size() ||
      std::fclose(file.release()) != 0) {
    throw std::runtime_error("cannot write screenshot " + path);
  }
}

}  // namespace platform::headless
