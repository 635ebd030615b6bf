// The PCX writer: its header and codes, any picture and palette surviving the game's decoder
// bit for bit, and the refusal of a picture that does not compress.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>

#include "resources/Pcx.h"
#include "resources/PictureLoad.h"
#include "tests/resources/TestMachine.h"
#include "tools/data/pictures/PcxWriter.h"

namespace {

using tools::data::pictures::Picture;

// Encodes pictures and checks the bytes in two ways: by reading the header and the run codes
// directly, and by decoding them again with the game's own routines and the tool's DecodePicture.
// Header words are stored low byte first and are put together here. The pictures are either black
// or random from fixed seeds, so a failure repeats on each run. The last two tests cover what
// EncodePictureMember refuses.
std::uint16_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Makes a repeatable picture in which each pixel keeps the colour before it with a chance of
// runChance percent. At 0 each pixel draws a new colour, though it may match by luck; at 100 none
// does and the picture stays colour 0. Palette components stay within 0 to 63, the range the
// writer accepts.
std::unique_ptr<Picture> RandomPicture(unsigned seed, int runChance) {
  std::mt19937 random(seed);
  auto picture = std::make_unique<Picture>();
  std::uint8_t colour = 0;
  for (std::uint8_t& pixel : picture->Pixels) {
    if (static_cast<int>(random() % 100) >= runChance) {
      colour = static_cast<std::uint8_t>(random());
    }
    pixel = colour;
  }
  for (auto& entry : picture->Colours) {
    for (std::uint8_t& component : entry) {
      component = static_cast<std::uint8_t>(random() % 64);
    }
  }
  return picture;
}

TEST(PcxWriter, HeaderDescribesA320By200PictureOfOnePlaneOf8Bits) {
  auto picture = std::make_unique<Picture>();
  const std::vector<std::uint8_t> bytes = tools::data::pictures::EncodePcx(*picture);
  EXPECT_EQ(bytes[0], 0x0A);
  EXPECT_EQ(bytes[1], 5);
  EXPECT_EQ(bytes[2], 1);
  EXPECT_EQ(bytes[3], 8);
  EXPECT_EQ(WordAt(bytes, 4), 0);
  EXPECT_EQ(WordAt(bytes, 6), 0);
  EXPECT_EQ(WordAt(bytes, 8), 319);
  EXPECT_EQ(WordAt(bytes, 10), 199);
  EXPECT_EQ(bytes[65], 1);
  EXPECT_EQ(WordAt(bytes, 66), 320);
  EXPECT_EQ(WordAt(bytes, 68), 1);
  // A black picture: every row five runs of 63 and one of 5.
  EXPECT_EQ(bytes.size(), 128u + 200 * 12 + 769);
  // 320 is 5 * 63 + 5, so a row takes six codes of two bytes each. A code is 0xC0 plus the run's
  // length: 0xFF for 63, and 0xC5 for the 5 left over in the sixth code, 10 bytes into the row.
  EXPECT_EQ(bytes[128], 0xFF);
  EXPECT_EQ(bytes[128 + 10], 0xC5);
  // The palette comes last: a 0x0C marker and 256 entries of three bytes, 769 bytes together.
  EXPECT_EQ(bytes[bytes.size() - 769], 0x0C);
}

TEST(PcxWriter, CodesAreLiteralsUpTo192AndRunsOfAtMost63WithinARow) {
  const auto picture = RandomPicture(7, 70);
  const std::vector<std::uint8_t> bytes = tools::data::pictures::EncodePcx(*picture);
  std::size_t at = 128;
  std::uint32_t pixel = 0;
  // Walks the codes as a decoder would, adding up pixels until the picture is full; at must then
  // stand exactly on the palette marker.
  while (pixel < 64000) {
    const std::uint8_t code = bytes[at++];
    std::uint32_t count = 1;
    // 0xC0 itself counts as a literal of colour 192, and anything above it as a run whose colour
    // is in the next byte, which is skipped. The length cannot pass 63, since 0xFF - 0xC0 is 63.
    if (code > 0xC0) {
      count = code - 0xC0u;
      ++at;
    }
    // A run starting at column 300 may cover at most 20 pixels, even if the next row goes on in
    // the same colour.
    ASSERT_LE(pixel % 320 + count, 320u) << "a run crosses the end of row " << pixel / 320;
    pixel += count;
  }
  EXPECT_EQ(pixel, 64000u);
  EXPECT_EQ(bytes[at], 0x0C);
  EXPECT_EQ(bytes.size(), at + 769);
}

TEST(PcxWriter, AnyPictureAndPaletteSurviveTheGamesDecoderBitForBit) {
  struct Case {
    unsigned Seed;
    int RunChance;  // percent of pixels repeating the one before
  };
  for (const Case c : {Case{1, 0}, Case{2, 50}, Case{3, 95}, Case{4, 100}}) {
    auto picture = RandomPicture(c.Seed, c.RunChance);
    if (c.Seed == 1) {
      // The code boundary colours, and full 6-bit components.
      picture->Pixels[0] = 192;
      // 193 is the first colour that would be read as a run code if written as it is, so even a
      // single pixel of it needs a run of one: 0xC1 0xC1.
      picture->Pixels[1] = 193;
      picture->Pixels[2] = 255;
      picture->Colours[5] = {63, 0, 63};
    }
    const std::vector<std::uint8_t> bytes = tools::data::pictures::EncodePcx(*picture);
    auto decoded = std::make_unique<platform::Image>();
    resources::DecodePcxLinear(bytes, *decoded);
    auto m = std::make_unique<testdata::Machine>();
    // The decoder for the pixels leaves the palette alone; this second call loads it into the
    // machine's DAC, where it is read back below.
    resources::SetPaletteFromPcx(m->pc, bytes);

    EXPECT_EQ(*decoded, picture->Pixels) << "seed " << c.Seed;
    EXPECT_EQ(m->pc.Dac(), picture->Colours) << "seed " << c.Seed;
    const std::optional<Picture> back = tools::data::pictures::DecodePicture(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Pixels, picture->Pixels);
    EXPECT_EQ(back->Colours, picture->Colours);
  }
}

TEST(PcxWriter, RefusesAPictureMemberPast64000BytesNamingItAndItsSize) {
  const auto noise = RandomPicture(5, 0);
  for (std::uint8_t& pixel : noise->Pixels) {
    // The mask leaves five free bits, so 32 colours. About one pixel in 32 still repeats its
    // neighbour and joins its run, but that saves far too little to bring the file under the
    // limit.
    pixel = static_cast<std::uint8_t>(pixel | 0xC1);  // every pixel costs two bytes
  }
  const std::size_t size = tools::data::pictures::EncodePcx(*noise).size();
  // EncodePcx has no size limit of its own, so the oversized length can be measured first and then
  // expected in the message.
  ASSERT_GT(size, 64000u);
  try {
    tools::data::pictures::EncodePictureMember({"KELTADT2.PCX", *noise});
    FAIL() << "the picture was accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "KELTADT2.PCX: " + std::to_string(size) +
                                             " bytes, a picture member holds at most 64000: the "
                                             "art has to compress");
  }
}

TEST(PcxWriter, RefusesPaletteComponentsAbove63) {
  auto picture = std::make_unique<Picture>();
  // 64 is the first value that does not fit in 6 bits. The rest of the picture is black and packs
  // into a few thousand bytes, so size cannot be the reason for the refusal.
  picture->Colours[17] = {0, 64, 0};
  EXPECT_THROW(tools::data::pictures::EncodePictureMember({"WIN.PCX", *picture}),
               std::runtime_error);
}

}  // namespace
