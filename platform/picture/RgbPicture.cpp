// Frames to RGB, the 4:3 enlargement, and PNG writing.
#include "platform/picture/RgbPicture.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/picture/PngEncoder.h"
#include "platform/system/System.h"

namespace platform::picture {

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

// unique_ptr calls this only for a non-null file, and the result of fclose is dropped here.
// WritePng therefore releases the file and closes it by hand, so that a failed close is noticed.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The index counts pixels, not bytes, and must be below Width * Height because nothing checks it
// here. Pixel 321 fills bytes 963 to 965.
void Put(RgbPicture& picture, std::size_t index, Rgb colour) {
  picture.Pixels[index * 3] = colour.R;
  picture.Pixels[index * 3 + 1] = colour.G;
  picture.Pixels[index * 3 + 2] = colour.B;
}

// Writes the PNG to an open file; false when the file refuses it.
bool WritePngTo(std::FILE* file, const RgbPicture& picture) {
  const std::vector<std::uint8_t> png = EncodePng(picture);
  return std::fwrite(png.data(), 1, png.size(), file) == png.size();
}

}  // namespace

RgbPicture FrameToRgb(const Frame& frame) {
  RgbPicture picture;
  picture.Width = frame.TextMode ? 640 : kImageWidth;
  picture.Height = kImageHeight;
  // The zero fill is the black background that text mode relies on: the loops below draw only the
  // characters' blocks.
  picture.Pixels.assign(static_cast<std::size_t>(picture.Width * picture.Height * 3), 0);
  if (!frame.TextMode) {
    for (std::size_t i = 0; i < kImageBytes; ++i) {
      Put(picture, i, frame.Colours[frame.Pixels[i]]);
    }
    return picture;
  }
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 80; ++column) {
      // A text row is 80 cells of two bytes, the character and then its attribute: row 2, column 5
      // has its character at 330 and its attribute at 331.
      const auto cell = static_cast<std::size_t>(row * 160 + column * 2);
      if (frame.Text[cell] == ' ' || frame.Text[cell] == 0) {
        continue;
      }
      // Only the low four bits, the foreground, count: attribute 0x1E gives entry 14, {255, 255,
      // 85}.
      const Rgb colour = kTextColours[frame.Text[cell + 1] & 0x0F];
      // Six of the cell's eight lines and columns are filled, so neighbouring characters stay two
      // black pixels apart.
      for (int y = row * 8 + 1; y < row * 8 + 7; ++y) {
        for (int x = column * 8 + 1; x < column * 8 + 7; ++x) {
          Put(picture, static_cast<std::size_t>(y * picture.Width + x), colour);
        }
      }
    }
  }
  return picture;
}

void LayOverlay(const Overlay& overlay, RgbPicture& picture) {
  if (picture.Width != kImageWidth || picture.Height != kImageHeight) {
    return;
  }
  for (std::size_t i = 0; i < overlay.Inks.size(); ++i) {
    std::uint8_t* pixel = &picture.Pixels[i * 3];
    const Rgb shown = OverlaidColour(overlay.Inks[i], {pixel[0], pixel[1], pixel[2]});
    pixel[0] = shown.R;
    pixel[1] = shown.G;
    pixel[2] = shown.B;
  }
}

RgbPicture SharpFourByThree(const RgbPicture& picture, int scale) {
  RgbPicture out;
  out.Width = 320 * scale;
  out.Height = 240 * scale;
  out.Pixels.resize(static_cast<std::size_t>(out.Width) * out.Height * 3);
  for (int y = 0; y < out.Height; ++y) {
    const int sourceY = y * picture.Height / out.Height;
    for (int x = 0; x < out.Width; ++x) {
      const int sourceX = x * picture.Width / out.Width;
      const std::size_t from = (static_cast<std::size_t>(sourceY) * picture.Width + sourceX) * 3;
      const std::size_t to = (static_cast<std::size_t>(y) * out.Width + x) * 3;
      std::memcpy(&out.Pixels[to], &picture.Pixels[from], 3);
    }
  }
  return out;
}

void WritePng(const std::filesystem::path& path, const RgbPicture& picture) {
  std::filesystem::path temporary = path;
  temporary += ".part";
  std::unique_ptr<std::FILE, FileCloser> file(platform::system::OpenFile(temporary, "w"));
  if (!file) {
    throw std::runtime_error("cannot write screenshot " + path.string() + ": " +
                             std::strerror(errno));
  }
  const bool written = WritePngTo(file.get(), picture);
  const bool closed = std::fclose(file.release()) == 0;
  std::error_code error;
  if (!written || !closed) {
    std::filesystem::remove(temporary, error);
    throw std::runtime_error("cannot write screenshot " + path.string());
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw std::runtime_error("cannot write screenshot " + path.string() + ": " + error.message());
  }
}

}  // namespace platform::picture
