// The road texture's rows as runs of one colour, for drawing textured road a run at a time.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Image.h"
#include "platform/Scale.h"

namespace render {

inline constexpr int kRoadTextureRows = 128;

// Remembers, for each row of the road texture, the runs found in it together with the pixels
// they were found in; a row whose pixels differ from those (another circuit's texture, another
// page) has its runs found again, so the runs always describe the row as it is now.
class RoadTextureRuns {
 public:
  // The runs of texture row `row` (0..127) of `texturePage`.
  const platform::RowRuns& Of(const platform::Image& texturePage, int row);

  // The runs last checked against row `row` of this very page, for a caller that knows the row
  // has not changed since; null when the row was last checked against another page.
  const platform::RowRuns* KeptFor(const platform::Image& texturePage, int row) const {
    const Row& kept = rows_[static_cast<std::size_t>(row)];
    return kept.Page == &texturePage ? &kept.Runs : nullptr;
  }

 private:
  // The page ahead of the runs, which start with their count and first starts, and the row on
  // a line of the cache of its own: a row drawn whole reads one line of it.
  struct alignas(64) Row {
    const platform::Image* Page = nullptr;  // the page last checked against
    bool Found = false;
    platform::RowRuns Runs;
  };
  std::array<Row, kRoadTextureRows> rows_{};
  // The pixels each row's runs were found in, apart from the runs so that the checks, which
  // read only these, read them from a few neighbouring lines of the cache.
  std::array<std::array<std::uint8_t, platform::kImageWidth>, kRoadTextureRows> pixels_{};
};

// The runs kept for the thread drawing the race view and the mirror.
RoadTextureRuns& ThreadRoadTextureRuns();

}  // namespace render
