// Lettering drawn back through the receding plane's perspective, then kept to the plane's
// coarsest detail.
#include "tools/data/frontend_art/PlaneLettering.h"

#include <algorithm>
#include <vector>

#include "tools/data/frontend_art/Parts.h"
#include "tools/data/frontend_art/StrokeFont.h"

namespace tools::data::frontend_art {

namespace {

constexpr double kRowAspect = 1.2;  // a screen row's height in column widths at 4:3
constexpr int kSamples = 4;         // sample points along each side of a picture pixel

double ScreenColumnOf(double column, double depth) {
  return 160 + (column - 160) * 50 / (depth + 50);
}

// Ink of a band of picture rows, one flag a pixel; what lies outside the band is paper.
class InkBand {
 public:
  explicit InkBand(int height) : height_(height), ink_(static_cast<std::size_t>(height) * 320) {}
  int Height() const { return height_; }
  bool At(int x, int y) const {
    return x >= 0 && x < 320 && y >= 0 && y < height_ && ink_[Index(x, y)] != 0;
  }
  void Set(int x, int y, bool ink) { ink_[Index(x, y)] = ink ? 1 : 0; }

  // Turns the ink around every paper pixel that no paper block covers into paper, in the block
  // with the least ink. Returns whether any changed.
  bool WidenPaper() {
    bool changed = false;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (At(x, y) || InBlockOf(x, y, false)) {
          continue;
        }
        int bestX = 0;
        int bestY = 0;
        int leastInk = kPlaneRows * kPlaneColumns + 1;
        for (int by = y - kPlaneRows + 1; by <= y; ++by) {
          for (int bx = std::max(x - kPlaneColumns + 1, 0); bx <= std::min(x, 320 - kPlaneColumns);
               ++bx) {
            if (const int ink = InkIn(bx, by); ink < leastInk) {
              leastInk = ink;
              bestX = bx;
              bestY = by;
            }
          }
        }
        for (int dy = 0; dy < kPlaneRows; ++dy) {
          for (int dx = 0; dx < kPlaneColumns; ++dx) {
            if (bestY + dy >= 0 && bestY + dy < height_) {
              Set(bestX + dx, bestY + dy, false);
            }
          }
        }
        changed = true;
      }
    }
    return changed;
  }

  // Keeps of one kind (ink or paper) only the pixels inside a block of that kind as big as the
  // plane's coarsest detail; the rest turn to the other kind. Returns whether any did.
  bool Open(bool ink) {
    std::vector<std::uint8_t> kept(ink_.size(), 0);
    for (int y = -1; y < height_; ++y) {
      for (int x = 0; x + kPlaneColumns <= 320; ++x) {
        if (BlockIs(x, y, ink)) {
          for (int dy = 0; dy < kPlaneRows; ++dy) {
            for (int dx = 0; dx < kPlaneColumns; ++dx) {
              if (y + dy >= 0 && y + dy < height_) {
                kept[Index(x + dx, y + dy)] = 1;
              }
            }
          }
        }
      }
    }
    bool changed = false;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (At(x, y) == ink && kept[Index(x, y)] == 0) {
          Set(x, y, !ink);
          changed = true;
        }
      }
    }
    return changed;
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * 320 + x); }
  int InkIn(int x, int y) const {
    int ink = 0;
    for (int dy = 0; dy < kPlaneRows; ++dy) {
      for (int dx = 0; dx < kPlaneColumns; ++dx) {
        ink += At(x + dx, y + dy) ? 1 : 0;
      }
    }
    return ink;
  }
  bool InBlockOf(int x, int y, bool ink) const {
    for (int by = y - kPlaneRows + 1; by <= y; ++by) {
      for (int bx = std::max(x - kPlaneColumns + 1, 0); bx <= std::min(x, 320 - kPlaneColumns);
           ++bx) {
        if (BlockIs(bx, by, ink)) {
          return true;
        }
      }
    }
    return false;
  }
  bool BlockIs(int x, int y, bool ink) const {
    for (int dy = 0; dy < kPlaneRows; ++dy) {
      for (int dx = 0; dx < kPlaneColumns; ++dx) {
        if (At(x + dx, y + dy) != ink) {
          return false;
        }
      }
    }
    return true;
  }

  int height_;
  std::vector<std::uint8_t> ink_;
};

}  // namespace

void DrawPlaneText(pictures::Canvas& canvas, const PlaneView& view, int top, int height,
                   std::string_view text, std::uint8_t colour, double widthShare) {
  const auto windowRowOf = [&view](double row) {
    return kRowAspect * view.ScreenRowOf(view.DepthOfRow(row));
  };
  const double inkTop = windowRowOf(top);
  const double unitY = (windowRowOf(top + height) - inkTop) / StrokeText::InkHeight();
  // The plane is narrowest on screen at the line's far edge, where the letters take the most
  // of the picture's columns.
  const double planeWidth = 16000 / (view.DepthOfRow(top) + 50);
  const double xScale = StrokeText::NarrowingToFit(text, widthShare * planeWidth / unitY);
  const StrokeText letters(text, xScale);
  const double unitX = unitY * xScale;
  const double inkLeft = 160 - letters.Width() * unitX / 2;

  InkBand band(height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 320; ++x) {
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        const double row = top + y + (sy + 0.5) / kSamples;
        const double depth = view.DepthOfRow(row);
        const double v = (windowRowOf(row) - inkTop) / unitY;
        for (int sx = 0; sx < kSamples; ++sx) {
          const double u = (ScreenColumnOf(x + (sx + 0.5) / kSamples, depth) - inkLeft) / unitX;
          covered += letters.Covers(u, v) ? 1 : 0;
        }
      }
      band.Set(x, y, 2 * covered >= kSamples * kSamples);
    }
  }
  // Thin ink would vanish on the way to the screen and thin paper would close up. Both are
  // cut back to what the plane keeps: slivers of paper filled and slivers of ink cleared a few
  // times over, then paper only widened, which ends since the ink only shrinks.
  for (int pass = 0; pass < 3; ++pass) {
    band.Open(true);
    band.Open(false);
  }
  for (bool changed = true; changed;) {
    changed = band.Open(true);
    changed = band.WidenPaper() || changed;
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (band.At(x, y)) {
        canvas.Put(x, top + y, colour);
      }
    }
  }
}

}  // namespace tools::data::frontend_art
