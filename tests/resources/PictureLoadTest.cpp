// Pictures onto the PC: the palette into the DAC, planar decoding into unchained VGA memory,
// and LoadPicture from an archive in the order palette, then pixels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Display.h"
#include "platform/Palette.h"
#include "resources/PictureLoad.h"
#include "tests/resources/ArchiveFiles.h"
#include "tests/resources/PcxBytes.h"
#include "tests/resources/TestMachine.h"

namespace {

using testdata::Machine;

TEST(PictureLoad, PaletteComponentsLoseTheirLowTwoBits) {
  auto m = std::make_unique<Machine>();
  std::array<std::uint8_t, 768> palette = testdata::TestPalette();
  palette[10 * 3 + 0] = 255;
  palette[10 * 3 + 1] = 252;
  palette[10 * 3 + 2] = 3;

  resources::SetPaletteFromPcx(m->pc,
                               testdata::PictureMember(testdata::CompletedCodes({}), palette));

  EXPECT_EQ(m->pc.Dac()[10], (std::array<std::uint8_t, 3>{63, 63, 0}));
  for (int i = 0; i < 256; ++i) {
    if (i == 10) {
      continue;
    }
    EXPECT_EQ(m->pc.Dac()[i][0], palette[i * 3] >> 2) << "entry " << i;
    EXPECT_EQ(m->pc.Dac()[i][1], palette[i * 3 + 1] >> 2) << "entry " << i;
    EXPECT_EQ(m->pc.Dac()[i][2], palette[i * 3 + 2] >> 2) << "entry " << i;
  }
}

TEST(PictureLoad, PaletteIsTakenAfterTheMarkerWhetherTheDataEndsWithAPixelOrARun) {
  std::vector<std::uint8_t> pixelEnd = testdata::CompletedCodes({0x07});
  std::rotate(pixelEnd.begin(), pixelEnd.begin() + 1, pixelEnd.end());
  // A colour byte above C0h at the end of the data, where a careless reader would look for
  // a code.
  const std::vector<std::uint8_t> runEnd = testdata::CompletedCodes({}, 0xFE);
  for (const auto& codes : {pixelEnd, runEnd}) {
    auto m = std::make_unique<Machine>();
    std::vector<std::uint8_t> member = testdata::PictureMember(codes);
    member[member.size() - 769] = 0xC7;  // the marker byte is not examined
    resources::SetPaletteFromPcx(m->pc, member);
    EXPECT_EQ(m->pc.Dac()[0], (std::array<std::uint8_t, 3>{0, 63, 0x5A >> 2}));
    EXPECT_EQ(m->pc.Dac()[255], (std::array<std::uint8_t, 3>{63, 0, (255 ^ 0x5A) >> 2}));
  }
}

TEST(PictureLoad, PaletteBytesMissingFromTheMemberLeaveTheirEntries) {
  auto m = std::make_unique<Machine>();
  platform::SetDacEntry(m->pc, 200, 1, 2, 3);
  std::vector<std::uint8_t> member = testdata::PictureMember(testdata::CompletedCodes({}));
  member.erase(member.end() - 100 * 3, member.end());  // the last hundred entries
  resources::SetPaletteFromPcx(m->pc, member);
  EXPECT_EQ(m->pc.Dac()[155], (std::array<std::uint8_t, 3>{155 >> 2, 100 >> 2, (155 ^ 0x5A) >> 2}));
  EXPECT_EQ(m->pc.Dac()[200], (std::array<std::uint8_t, 3>{1, 2, 3}));
}

TEST(PictureLoad, PlanarDecodePutsPixelXYInPlaneXMod4AtRowTimes80PlusXDiv4) {
  auto m = std::make_unique<Machine>();
  platform::SetUnchainedMode(m->pc);
  platform::SetWriteMode1(m->pc);  // the decoder must select write mode 0 itself
  // Pixel k gets colour k mod 251, coded as runs of one so every colour is possible.
  std::vector<std::uint8_t> codes;
  for (std::uint32_t k = 0; k < resources::kPcxPixels; ++k) {
    codes.push_back(0xC1);
    codes.push_back(static_cast<std::uint8_t>(k % 251));
  }
  constexpr std::uint16_t kAddress = 16000;

  resources::DecodePcxPlanar(m->pc, testdata::PictureMember(codes), kAddress);

  for (int y = 0; y < 200; y += 7) {
    for (int x = 0; x < 320; ++x) {
      const auto k = static_cast<std::uint32_t>(y * 320 + x);
      ASSERT_EQ(m->pc.Plane(x % 4)[kAddress + y * 80 + x / 4], k % 251) << x << "," << y;
    }
  }
  EXPECT_EQ(m->pc.Plane(0)[kAddress - 1], 0);
  EXPECT_EQ(m->pc.Plane(3)[kAddress + 16000], 0);
}

TEST(PictureLoad, LoadPictureSetsTheDacAndDecodesIntoTheTarget) {
  const std::vector<std::uint8_t> member =
      testdata::PictureMember(testdata::CompletedCodes({0xC4, 0x21}, 0x30));
  std::vector<std::uint8_t> file = testdata::LayOutArchive(
      {{"OPTIONS.PCX", resources::kDirectoryBytes},
       {"", static_cast<std::uint32_t>(resources::kDirectoryBytes + member.size())}},
      resources::kDirectoryBytes);
  file.insert(file.end(), member.begin(), member.end());
  resources::Archive archive = testdata::OpenTestArchive(file);
  auto m = std::make_unique<Machine>();
  auto scratch = std::make_unique<platform::Image>();
  platform::SetGraphicsMode(m->pc);

  resources::LoadPicture(archive, m->pc, "OPTIONS.PCX", *scratch, m->pc.Screen());

  EXPECT_EQ(m->pc.Screen()[3], 0x21);
  EXPECT_EQ(m->pc.Screen()[4], 0x30);
  EXPECT_EQ(m->pc.Screen()[63999], 0x30);
  EXPECT_EQ(m->pc.Dac()[4], (std::array<std::uint8_t, 3>{1, 251 >> 2, (4 ^ 0x5A) >> 2}));
  EXPECT_TRUE(std::equal(member.begin(), member.end(), scratch->begin()));
}

}  // namespace
