// PNG files in and out: the unpacked pictures come back exactly, and a PNG with colours outside
// its palette, the wrong size, no palette or damage libpng finds is refused in one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>

#include "tests/tools/pictures/TestPng.h"
#include "tools/data/pictures/Png.h"

namespace {

using tools::data::pictures::Picture;

// Writes PNG files, reads them back through ReadPng and compares either the picture or the exact
// refusal. The files are named here after the running suite and test plus a suffix, so tests do
// not overwrite each other and a path can be rebuilt for the expected message. It works only while
// a test is running. Good files come from WritePng; odd ones come from the WriteTestPng helper or
// from bytes altered by hand.
std::filesystem::path TestPath(const std::string& suffix) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::filesystem::path(::testing::TempDir()) /
         (std::string(test->test_suite_name()) + "." + test->name() + suffix);
}

// Turns a refusal into its message so that it can be compared in one line; a file that is read
// without complaint gives "accepted", which matches none of the expected texts. Other kinds of
// exception pass through and fail the test.
std::string RefusalOf(const std::filesystem::path& path) {
  try {
    tools::data::pictures::ReadPng(path, "OPTIONS.PCX");
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "accepted";
}

TEST(Png, PictureWrittenComesBackWithItsIndicesAndPalette) {
  std::mt19937 random(11);
  auto picture = std::make_unique<Picture>();
  for (std::uint8_t& pixel : picture->Pixels) {
    pixel = static_cast<std::uint8_t>(random());
  }
  for (auto& entry : picture->Colours) {
    entry = {static_cast<std::uint8_t>(random() % 64), static_cast<std::uint8_t>(random() % 64),
             static_cast<std::uint8_t>(random() % 64)};
  }
  // A reader that looked colours up instead of keeping the indices would turn each 1 into 0 here.
  picture->Colours[1] = picture->Colours[0];  // equal entries keep their own indices
  const std::filesystem::path path = TestPath(".png");

  tools::data::pictures::WritePng(path, *picture);
  const Picture back = tools::data::pictures::ReadPng(path, "PRO1.PCX");

  EXPECT_EQ(back.Pixels, picture->Pixels);
  EXPECT_EQ(back.Colours, picture->Colours);
}

TEST(Png, TrueColourPictureTakesTheFirstPaletteEntryOfEachColour) {
  // Entries 1 and 3 are the same red, so the colour alone cannot tell them apart and the lower
  // index has to win.
  const std::vector<png_color> colours = {{0, 0, 0}, {252, 0, 0}, {0, 252, 4}, {252, 0, 0}};
  std::vector<std::uint8_t> rgb(64000 * 3, 0);
  rgb[3 * 5] = 252;  // pixel 5: entry 1 (and 3)
  rgb[3 * 63999 + 1] = 252;
  rgb[3 * 63999 + 2] = 4;  // pixel 63999: entry 2
  const std::filesystem::path path = TestPath(".png");
  testdata::WriteTestPng(path, 320, 200, 3, rgb, colours);

  const Picture picture = tools::data::pictures::ReadPng(path, "OPTIONS.PCX");

  EXPECT_EQ(picture.Pixels[0], 0);
  EXPECT_EQ(picture.Pixels[5], 1);
  EXPECT_EQ(picture.Pixels[63999], 2);
  // PNG components have 8 bits and the picture's 6, a quarter of the value: 252 becomes 63 and 4
  // becomes 1.
  EXPECT_EQ(picture.Colours[2], (std::array<std::uint8_t, 3>{0, 63, 1}));
  // The file's palette has four entries, 0 to 3; those after it are filled with black.
  EXPECT_EQ(picture.Colours[4], (std::array<std::uint8_t, 3>{0, 0, 0}));
}

TEST(Png, ColourOutsideThePaletteIsRefusedAtItsFirstPixel) {
  const std::vector<png_color> colours = {{0, 0, 0}, {252, 0, 0}};
  std::vector<std::uint8_t> rgb(64000 * 3, 0);
  // Two pixels are wrong so that the order of the search shows: row by row (7, 2) comes first,
  // while a search column by column would name (1, 9).
  rgb[3 * (2 * 320 + 7) + 1] = 9;  // (7, 2)
  rgb[3 * (9 * 320 + 1) + 2] = 9;  // (1, 9)
  testdata::WriteTestPng(TestPath(".rgb.png"), 320, 200, 3, rgb, colours);
  EXPECT_EQ(RefusalOf(TestPath(".rgb.png")),
            "OPTIONS.PCX: pixel (7, 2) has a colour outside the picture's palette");

  std::vector<std::uint8_t> indexed(64000, 1);
  // In an indexed file the fault is an index past the end of the palette, not an unknown colour,
  // yet the message is the same.
  indexed[3 * 320 + 300] = 2;  // (300, 3): the palette has two entries
  testdata::WriteTestPng(TestPath(".indexed.png"), 320, 200, 1, indexed, colours);
  EXPECT_EQ(RefusalOf(TestPath(".indexed.png")),
            "OPTIONS.PCX: pixel (300, 3) has a colour outside the picture's palette");
}

TEST(Png, WrongSizeOrNoPaletteIsRefused) {
  const std::vector<png_color> colours = {{0, 0, 0}};
  testdata::WriteTestPng(TestPath(".small.png"), 100, 50, 1, std::vector<std::uint8_t>(5000, 0),
                         colours);
  EXPECT_EQ(RefusalOf(TestPath(".small.png")),
            "OPTIONS.PCX: " + TestPath(".small.png").string() + " is 100x50, a picture is 320x200");

  testdata::WriteTestPng(TestPath(".bare.png"), 320, 200, 3,
                         std::vector<std::uint8_t>(64000 * 3, 0), {});
  EXPECT_EQ(RefusalOf(TestPath(".bare.png")),
            "OPTIONS.PCX: " + TestPath(".bare.png").string() + " has no palette");

  EXPECT_EQ(RefusalOf(TestPath(".absent.png")), "OPTIONS.PCX: " + TestPath(".absent.png").string() +
                                                    ": cannot open: No such file or directory");
}

// A file libpng cannot read is refused in one line that says what libpng found; libpng itself
// prints nothing beside it.
TEST(Png, DamagedFileIsRefusedInOneLineWithLibpngsReason) {
  const std::filesystem::path whole = TestPath(".whole.png");
  tools::data::pictures::WritePng(whole, Picture{});
  std::ifstream in(whole, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  struct Damage {
    const char* Name;
    std::string Bytes;
    const char* Reason;
  };
  const Damage damages[] = {
      {"cut", bytes.substr(0, 100), "Read Error"},
      {"text", "a picture, honestly\n", "Not a PNG file"},
      {"crc", bytes.substr(0, 29) + char(bytes[29] ^ 1) + bytes.substr(30), "IHDR: CRC error"},
  };
  for (const Damage& damage : damages) {
    const std::filesystem::path path = TestPath(std::string(".") + damage.Name + ".png");
    std::ofstream(path, std::ios::binary) << damage.Bytes;
    ::testing::internal::CaptureStderr();
    const std::string refusal = RefusalOf(path);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << damage.Name;
    EXPECT_EQ(refusal,
              "OPTIONS.PCX: " + path.string() + " is not a readable PNG (" + damage.Reason + ")");
  }
}

}  // namespace
