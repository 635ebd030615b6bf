// The road texture's rows as runs of one colour.
#include "render/RoadTexture.h"

#include <cstring>

namespace render {

// Finds a row's runs again only when its pixels differ from the copy they were last found in, so
// an unchanged row costs one compare.
const platform::RowRuns& RoadTextureRuns::Of(const platform::Image& texturePage, int row) {
  Row& kept = rows_[static_cast<std::size_t>(row)];
  std::array<std::uint8_t, platform::kImageWidth>& keptPixels =
      pixels_[static_cast<std::size_t>(row)];
  const std::uint8_t* pixels = texturePage.data() + platform::PixelOffset(0, row);
  if (!kept.Found || std::memcmp(keptPixels.data(), pixels, keptPixels.size()) != 0) {
    std::memcpy(keptPixels.data(), pixels, keptPixels.size());
    platform::FindRowRuns(pixels, kept.Runs);
    kept.Found = true;
  }
  // Set on a match too: another page with equal pixels takes the row over, and KeptFor then gives
  // null for the former page.
  kept.Page = &texturePage;
  return kept.Runs;
}

RoadTextureRuns& ThreadRoadTextureRuns() {
  thread_local RoadTextureRuns runs;
  return runs;
}

}  // namespace render
