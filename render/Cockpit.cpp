// Measuring the dashboard, drawing the cockpit and instruments, presenting the race view.
#include "render/Cockpit.h"

#include <algorithm>
#include <cstring>

#include "platform/Draw.h"
#include "resources/Font.h"

namespace render {

namespace {

// Reduces the dashboard picture to one solid stretch per row, then uses that table to copy to the
// screen just the road around it. The measuring must come while the back buffer still holds the
// dashboard, before a frame is drawn over it. In a frame, the cockpit pictures and lap counter go
// into the back buffer before the copy, while the digits go straight to the screen and last only
// where the copy does not pass.
constexpr std::int32_t kAirborneHeight = 8 * 65536;  // 16.16: above this the car is in the air
constexpr int kLowestBob = -21;                      // keeps the pictures' rows within row 199
// Two rows of 320 pixels, so a glyph's rows land on every other picture row.
constexpr int kLapCounterPitch = 640;

// The rows PresentRaceView copies, where the dashboard lets the road show through; the view's
// rows above them are drawn straight onto the screen.
constexpr int kFirstWindowRow = ViewCanvas::kFirstDashboardRow;
constexpr int kLastPresentedRow = 198;

void DrawInstruments(platform::Image& screen, const resources::FontBuffer& font,
                     const state::CarRecord& viewed) {
  const auto put = [&](int x, int y, int value) {
    resources::DrawGlyph(font, screen, x, y, static_cast<std::uint8_t>('0' + value));
  };
  // Splits the speed into digits, 187 giving 1, 8 and 7; the hundreds are not reduced, so this
  // holds for 0 to 999.
  put(92, 190, viewed.Speed / 100);
  put(103, 190, viewed.Speed / 10 % 10);
  put(114, 190, viewed.Speed % 10);
  put(103, 180, viewed.Gear + 1);
  put(213, 191, viewed.Rank / 10 % 10);
  put(223, 191, viewed.Rank % 10);
}

void DrawLapCounter(const ViewCanvas& canvas, const resources::FontBuffer& font,
                    const state::CarRecord& viewed) {
  if (viewed.TrackPos > 1000) {
    return;
  }
  constexpr int kRow = 92;  // its rows, every other one down to 106, all on one image
  platform::Image& image = canvas.Row(kRow);
  const auto put = [&](int column, char ch) {
    resources::DrawGlyphPitched(font, image, column, kRow, static_cast<std::uint8_t>(ch),
                                kLapCounterPitch);
  };
  put(132, 'L');
  put(140, 'A');
  put(148, 'P');
  put(156, ':');
  if (viewed.Lap <= 9) {
    put(164, static_cast<char>('0' + viewed.Lap));
    put(172, '/');
    put(180, '9');
    return;
  }
  constexpr char kFinish[] = "FINISH";
  for (int i = 0; i < 6; ++i) {
    put(172 + 8 * i, kFinish[i]);
  }
}

}  // namespace

void MeasureDashboardWindow(state::RenderFields& fields, const platform::Image& backBuffer) {
  for (int row = platform::kImageHeight - 1; row >= state::kDashboardTopRow; --row) {
    const std::uint8_t* pixels = backBuffer.data() + platform::PixelOffset(0, row);
    state::DashboardRow& window = fields.DashboardWindow[row - state::kDashboardTopRow];
    int left = 0;
    while (left < platform::kImageWidth && pixels[left] == 0) {
      ++left;
    }
    // The window stored here is {320, 319}: its right edge plus one equals its left, which
    // PresentRaceView takes as no solid middle.
    if (left == platform::kImageWidth) {
      // No solid pixel at all: the whole row shows the road.
      window = {static_cast<std::uint16_t>(platform::kImageWidth),
                static_cast<std::uint16_t>(platform::kImageWidth - 1)};
      continue;
    }
    int right = platform::kImageWidth - 1;
    // Needs no bound, as the solid pixel found at `left` stops it. Zeros between the two edges
    // count as solid.
    while (pixels[right] == 0) {
      --right;
    }
    window = {static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(right)};
  }
}

int CockpitShake(state::GameState& state, const state::CarRecord& viewed) {
  ++state.NoiseIndex;
  const int noise = state.NoiseTable[state.NoiseIndex] - 128;
  int amount = noise * viewed.Speed;
  amount >>= 8;
  if (viewed.OffRoad != 0) {
    amount *= 2;
  }
  // The shift rounds down, so small negative noise still gives -1 and small positive noise 0.
  // Noise -128 at speed 200 gives -100, then -4; off the road -200, then -7.
  return amount >> 5;
}

int CockpitBob(const state::CarRecord& viewed, int shake) {
  if (viewed.Height > kAirborneHeight) {
    return 10;
  }
  return std::max(viewed.Gradient / 30 + shake, kLowestBob);
}

void DrawCockpit(state::GameState& state, const state::CarRecord& viewed, const ViewImages& images,
                 const resources::FontBuffer& font) {
  const int bob = CockpitBob(viewed, CockpitShake(state, viewed));
  const auto lastRow = static_cast<std::int16_t>(178 - bob);
  const auto top = static_cast<std::int16_t>(155 + bob);
  // Each picture row lands on one row of the view, so the pictures split at any row.
  const ViewCanvas canvas = images.Canvas();
  canvas.ForEachStretch(
      top, top + lastRow - 149, [&](platform::Image& image, platform::RowWindow rows) {
        const int first = std::max<int>(top, rows.First);
        const int last = std::min(top + lastRow - 149, rows.End - 1);
        const auto from = static_cast<std::int16_t>(149 + first - top);
        const auto to = static_cast<std::int16_t>(149 + last - top);
        const auto at = static_cast<std::int16_t>(first);
        platform::CopyRectTransparent(images.SpritePage, 141, from, 178, to, image, 208, at);
        platform::CopyRectTransparent(images.SpritePage, 189, from, 226, to, image, 65, at);
      });
  DrawInstruments(images.Screen, font, viewed);
  DrawLapCounter(canvas, font, viewed);
  PresentRaceView(state, images.BackBuffer, images.Screen);
}

void PresentRaceView(const state::RenderFields& fields, const platform::Image& backBuffer,
                     platform::Image& screen) {
  // What shows runs on in memory from each row's right edge to the next row's left edge, so
  // each stretch between one dashboard row's solid middle and the next is one copy.
  std::size_t shownFrom = platform::PixelOffset(0, kFirstWindowRow);
  const auto copyUpTo = [&](std::size_t end) {
    const auto count = static_cast<int>(end - shownFrom);
    if (count > platform::kImageWidth) {
      std::memcpy(screen.data() + shownFrom, backBuffer.data() + shownFrom,
                  static_cast<std::size_t>(count));
    } else {
      platform::CopyPixels(screen.data() + shownFrom, backBuffer.data() + shownFrom, count);
    }
  };
  for (int row = kFirstWindowRow; row <= kLastPresentedRow; ++row) {
    const state::DashboardRow& window = fields.DashboardWindow[row - state::kDashboardTopRow];
    const int leftRun = std::min<int>(window.Left, platform::kImageWidth);
    const int rightFirst = std::max<int>(window.Right + 1, leftRun);
    if (rightFirst > leftRun) {
      copyUpTo(platform::PixelOffset(leftRun, row));
      shownFrom = platform::PixelOffset(rightFirst, row);
    }
  }
  copyUpTo(platform::PixelOffset(0, kLastPresentedRow + 1));
}

int LastShownViewRow(const state::RenderFields& fields) {
  int row = kLastPresentedRow;
  while (row >= kFirstWindowRow) {
    const state::DashboardRow& window = fields.DashboardWindow[row - state::kDashboardTopRow];
    // A fully open row has Left 320 and so stops the search too. If the dashboard hides all of
    // rows 150..198, the answer is 149, the last row copied whole.
    if (window.Left != 0 || window.Right < platform::kImageWidth - 1) {
      break;
    }
    --row;
  }
  return row;
}

}  // namespace render
