// The processor's one-pass enlargement gives the renderer's two passes pixel for pixel: the
// whole-factor enlargement sampled nearest, then stretched with linear sampling in 256ths.
#include "platform/host/SharpScaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace platform::host {
namespace {

using Picture = std::array<std::uint32_t, kPictureWidth * kPictureHeight>;

// Opaque pixels where no two neighbours match, so every blend shows.
Picture NoisyPicture() {
  Picture picture{};
  std::uint32_t seed = 1;
  for (std::uint32_t& pixel : picture) {
    seed = seed * 1103515245u + 12345u;
    pixel = 0xFF000000u | (seed >> 8);
  }
  return picture;
}

int BlendChannel(int nearChannel, int farChannel, int weight) {
  return nearChannel + (((farChannel - nearChannel) * weight + 128) >> 8);
}

std::uint32_t BlendPixel(std::uint32_t nearPixel, std::uint32_t farPixel, int weight) {
  std::uint32_t blended = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    blended |= static_cast<std::uint32_t>(
                   BlendChannel(static_cast<int>((nearPixel >> shift) & 0xFF),
                                static_cast<int>((farPixel >> shift) & 0xFF), weight))
               << shift;
  }
  return blended;
}

// The two passes as a renderer takes them: the whole enlargement made, then each pixel's centre
// sampled from it, the texel after it clamped at the edge.
std::vector<std::uint32_t> TwoPasses(const Picture& picture, int width, int height) {
  const int factorX = (width + kPictureWidth - 1) / kPictureWidth;
  const int factorY = (height + kPictureHeight - 1) / kPictureHeight;
  const int enlargedWidth = kPictureWidth * factorX;
  const int enlargedHeight = kPictureHeight * factorY;
  std::vector<std::uint32_t> enlarged(static_cast<std::size_t>(enlargedWidth) * enlargedHeight);
  for (int y = 0; y < enlargedHeight; ++y) {
    for (int x = 0; x < enlargedWidth; ++x) {
      enlarged[static_cast<std::size_t>(y) * enlargedWidth + x] =
          picture[static_cast<std::size_t>(y / factorY) * kPictureWidth + x / factorX];
    }
  }
  // The sample's place in 256ths of a texel, rounded: (i + 1/2) * enlarged / size - 1/2.
  auto place = [](int i, int enlargedSize, int size) {
    const std::int64_t twice256 = std::int64_t{2 * i + 1} * enlargedSize * 256 - 256LL * size;
    return (twice256 + size) / (2LL * size);
  };
  auto texel = [&](int x, int y) {
    return enlarged[static_cast<std::size_t>(std::min(y, enlargedHeight - 1)) * enlargedWidth +
                    std::min(x, enlargedWidth - 1)];
  };
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const std::int64_t v = place(y, enlargedHeight, height);
    const int row = static_cast<int>(v >> 8);
    const int rowWeight = static_cast<int>(v & 0xFF);
    for (int x = 0; x < width; ++x) {
      const std::int64_t u = place(x, enlargedWidth, width);
      const int column = static_cast<int>(u >> 8);
      const int columnWeight = static_cast<int>(u & 0xFF);
      const std::uint32_t upper =
          BlendPixel(texel(column, row), texel(column + 1, row), columnWeight);
      const std::uint32_t lower =
          BlendPixel(texel(column, row + 1), texel(column + 1, row + 1), columnWeight);
      out[static_cast<std::size_t>(y) * width + x] = BlendPixel(upper, lower, rowWeight);
    }
  }
  return out;
}

TEST(SharpScaler, GivesTheTwoPassesPixelForPixelAtAnySize) {
  const Picture picture = NoisyPicture();
  const struct {
    int Width;
    int Height;
  } sizes[] = {
      {320, 240}, {640, 480},   {960, 720},  {1280, 960}, {1600, 1200},  // whole scales
      {320, 200}, {640, 400},                                            // exact enlargements
      {933, 700}, {1440, 1080}, {1001, 751}, {427, 320},                 // between them
      {100, 75},  {1, 1},                                                // smaller than the picture
  };
  SharpScaler scaler;
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.Width << "x" << size.Height);
    scaler.Fit(size.Width, size.Height);
    ASSERT_EQ(scaler.Width(), size.Width);
    ASSERT_EQ(scaler.Height(), size.Height);
    // Two pixels of margin right of each row, which the scaler must leave alone.
    const int pitch = size.Width + 2;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(pitch) * size.Height, 0x12345678u);
    scaler.Scale(picture, out.data(), pitch);
    const std::vector<std::uint32_t> expected = TwoPasses(picture, size.Width, size.Height);
    int wrong = 0;
    for (int y = 0; y < size.Height; ++y) {
      for (int x = 0; x < pitch; ++x) {
        const std::uint32_t want =
            x < size.Width ? expected[static_cast<std::size_t>(y) * size.Width + x] : 0x12345678u;
        if (out[static_cast<std::size_t>(y) * pitch + x] != want && ++wrong <= 3) {
          ADD_FAILURE() << "pixel " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(SharpScaler, BlendsRowsWithTheWeightsTheRendererReadsBack) {
  // Rows of the window where two picture rows meet, and the second row's weight in 256ths, as
  // read back from Mesa's renderer drawing the two passes; every other row is one picture row.
  const Picture picture = NoisyPicture();
  const struct {
    int Width;
    int Height;
    int Row;
    int NearRow;
    int Weight;
  } cases[] = {
      {320, 240, 2, 1, 171},   {320, 240, 3, 2, 85},   {640, 480, 2, 0, 160},
      {640, 480, 4, 1, 32},    {960, 720, 3, 0, 100},  {960, 720, 14, 3, 156},
      {1280, 960, 4, 0, 48},   {1280, 960, 9, 1, 101}, {1280, 960, 14, 2, 155},
      {1280, 960, 19, 3, 208}, {1280, 960, 28, 5, 48},
  };
  SharpScaler scaler;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height << " row " << c.Row);
    scaler.Fit(c.Width, c.Height);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(c.Width) * c.Height);
    scaler.Scale(picture, out.data(), c.Width);
    const int factor = c.Width / kPictureWidth;
    for (int x = 0; x < c.Width; x += 7) {
      const std::uint32_t nearPixel = picture[c.NearRow * kPictureWidth + x / factor];
      const std::uint32_t farPixel = picture[(c.NearRow + 1) * kPictureWidth + x / factor];
      ASSERT_EQ(out[static_cast<std::size_t>(c.Row) * c.Width + x],
                BlendPixel(nearPixel, farPixel, c.Weight))
          << "x " << x;
    }
  }
}

}  // namespace
}  // namespace platform::host
