// PNG encoding through libpng into memory, so that the file itself is written in one go beside
// its target and renamed over it. libpng reports errors by a long jump that lands right here;
// its error text goes into the one line of the refusal.
#include "tools/data/icon/Files.h"

#include <png.h>

#include <csetjmp>
#include <stdexcept>

#include "tools/data/archive/FileBytes.h"
#include "tools/data/icon/Art.h"
#include "tools/data/pictures/PngProblem.h"

namespace tools::data::icon {

namespace {

using archive::WriteFileBytes;
using pictures::PngProblem;

// Called by libpng for each piece of output. The io pointer is the vector that EncodeInto hands to
// png_set_write_fn, so the pieces join up there in the order they are produced.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

// Bytes go straight into the vector with nothing held back, so a flush has no work to do.
void NoFlush(png_structp) {}

// Returns false on failure, with the libpng structures released on that path as on the good one.
// `bytes` may then hold the start of a PNG, which EncodeRgbaPng drops by throwing.
bool EncodeInto(const RgbaImage& image, std::vector<std::uint8_t>& bytes, PngProblem& problem) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &problem, pictures::KeepPngError,
                                            pictures::IgnorePngWarning);
  if (png == nullptr) {
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // Built before setjmp on purpose: a long jump runs no destructors, so a vector created after
  // that point would be jumped over.
  std::vector<png_const_bytep> rows(static_cast<std::size_t>(image.Height));
  for (int y = 0; y < image.Height; ++y) {
    // Each row pointer refers to the image's own pixels, without a copy. Red is the first field of
    // Rgba, so its address is where the row's bytes begin.
    rows[static_cast<std::size_t>(y)] = &image.At(0, y).Red;
  }
  // The null test comes first, so the jump point is set only when both structures exist. setjmp
  // gives 0 on the way in; an error in a libpng call below comes back here with another value and
  // takes the cleanup branch.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
  // Eight bits a channel in RGBA order is exactly how Rgba lies in memory, so the rows need no
  // conversion.
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width),
               static_cast<png_uint_32>(image.Height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_rows(png, const_cast<png_bytepp>(rows.data()), static_cast<png_uint_32>(image.Height));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

// Padding in Rgba would put stray bytes between the channels libpng reads.
static_assert(sizeof(Rgba) == 4, "an icon row is written straight from its pixels");

std::vector<std::uint8_t> EncodeRgbaPng(const RgbaImage& image) {
  std::vector<std::uint8_t> bytes;
  PngProblem problem{};
  if (!EncodeInto(image, bytes, problem)) {
    throw std::runtime_error("cannot encode a " + std::to_string(image.Width) + "x" +
                             std::to_string(image.Height) + " PNG" + pictures::Saying(problem));
  }
  return bytes;
}

std::vector<std::filesystem::path> WriteIconTheme(const std::filesystem::path& folder,
                                                  const std::string& name) {
  std::vector<std::filesystem::path> written;
  for (const int size : kIconSizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path path = folder / (side + "x" + side) / "apps" / (name + ".png");
    // The error-code overload is used so that the refusal can begin with the folder's name.
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
      throw std::runtime_error(path.parent_path().string() +
                               ": cannot make the folder: " + error.message());
    }
    // A failure at one size ends the loop by an exception; the smaller sizes already written stay
    // on disk.
    WriteFileBytes(path, EncodeRgbaPng(DrawIcon(size)));
    written.push_back(path);
  }
  return written;
}

std::vector<std::filesystem::path> WritePageIcons(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    throw std::runtime_error(folder.string() + ": cannot make the folder: " + error.message());
  }
  std::vector<std::filesystem::path> written;
  for (const int size : kPageIconSizes) {
    const std::filesystem::path path = folder / ("icon-" + std::to_string(size) + ".png");
    WriteFileBytes(path, EncodeRgbaPng(DrawIcon(size)));
    written.push_back(path);
  }
  return written;
}

void WriteWindowIconBytes(const std::filesystem::path& path) {
  const RgbaImage icon = DrawIcon(kWindowIconSize);
  std::string text = "// The window icon, " + std::to_string(kWindowIconSize) + "x" +
                     std::to_string(kWindowIconSize) + " RGBA, made by ringroad-data icon.\n";
  int column = 0;
  for (const Rgba& pixel : icon.Pixels) {
    for (const std::uint8_t byte : {pixel.Red, pixel.Green, pixel.Blue, pixel.Alpha}) {
      text += std::to_string(byte);
      // Sixteen numbers, four pixels, go on a line. The last number also gets a comma, which a C++
      // initialiser list allows.
      text += ++column % 16 == 0 ? ",\n" : ",";
    }
  }
  WriteFileBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace tools::data::icon
