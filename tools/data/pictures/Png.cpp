// PNG reading and writing through libpng. libpng reports its errors by a long jump; each call
// into it is wrapped so that the jump lands right here, with nothing of ours left to unwind.
// Its error text is kept for the one line a refusal gives, and it prints nothing itself.
#include "tools/data/pictures/Png.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/RegularFile.h"
#include "tools/data/pictures/PngProblem.h"

namespace tools::data::pictures {

namespace {

// Moves pictures between files and memory in two layers. ReadPngContents and WritePngContents hold
// the libpng calls and report failure as false; ReadPng and WritePng open the file, turn a failure
// into an exception with libpng's text, and convert between 6-bit and 8-bit palettes. Reading
// first collects raw rows and the palette in a PngContents, and only then resolves each pixel to a
// palette index.
constexpr int kWidth = platform::kImageWidth;
constexpr int kHeight = platform::kImageHeight;

// Copies the top two bits into the low ones so that the range fills out: 63 becomes 255 and 32
// becomes 130, and >> 2 brings both back.
std::uint8_t Widen(std::uint8_t component) {
  return static_cast<std::uint8_t>((component << 2) | (component >> 4));
}

// Closes the file on every way out of the owning function, including a throw. The libpng helpers
// only borrow the pointer.
struct FileHandle {
  std::FILE* File = nullptr;
  ~FileHandle() {
    if (File != nullptr) {
      std::fclose(File);
    }
  }
};

// What libpng hands back: the pixel bytes (one index, or three colour bytes) and the palette.
struct PngContents {
  bool Indexed = false;
  int Channels = 1;
  // Width and Height stay 0 until the header has been read, which lets ReadPng tell a picture of
  // the wrong size from an unreadable file.
  png_uint_32 Width = 0;
  png_uint_32 Height = 0;
  std::vector<png_byte> Rows;  // kHeight rows of kWidth * Channels bytes once the size is known
  std::array<png_color, 256> Colours{};
  // Stays 0 when the file has no palette chunk, which ReadPng refuses.
  int ColourCount = 0;
  PngProblem Problem{};
};

// Returns false when libpng found an error or the picture is not 320x200.
bool ReadPngContents(std::FILE* file, PngContents& contents) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &contents.Problem, KeepPngError,
                                           IgnorePngWarning);
  if (png == nullptr) {
    return false;
  }
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rowPointers(kHeight);
  contents.Rows.resize(static_cast<std::size_t>(kWidth) * kHeight * 3);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  contents.Width = png_get_image_width(png, info);
  contents.Height = png_get_image_height(png, info);
  if (contents.Width != kWidth || contents.Height != kHeight) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  const png_byte colourType = png_get_color_type(png, info);
  contents.Indexed = colourType == PNG_COLOR_TYPE_PALETTE;
  png_colorp palette = nullptr;
  int paletteSize = 0;
  if (png_get_PLTE(png, info, &palette, &paletteSize) != 0) {
    contents.ColourCount = paletteSize;
    for (int i = 0; i < paletteSize && i < 256; ++i) {
      contents.Colours[static_cast<std::size_t>(i)] = palette[i];
    }
  }
  if (contents.Indexed) {
    png_set_packing(png);
    contents.Channels = 1;
  } else {
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_gray_to_rgb(png);
    contents.Channels = 3;
  }
  png_read_update_info(png, info);
  const std::size_t rowBytes = static_cast<std::size_t>(kWidth) * contents.Channels;
  for (int y = 0; y < kHeight; ++y) {
    rowPointers[static_cast<std::size_t>(y)] = contents.Rows.data() + y * rowBytes;
  }
  png_read_image(png, rowPointers.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

bool WritePngContents(std::FILE* file, const Picture& picture, PngProblem& problem) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &problem, KeepPngError, IgnorePngWarning);
  if (png == nullptr) {
    return false;
  }
  png_infop info = png_create_info_struct(png);
  std::array<png_color, 256> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = {Widen(picture.Colours[i][0]), Widen(picture.Colours[i][1]),
                  Widen(picture.Colours[i][2])};
  }
  // The rows point straight into the picture's pixels without a copy. As in reading, this vector
  // is built before setjmp so that an error jump leaves nothing to unwind.
  std::vector<png_const_bytep> rowPointers(kHeight);
  for (int y = 0; y < kHeight; ++y) {
    rowPointers[static_cast<std::size_t>(y)] = picture.Pixels.data() + platform::PixelOffset(0, y);
  }
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  png_write_info(png, info);
  // The cast only satisfies libpng's parameter type; the pixels are not modified.
  png_write_rows(png, const_cast<png_bytepp>(rowPointers.data()), kHeight);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Gives column, then row, both from 0: pixel 645 is "5, 2".
std::string PixelName(std::size_t pixel) {
  std::string name = std::to_string(pixel % kWidth);
  name += ", ";
  name += std::to_string(pixel / kWidth);
  return name;
}

}  // namespace

void WritePng(const std::filesystem::path& path, const Picture& picture) {
  FileHandle handle{std::fopen(path.c_str(), "wb")};
  // Starts zeroed, so when the file could not be opened Saying adds nothing to the message.
  PngProblem problem{};
  if (handle.File == nullptr || !WritePngContents(handle.File, picture, problem)) {
    throw std::runtime_error(path.string() + ": cannot write the PNG" + Saying(problem));
  }
}

Picture ReadPng(const std::filesystem::path& path, const std::string& pictureName) {
  platform::OpenedFile opened;
  try {
    opened = platform::OpenRegularFile(path, platform::kPictureFileCap);
  } catch (const platform::FileReadError& error) {
    throw std::runtime_error(pictureName + ": " + error.what());
  }
  PngContents contents;
  if (!ReadPngContents(opened.File.get(), contents)) {
    if (contents.Width != 0 && (contents.Width != kWidth || contents.Height != kHeight)) {
      throw std::runtime_error(pictureName + ": " + path.string() + " is " +
                               std::to_string(contents.Width) + "x" +
                               std::to_string(contents.Height) + ", a picture is 320x200");
    }
    throw std::runtime_error(pictureName + ": " + path.string() + " is not a readable PNG" +
                             Saying(contents.Problem));
  }
  if (contents.ColourCount == 0) {
    throw std::runtime_error(pictureName + ": " + path.string() + " has no palette");
  }
  Picture picture;
  for (int i = 0; i < contents.ColourCount; ++i) {
    const png_color& colour = contents.Colours[static_cast<std::size_t>(i)];
    picture.Colours[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(colour.red >> 2),
                                                    static_cast<std::uint8_t>(colour.green >> 2),
                                                    static_cast<std::uint8_t>(colour.blue >> 2)};
  }
  for (std::size_t pixel = 0; pixel < platform::kImageBytes; ++pixel) {
    int index = -1;
    if (contents.Indexed) {
      index = contents.Rows[pixel];
      if (index >= contents.ColourCount) {
        index = -1;
      }
    } else {
      const png_byte* rgb = &contents.Rows[pixel * 3];
      for (int i = 0; i < contents.ColourCount && index < 0; ++i) {
        const png_color& colour = contents.Colours[static_cast<std::size_t>(i)];
        if (colour.red == rgb[0] && colour.green == rgb[1] && colour.blue == rgb[2]) {
          index = i;
        }
      }
    }
    if (index < 0) {
      throw std::runtime_error(pictureName + ": pixel (" + PixelName(pixel) + ")" +
                               " has a colour outside the picture's palette");
    }
    picture.Pixels[pixel] = static_cast<std::uint8_t>(index);
  }
  return picture;
}

}  // namespace tools::data::pictures
