// Pictures onto the PC: the palette into the DAC, planar decoding into unchained VGA memory,
// and LoadPicture from an archive in the order palette, then pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Palette.h"
#include "platform/Ports.h"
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

// What the decoder must leave: every pixel stored on its own through the map mask, as a
// pixel-by-pixel decoder stores it.
void DecodePixelByPixel(platform::Pc& pc, std::span<const std::uint8_t> member,
                        std::uint16_t address) {
  platform::SetWriteMode0(pc);
  std::size_t at = resources::kPcxHeaderBytes;
  for (std::uint32_t pixel = 0; pixel < resources::kPcxPixels && at < member.size();) {
    const std::uint8_t code = member[at++];
    std::uint8_t colour = code;
    std::uint32_t count = 1;
    if (code > resources::kPcxRunBase) {
      if (at >= member.size()) {
        return;
      }
      colour = member[at++];
      count = code - resources::kPcxRunBase;
    }
    for (const std::uint32_t end = std::min(pixel + count, resources::kPcxPixels); pixel < end;
         ++pixel) {
      pc.Out(platform::kPortSequencerIndex, 0x02);
      pc.Out(platform::kPortSequencerData, static_cast<std::uint8_t>(1u << (pixel & 3u)));
      pc.WriteVga(static_cast<std::uint16_t>(address + pixel / 4), colour);
    }
  }
}

TEST(PictureLoad, PlanarDecodeLeavesWhatStoringEachPixelLeaves) {
  // Runs of every length from every plane, a run across the last pixel, members cut inside
  // the codes and inside a run's pair, one of header only, and a window that wraps.
  std::vector<std::uint8_t> runs;
  for (int length = 1; runs.size() < 4000; length = length % 63 + 1) {
    runs.push_back(static_cast<std::uint8_t>(0xC0 + length));
    runs.push_back(static_cast<std::uint8_t>(runs.size() % 199));
    runs.push_back(static_cast<std::uint8_t>(runs.size() % 191));
  }
  const std::vector<std::uint8_t> whole = testdata::PictureMember(testdata::CompletedCodes(runs));
  std::vector<std::uint8_t> pastTheEnd = testdata::CompletedCodes({}, 0x2A);
  pastTheEnd.insert(pastTheEnd.end() - 1, {0xFF, 0x33});
  const struct {
    std::vector<std::uint8_t> member;
    std::uint16_t address;
  } cases[] = {
      {whole, 0x4000},
      {testdata::PictureMember(pastTheEnd), 0x4000},
      {std::vector<std::uint8_t>(whole.begin(), whole.begin() + 128 + 1001), 0x4000},
      {std::vector<std::uint8_t>(whole.begin(), whole.begin() + 128 + 1000), 0x4000},
      {std::vector<std::uint8_t>(whole.begin(), whole.begin() + 128 + 2), 0x4000},
      {std::vector<std::uint8_t>(whole.begin(), whole.begin() + 128), 0x4000},
      {whole, 0xFF00},
  };
  for (const auto& c : cases) {
    auto decoded = std::make_unique<Machine>();
    auto expected = std::make_unique<Machine>();
    for (Machine* m : {decoded.get(), expected.get()}) {
      platform::SetUnchainedMode(m->pc);
      m->pc.Out(platform::kPortSequencerIndex, 0x04);
    }
    EXPECT_EQ(resources::DecodePcxPlanar(decoded->pc, c.member, c.address),
              resources::MeasurePcxData(c.member).End);
    DecodePixelByPixel(expected->pc, c.member, c.address);

    const std::string which =
        std::to_string(c.member.size()) + " bytes at " + std::to_string(c.address);
    for (int plane = 0; plane < 4; ++plane) {
      EXPECT_EQ(decoded->pc.Plane(plane), expected->pc.Plane(plane))
          << which << ", plane " << plane;
    }
    for (const int index : {-1, 0x02}) {  // the index as left, then the map mask
      for (Machine* m : {decoded.get(), expected.get()}) {
        if (index >= 0) {
          m->pc.Out(platform::kPortSequencerIndex, static_cast<std::uint8_t>(index));
        }
      }
      EXPECT_EQ(decoded->pc.In(platform::kPortSequencerData),
                expected->pc.In(platform::kPortSequencerData))
          << which << ", sequencer register " << index;
    }
  }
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
