// Decoding the run-length codes of a picture into a linear image, and finding where its pixel
// data ends and its palette starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "resources/Pcx.h"
#include "tests/resources/PcxBytes.h"

namespace {

constexpr std::uint8_t kUntouched = 0xAA;

struct DecodeCase {
  const char* Behaviour;
  std::vector<std::uint8_t> Codes;                             // completed with runs of colour 1
  std::vector<std::pair<std::uint32_t, std::uint8_t>> Pixels;  // pixel index, colour
};

std::vector<std::uint8_t> Literals(std::size_t count, std::uint8_t colour) {
  return std::vector<std::uint8_t>(count, colour);
}

std::vector<std::uint8_t> Joined(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class DecodeLinearCase : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeLinearCase, WritesThePixelsTheCodesDescribe) {
  const DecodeCase& c = GetParam();
  auto image = std::make_unique<platform::Image>();
  image->fill(kUntouched);
  resources::DecodePcxLinear(testdata::PictureMember(testdata::CompletedCodes(c.Codes)), *image);
  for (const auto& [pixel, colour] : c.Pixels) {
    EXPECT_EQ((*image)[pixel], colour) << "pixel " << pixel;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pcx, DecodeLinearCase,
    ::testing::Values(
        DecodeCase{"CodeC0IsOnePixelOfColour192", {0xC0, 0x05}, {{0, 192}, {1, 5}, {2, 1}}},
        DecodeCase{"RunOfOneOfColourC0IsOnePixel", {0xC1, 0xC0, 0x05}, {{0, 192}, {1, 5}}},
        DecodeCase{"CodeFFIsARunOf63", {0xFF, 0xE7, 0x05}, {{0, 0xE7}, {62, 0xE7}, {63, 5}}},
        DecodeCase{"CodeC1IsARunOf1", {0xC1, 0x09, 0x05}, {{0, 9}, {1, 5}}},
        DecodeCase{"RunStartingAtTheRowsLastPixelGoesOnAtTheNextRow",
                   Joined(Literals(319, 7), {0xC3, 0x09, 0x05}),
                   {{318, 7}, {319, 9}, {320, 9}, {321, 9}, {322, 5}}},
        DecodeCase{"ZeroIsAPixelLikeAnyOther", {0x00, 0xC2, 0x00}, {{0, 0}, {1, 0}, {2, 0}}}),
    [](const ::testing::TestParamInfo<DecodeCase>& testCase) { return testCase.param.Behaviour; });

// 63990 pixels, then a run of 63 that passes the end by 53.
std::vector<std::uint8_t> CodesPassingTheEnd() {
  std::vector<std::uint8_t> codes;
  for (int i = 0; i < 1015; ++i) {  // 1015 * 63 = 63945
    codes.push_back(0xFF);
    codes.push_back(2);
  }
  for (int i = 0; i < 45; ++i) {
    codes.push_back(3);
  }
  codes.push_back(0xFF);
  codes.push_back(4);
  return codes;
}

TEST(Pcx, RunPassingPixel63999StopsThere) {
  // The image sits inside a larger block, so that a write past its end would show.
  struct Guarded {
    platform::Image Image;
    std::array<std::uint8_t, 64> After;
  };
  auto block = std::make_unique<Guarded>();
  block->Image.fill(kUntouched);
  block->After.fill(kUntouched);
  const std::vector<std::uint8_t> member = testdata::PictureMember(CodesPassingTheEnd());

  const std::size_t end = resources::DecodePcxLinear(member, block->Image);

  EXPECT_EQ(block->Image[63989], 3);
  EXPECT_EQ(block->Image[63990], 4);
  EXPECT_EQ(block->Image[63999], 4);
  for (const std::uint8_t b : block->After) {
    EXPECT_EQ(b, kUntouched);
  }
  const resources::PcxDataExtent extent = resources::MeasurePcxData(member);
  EXPECT_TRUE(extent.Complete);
  EXPECT_EQ(extent.Pixels, 64053u);
  EXPECT_EQ(end, extent.End);
}

TEST(Pcx, DataEndingEarlyLeavesTheRestOfTheImage) {
  for (const bool danglingRunCode : {false, true}) {
    std::vector<std::uint8_t> member(resources::kPcxHeaderBytes, 0);
    for (int i = 0; i < 100; ++i) {
      member.push_back(0xFF);
      member.push_back(6);
    }
    if (danglingRunCode) {
      member.push_back(0xC5);  // its colour byte is missing
    }
    auto image = std::make_unique<platform::Image>();
    image->fill(kUntouched);

    const std::size_t end = resources::DecodePcxLinear(member, *image);

    EXPECT_EQ((*image)[6299], 6);
    EXPECT_EQ((*image)[6300], kUntouched);
    EXPECT_EQ((*image)[63999], kUntouched);
    const resources::PcxDataExtent extent = resources::MeasurePcxData(member);
    EXPECT_FALSE(extent.Complete);
    EXPECT_EQ(extent.Pixels, 6300u);
    EXPECT_EQ(end, extent.End);
    EXPECT_EQ(end, resources::kPcxHeaderBytes + 200);
    EXPECT_FALSE(resources::PcxIsComplete(member));
  }
}

TEST(Pcx, MemberNoLongerThanItsHeaderDecodesNothing) {
  auto image = std::make_unique<platform::Image>();
  image->fill(kUntouched);
  const std::vector<std::uint8_t> member(100, 0);
  EXPECT_EQ(resources::DecodePcxLinear(member, *image), resources::kPcxHeaderBytes);
  EXPECT_EQ((*image)[0], kUntouched);
  EXPECT_FALSE(resources::MeasurePcxData(member).Complete);
}

TEST(Pcx, PaletteStartsOneByteAfterTheDataEndingWithAPixelOrARun) {
  // Ends with a single-pixel code: 63999 pixels of runs, then one literal.
  std::vector<std::uint8_t> pixelEnd = testdata::CompletedCodes({0x07});
  std::rotate(pixelEnd.begin(), pixelEnd.begin() + 1, pixelEnd.end());
  ASSERT_EQ(pixelEnd.back(), 0x07);
  // Ends with a run.
  const std::vector<std::uint8_t> runEnd = testdata::CompletedCodes({});
  ASSERT_GT(runEnd[runEnd.size() - 2], 0xC0);

  for (const auto& codes : {pixelEnd, runEnd}) {
    const std::vector<std::uint8_t> member = testdata::PictureMember(codes);
    const resources::PcxDataExtent extent = resources::MeasurePcxData(member);
    EXPECT_TRUE(extent.Complete);
    EXPECT_EQ(extent.Pixels, resources::kPcxPixels);
    EXPECT_EQ(extent.End, resources::kPcxHeaderBytes + codes.size());
    EXPECT_EQ(resources::PcxPaletteStart(extent) + 768, member.size());
    EXPECT_TRUE(resources::PcxIsComplete(member));
  }
}

TEST(Pcx, MemberWithoutItsWholePaletteIsNotComplete) {
  std::vector<std::uint8_t> member = testdata::PictureMember(testdata::CompletedCodes({}));
  member.pop_back();
  EXPECT_FALSE(resources::PcxIsComplete(member));
}

}  // namespace
