// The desktop icon: the resampling it is made with, the picture at each size, and the files the
// data tool writes for the desktop and the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/data/archive/FileBytes.h"
#include "tools/data/icon/Art.h"
#include "tools/data/icon/Files.h"
#include "tools/data/icon/RgbaImage.h"
#include "tools/data/icon/WindowsIcon.h"

namespace {

namespace icon = tools::data::icon;

// Follows the icon from its building blocks to its files. Resampling and layering are checked on
// images of a few pixels with exact results, the drawn icon by its corners, centre and amount of
// red, and the PNG encoder by how it refuses an empty image. The last test runs the data tool as a
// separate process and compares its window bytes with an icon drawn here, so the tool and this
// test must be built from the same drawing code.
constexpr icon::Rgba kRed = {255, 0, 0, 255};
constexpr icon::Rgba kBlue = {0, 0, 255, 255};
constexpr icon::Rgba kClear = {};

// Builds an image one pixel high from the listed pixels. std::copy does not grow its target, so
// the image's constructor must already have sized Pixels to the width.
icon::RgbaImage Row(std::initializer_list<icon::Rgba> pixels) {
  icon::RgbaImage image(static_cast<int>(pixels.size()), 1);
  std::copy(pixels.begin(), pixels.end(), image.Pixels.begin());
  return image;
}

TEST(IconResample, EnlargesByRepeatingAndShrinksByCoverageWeightedByAlpha) {
  struct Case {
    const char* What;
    icon::RgbaImage From;
    int Width;
    std::vector<icon::Rgba> Expected;
  };
  // Colours are averaged by coverage times alpha, alpha by coverage alone, and halves round up:
  // 255 / 2 = 127.5 gives 128. In the last case the first new pixel holds 1 red and 0.5 blue, so
  // red is 255 / 1.5 = 170 and blue 85; the second holds 0.5 blue and 1 clear, so alpha is 255 *
  // 0.5 / 1.5 = 85 while the blue stays 255.
  const std::vector<Case> cases = {
      {"whole factor", Row({kRed, kBlue}), 6, {kRed, kRed, kRed, kBlue, kBlue, kBlue}},
      {"half and half", Row({kRed, kBlue}), 1, {{128, 0, 128, 255}}},
      // A clear pixel thins the colour it meets but never darkens it.
      {"into the clear", Row({kRed, kClear}), 1, {{255, 0, 0, 128}}},
      // Each new pixel covers one and a half old ones: red and half the blue, then half the
      // blue and the clear one.
      {"one and a half each", Row({kRed, kBlue, kClear}), 2, {{170, 0, 85, 255}, {0, 0, 255, 85}}},
  };
  for (const Case& test : cases) {
    const icon::RgbaImage result = icon::Resample(test.From, test.Width, 1);
    EXPECT_EQ(result.Pixels, test.Expected) << test.What;
  }
}

TEST(IconLayOver, BlendsByAlphaAndDropsWhatFallsOutside) {
  icon::RgbaImage bottom(3, 2);
  bottom.Pixels.assign(6, kBlue);
  icon::RgbaImage top(2, 2);
  top.Pixels = {kRed, {255, 0, 0, 0}, {255, 0, 0, 128}, kRed};
  icon::LayOver(bottom, top, 2, 1);  // only top's (0, 0) lands inside, at (2, 1)
  // A negative offset cuts top's first row and column away. The neighbours checked below must stay
  // blue, which shows that the cut pixels were dropped and not moved elsewhere.
  icon::LayOver(bottom, top, -1, -1);
  EXPECT_EQ(bottom.At(2, 1), kRed);
  EXPECT_EQ(bottom.At(0, 0), kRed);  // top's (1, 1)
  EXPECT_EQ(bottom.At(1, 0), kBlue);
  EXPECT_EQ(bottom.At(1, 1), kBlue);
}

TEST(IconArt, EachSizeIsARoundedTileWithTheRedCarOnIt) {
  for (const int size : icon::kIconSizes) {
    const icon::RgbaImage icon = icon::DrawIcon(size);
    ASSERT_EQ(icon.Width, size);
    ASSERT_EQ(icon.Height, size);
    for (const auto& [x, y] :
         {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
      EXPECT_EQ(icon.At(x, y).Alpha, 0) << size << ": corner " << x << "," << y;
    }
    EXPECT_EQ(icon.At(size / 2, size / 2).Alpha, 255) << size;
    // Only the lower half is searched. The limit grows with the icon's area: at 64 pixels a side
    // 64 * 64 / 40 is 102, so at least 103 pixels must be clearly red.
    int red = 0;
    for (int y = size / 2; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const icon::Rgba pixel = icon.At(x, y);
        red += pixel.Red > 150 && pixel.Green < 60 && pixel.Blue < 60 ? 1 : 0;
      }
    }
    EXPECT_GT(red, size * size / 40) << size << ": the car's red body";
  }
}

TEST(IconPng, AnImageLibpngRefusesGivesOneLineWithItsReasonAndPrintsNothing) {
  ::testing::internal::CaptureStderr();
  try {
    icon::EncodeRgbaPng(icon::RgbaImage(0, 0));
    // ADD_FAILURE lets the test run on, so the capture of stderr is still ended below; a fatal
    // FAIL would return and leave it active.
    ADD_FAILURE() << "a 0x0 PNG was encoded";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "cannot encode a 0x0 PNG (Invalid IHDR data)");
  }
  // libpng's default handlers print to stderr, so an empty capture shows that the message travels
  // in the exception alone.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Reads four bytes with the highest first, as PNG stores its numbers. Each shifted byte is widened
// to 32 unsigned bits first, since a top byte of 128 or more shifted by 24 would not fit a signed
// int. The caller must make sure that at + 3 is within the vector.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) << 24 |
         static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

void ExpectRgbaPngOfSize(const std::filesystem::path& file, int size) {
  const auto png = tools::data::archive::ReadFileBytes(file);
  ASSERT_GT(png.size(), 26u) << file;
  EXPECT_EQ(BigEndian(png, 16), static_cast<std::uint32_t>(size)) << file;  // IHDR width
  EXPECT_EQ(BigEndian(png, 20), static_cast<std::uint32_t>(size)) << file;  // and height
  EXPECT_EQ(png[25], 6) << file << ": an RGBA PNG";
}

TEST(IconFiles, TheToolWritesTheThemeTheWindowBytesAndThePagesIcons) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "ringroad-icon-test";
  std::filesystem::remove_all(folder);
  const std::string command = std::string(RINGROAD_DATA_TOOL) + " icon " + folder.string() +
                              " --name game --window-bytes " + (folder / "window.inc").string() +
                              " --page " + (folder / "page").string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const int size : icon::kIconSizes) {
    const std::string side = std::to_string(size);
    ExpectRgbaPngOfSize(folder / (side + "x" + side) / "apps" / "game.png", size);
  }
  for (const int size : icon::kPageIconSizes) {
    ExpectRgbaPngOfSize(folder / "page" / ("icon-" + std::to_string(size) + ".png"), size);
  }
  // After its comment line, the window's bytes are the 64 px icon's, red to alpha, row by row.
  std::ifstream window(folder / "window.inc");
  std::string comment;
  std::getline(window, comment);
  std::vector<std::uint8_t> bytes;
  for (int byte = 0; window >> byte; window.ignore(1, ',')) {
    bytes.push_back(static_cast<std::uint8_t>(byte));
  }
  std::vector<std::uint8_t> expected;
  for (const icon::Rgba& pixel : icon::DrawIcon(icon::kWindowIconSize).Pixels) {
    expected.insert(expected.end(), {pixel.Red, pixel.Green, pixel.Blue, pixel.Alpha});
  }
  EXPECT_EQ(bytes, expected);
  std::filesystem::remove_all(folder);
}

}  // namespace

// The Windows .ico: a directory of every size, each entry pointing at that size's PNG, the
// images end to end after the directory and nothing else in the file.
TEST(WindowsIcon, HoldsEverySizeAsAPngTheDirectoryPointsAt) {
  const std::vector<std::uint8_t> file = icon::EncodeWindowsIcon();
  const auto at16 = [&file](std::size_t at) {
    return static_cast<std::uint32_t>(file.at(at) | file.at(at + 1) << 8);
  };
  const auto at32 = [&](std::size_t at) { return at16(at) | at16(at + 2) << 16; };
  ASSERT_EQ(at16(0), 0u);
  ASSERT_EQ(at16(2), 1u);  // an icon
  ASSERT_EQ(at16(4), icon::kIconSizes.size());
  std::uint32_t expectedOffset = 6 + 16 * static_cast<std::uint32_t>(icon::kIconSizes.size());
  for (std::size_t i = 0; i < icon::kIconSizes.size(); ++i) {
    const std::size_t entry = 6 + 16 * i;
    const int side = icon::kIconSizes[i];
    EXPECT_EQ(file[entry], side == 256 ? 0 : side) << side;
    EXPECT_EQ(file[entry + 1], side == 256 ? 0 : side) << side;
    EXPECT_EQ(at16(entry + 6), 32u) << side;
    const std::uint32_t bytes = at32(entry + 8);
    const std::uint32_t offset = at32(entry + 12);
    EXPECT_EQ(offset, expectedOffset) << side;
    ASSERT_LE(std::size_t{offset} + bytes, file.size()) << side;
    const std::vector<std::uint8_t> png(file.begin() + offset, file.begin() + offset + bytes);
    EXPECT_EQ(png, icon::EncodeRgbaPng(icon::DrawIcon(side))) << side;
    expectedOffset = offset + bytes;
  }
  EXPECT_EQ(expectedOffset, file.size());
}
