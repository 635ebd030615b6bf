// The stroke letters' narrowing, and lettering drawn back through the receding plane: where it
// lies, how wide it is, and that no stroke or gap is finer than the plane keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/Image.h"
#include "tools/data/frontend_art/Parts.h"
#include "tools/data/frontend_art/PlaneLettering.h"
#include "tools/data/frontend_art/StrokeFont.h"

namespace {

using tools::data::frontend_art::kPlaneColumns;
using tools::data::frontend_art::kPlaneRows;
using tools::data::frontend_art::PlaneView;
using tools::data::frontend_art::StrokeText;

TEST(PlaneLettering, NarrowingFitsTheWidthAskedAndNoMore) {
  struct Case {
    std::string Text;
    double Width;  // y units
  };
  const Case kCases[] = {{"NINE LAPS", 200}, {"NINE LAPS", 40}, {"MWMWMWMWMW", 50}, {"I", 3}};
  for (const Case& c : kCases) {
    const double narrowing = StrokeText::NarrowingToFit(c.Text, c.Width);
    const double natural = StrokeText(c.Text).Width();
    const double drawn = StrokeText(c.Text, narrowing).Width() * narrowing;
    if (natural <= c.Width) {
      EXPECT_EQ(narrowing, 1) << c.Text;
    } else {
      EXPECT_NEAR(drawn, c.Width, 1e-9) << c.Text;
    }
  }
  EXPECT_THROW(StrokeText::NarrowingToFit("RINGROAD", 10), std::runtime_error);
}

constexpr std::uint8_t kPaper = 7;
constexpr std::uint8_t kInk = 9;

// Whether every run of one colour along rows is kPlaneColumns long and down columns kPlaneRows,
// leaving out runs the picture's edge cuts; the first short one otherwise.
std::string FirstShortRun(const platform::Image& pixels) {
  for (const bool alongRows : {true, false}) {
    const int lines = alongRows ? platform::kImageHeight : platform::kImageWidth;
    const int length = alongRows ? platform::kImageWidth : platform::kImageHeight;
    const int minimum = alongRows ? kPlaneColumns : kPlaneRows;
    const auto at = [&](int line, int i) {
      return alongRows ? pixels[platform::PixelOffset(i, line)]
                       : pixels[platform::PixelOffset(line, i)];
    };
    for (int line = 0; line < lines; ++line) {
      for (int i = 0, n = 1; i < length; i += n) {
        for (n = 1; i + n < length && at(line, i + n) == at(line, i); ++n) {
        }
        if (i > 0 && i + n < length && n < minimum) {
          return (alongRows ? "row " : "column ") + std::to_string(line) + " at " +
                 std::to_string(i);
        }
      }
    }
  }
  return "";
}

TEST(PlaneLettering, LiesInItsRowsCentredNoWiderThanItsShareAndNoFinerThanThePlaneKeeps) {
  const auto sheet = [](double readingDepth, double middle) {
    return PlaneView{[readingDepth, middle](double row) { return readingDepth + middle - row; },
                     [](double depth) { return 11500 / (depth + 50) - 30; }};
  };
  const PlaneView resting{[](double row) { return 110 - row; },
                          [](double depth) { return 50.0 * 299 / (depth + 50) - 99; }};
  struct Case {
    std::string Text;
    PlaneView View;
    int Top;
    int Height;
    double Share;
  };
  const Case kCases[] = {
      {"NINE LAPS", sheet(42, 107), 100, 14, 0.95},
      {"MWMWMWMWMWMW", sheet(42, 107), 100, 14, 0.95},
      {"RINGROAD", sheet(10, 61), 50, 22, 0.8},
      {"GAME OVER", resting, 56, 16, 0.92},
      {"A", resting, 12, 21, 0.92},
  };
  for (const Case& c : kCases) {
    platform::Image pixels{};
    pixels.fill(kPaper);
    tools::data::pictures::Canvas canvas(pixels, {});
    tools::data::frontend_art::DrawPlaneText(canvas, c.View, c.Top, c.Height, c.Text, kInk,
                                             c.Share);
    int left = platform::kImageWidth;
    int right = -1;
    for (int y = 0; y < platform::kImageHeight; ++y) {
      for (int x = 0; x < platform::kImageWidth; ++x) {
        if (pixels[platform::PixelOffset(x, y)] == kInk) {
          EXPECT_TRUE(y >= c.Top && y < c.Top + c.Height) << c.Text << " at row " << y;
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    ASSERT_GE(right, left) << c.Text;
    // Centred but for the letters' own shapes.
    EXPECT_NEAR(left + right, 319, 8) << c.Text;
    EXPECT_LE(right - left + 1, c.Share * 320 + 2) << c.Text;
    EXPECT_EQ(FirstShortRun(pixels), "") << c.Text;
  }
}

}  // namespace
