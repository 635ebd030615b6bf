// Screenshots decode, with libpng, to the picture the game showed: every pixel in its colour,
// whatever the runs of equal pixels the encoder turns into copies.
#include "platform/headless/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

namespace platform::headless {
namespace {

// Failures are reported with ADD_FAILURE because ASSERT macros need a function returning void. If
// the file can't be opened as a PNG, the result is empty and width is left alone, so callers check
// both before indexing.
std::vector<std::uint8_t> ReadRgb(const std::string& path, int& width) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::vector<std::uint8_t> rgb;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    ADD_FAILURE() << path << ": " << image.message;
    return rgb;
  }
  // The format must be set after the header is read, which fills in the file's own, and before
  // PNG_IMAGE_SIZE, which depends on it.
  image.format = PNG_FORMAT_RGB;
  width = static_cast<int>(image.width);
  rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    ADD_FAILURE() << path << ": " << image.message;
  }
  return rgb;
}

// Rows are packed with three bytes a pixel and no padding. Nothing checks the range, so x and y
// must lie inside the picture.
Rgb At(const std::vector<std::uint8_t>& rgb, int width, int x, int y) {
  const auto i = static_cast<std::size_t>((y * width + x) * 3);
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

TEST(PngFile, AGraphicsPictureDecodesToItsColours) {
  Frame frame;
  for (int i = 0; i < 256; ++i) {
    frame.Colours[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                        static_cast<std::uint8_t>(i * 7)};
  }
  // Runs of every length from 1 to 300 (past the longest copy), then noise, across row ends.
  std::size_t at = 0;
  // The runs take 300 * 301 / 2 = 45150 pixels and noise fills the rest. Neighbouring runs differ
  // in value even where the length wraps past 255, so they never merge.
  for (int length = 1; length <= 300 && at < kImageBytes; ++length) {
    for (int i = 0; i < length && at < kImageBytes; ++i) {
      frame.Pixels[at++] = static_cast<std::uint8_t>(length);
    }
  }
  for (std::uint32_t noise = 1; at < kImageBytes; ++at) {
    // The top byte is used because the low bits of such a generator repeat quickly.
    noise = noise * 1103515245u + 12345u;
    frame.Pixels[at] = static_cast<std::uint8_t>(noise >> 24);
  }
  const std::string path = (std::filesystem::temp_directory_path() / "picture.png").string();
  WritePng(path, frame);

  int width = 0;
  const std::vector<std::uint8_t> rgb = ReadRgb(path, width);
  ASSERT_EQ(width, kImageWidth);
  ASSERT_EQ(rgb.size(), kImageBytes * 3);
  for (std::size_t i = 0; i < kImageBytes; ++i) {
    const Rgb expected = frame.Colours[frame.Pixels[i]];
    const Rgb got = At(rgb, width, static_cast<int>(i % kImageWidth), static_cast<int>(i / kImageWidth));
    ASSERT_TRUE(got.R == expected.R && got.G == expected.G && got.B == expected.B)
        << "pixel " << i;
  }
}

TEST(PngFile, TheTextScreenShowsEachCharacterAsABlockOfItsColour) {
  Frame frame;
  frame.TextMode = true;
  frame.Text[0] = 'A';
  frame.Text[1] = 0x0E;  // yellow
  // A cell is a character byte followed by its attribute, 160 bytes to a row, so this is the last
  // of 80 by 25 cells, at 158 + 3840 = 3998.
  frame.Text[2 * 79 + 160 * 24] = 'z';
  frame.Text[2 * 79 + 160 * 24 + 1] = 0x1F;  // white on blue: the foreground counts
  const std::string path = (std::filesystem::temp_directory_path() / "text.png").string();
  WritePng(path, frame);

  int width = 0;
  const std::vector<std::uint8_t> rgb = ReadRgb(path, width);
  ASSERT_EQ(width, 640);
  const auto is = [&](int x, int y, Rgb colour) {
    const Rgb got = At(rgb, width, x, y);
    return got.R == colour.R && got.G == colour.G && got.B == colour.B;
  };
  // Each cell is 8 by 8 pixels with its block on 1 to 6, leaving a black border. The last cell
  // starts at (632, 192), so its block begins at (633, 193), and (639, 199) is black despite the
  // blue background attribute.
  EXPECT_TRUE(is(0, 0, {0, 0, 0}));
  EXPECT_TRUE(is(1, 1, {255, 255, 85}));
  EXPECT_TRUE(is(6, 6, {255, 255, 85}));
  EXPECT_TRUE(is(7, 6, {0, 0, 0}));
  EXPECT_TRUE(is(633, 193, {255, 255, 255}));
  EXPECT_TRUE(is(639, 199, {0, 0, 0}));
}

}  // namespace
}  // namespace platform::headless
