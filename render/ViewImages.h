// The pictures a race frame reads and the images it draws into.
#pragma once

#include <algorithm>

#include "platform/Image.h"

namespace render {

// Where the race view's rows are drawn. Rows 50..149, which the dashboard never covers, go
// straight onto the screen; every other row goes to the back buffer, from which PresentRaceView
// shows the dashboard's rows where the dashboard lets the road through. A canvas of one image
// draws every row on it.
class ViewCanvas {
 public:
  static constexpr int kFirstScreenRow = 50;
  static constexpr int kFirstDashboardRow = 150;

  ViewCanvas(platform::Image& image) : screen_(image), backBuffer_(image) {}
  ViewCanvas(platform::Image& screen, platform::Image& backBuffer)
      : screen_(screen), backBuffer_(backBuffer) {}

  // The image that row y of the view is drawn on.
  platform::Image& Row(int y) const {
    return static_cast<unsigned>(y - kFirstScreenRow) <
                   static_cast<unsigned>(kFirstDashboardRow - kFirstScreenRow)
               ? screen_
               : backBuffer_;
  }

  // Calls draw(image, window) for each stretch of rows first..last of the image that lies on one
  // image, the window naming the stretch's rows; once with the whole image's window when the
  // canvas is of one image.
  template <typename Draw>
  void ForEachStretch(int first, int last, Draw draw) const {
    if (&screen_ == &backBuffer_) {
      draw(screen_, platform::RowWindow{});
      return;
    }
    constexpr int kBounds[] = {0, kFirstScreenRow, kFirstDashboardRow, platform::kImageHeight};
    for (int i = 0; i < 3; ++i) {
      const int from = std::max(first, kBounds[i]);
      const int end = std::min(last + 1, kBounds[i + 1]);
      if (from < end) {
        draw(Row(from), platform::RowWindow{from, end});
      }
    }
  }

 private:
  platform::Image& screen_;
  platform::Image& backBuffer_;
};

struct ViewImages {
  platform::Image& BackBuffer;         // where the mirror and the view's rows 150..199 are drawn
  const platform::Image& TexturePage;  // the road texture (rows 0..127) and panorama (150..199)
  const platform::Image& SpritePage;   // cars, roadside objects and cockpit pictures
  platform::Image& Screen;             // what the player sees

  // Where the race view is drawn.
  ViewCanvas Canvas() const { return {Screen, BackBuffer}; }
};

}  // namespace render
