// The perspective plane's depth geometry and its row sampling.
#include "frontend/RecedingPlane.h"

namespace frontend {

namespace {

constexpr std::int16_t kPlaneCentre = 160;

// Calls put(x, p) for each destination column x of left .. right - 1 that lies in the image,
// with the picture pixel p that the 16.16 step of 320 / (right - left) columns gives it.
template <typename Put>
void SampleRow(PictureRow picture, std::int16_t left, std::int16_t right, Put put) {
  if (right <= left) {
    return;
  }
  const auto width = static_cast<std::uint32_t>(right - left);
  const std::uint32_t step = (static_cast<std::uint32_t>(platform::kImageWidth) << 16) / width;
  std::uint32_t position = 0;
  for (int x = left; x < right; ++x, position += step) {
    const std::uint32_t column = position >> 16;
    if (x >= 0 && x < platform::kImageWidth && column < platform::kImageWidth) {
      put(x, picture[column]);
    }
  }
}

}  // namespace

void SetPlaneEdges(state::PlaneWalk& walk) {
  const auto half = static_cast<std::int16_t>(8000 / (walk.Depth + 50));
  walk.Left = static_cast<std::int16_t>(kPlaneCentre - half);
  walk.Right = static_cast<std::int16_t>(kPlaneCentre + half);
}

void DrawShadedRow(PictureRow picture, platform::Image& destination, std::int16_t y,
                   std::int16_t left, std::int16_t right, std::uint8_t shade) {
  if (y < 0 || y >= platform::kImageHeight) {
    return;
  }
  std::uint8_t* row = destination.data() + platform::PixelOffset(0, y);
  SampleRow(picture, left, right, [row, shade](int x, std::uint8_t p) {
    const auto shaded = static_cast<std::uint8_t>(p - shade);
    if (p != 0 && shaded != 0) {
      row[x] = shaded;
    }
  });
}

void DrawShadowRow(PictureRow picture, platform::Image& destination, std::int16_t y,
                   std::int16_t left, std::int16_t right) {
  if (y < 0 || y >= platform::kImageHeight) {
    return;
  }
  std::uint8_t* row = destination.data() + platform::PixelOffset(0, y);
  SampleRow(picture, left, right, [row](int x, std::uint8_t p) {
    const auto darker = static_cast<std::uint8_t>(row[x] - kShadowDarkening);
    if (p != 0 && darker != 0) {
      row[x] = darker;
    }
  });
}

}  // namespace frontend
