// The picture keeps 4:3 in any window, and the mouse lands where the player points on it.
#include "platform/host/Letterbox.h"

#include <gtest/gtest.h>

namespace platform::host {
namespace {

struct FitCase {
  int OutputWidth;
  int OutputHeight;
  bool IntegerScale;
  PictureRect Expected;
};

TEST(FitPicture, KeepsFourByThreeCentredWithBorders) {
  // For 1920x1080 the height decides: 1080 * 4 / 3 is 1440 wide, and (1920 - 1440) / 2 leaves 240
  // on each side. At 300x300 the spare 75 rows are odd, so the top border rounds down to 37. A
  // window with no width gives an empty picture.
  const FitCase cases[] = {
      {640, 480, false, {0, 0, 640, 480}},
      {1920, 1080, false, {240, 0, 1440, 1080}},  // borders left and right
      {800, 1000, false, {0, 200, 800, 600}},     // borders above and below
      {1000, 600, false, {100, 0, 800, 600}},
      {1000, 800, true, {20, 40, 960, 720}},     // three times 320x240
      {1920, 1080, true, {320, 60, 1280, 960}},  // four times
      {300, 300, true, {0, 37, 300, 225}},       // smaller than 320x240: fits as it can
      {0, 480, false, {0, 0, 0, 0}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.OutputWidth << "x" << c.OutputHeight << " integer " << c.IntegerScale);
    const PictureRect fit = FitPicture(c.OutputWidth, c.OutputHeight, c.IntegerScale);
    EXPECT_EQ(fit.X, c.Expected.X);
    EXPECT_EQ(fit.Y, c.Expected.Y);
    EXPECT_EQ(fit.Width, c.Expected.Width);
    EXPECT_EQ(fit.Height, c.Expected.Height);
  }
}

TEST(DefaultWindowScale, IsTheLargestMultipleThatFitsUpToFour) {
  // Scales count in steps of 320x240. 3840x2160 has room for 9 but stops at 4; 1280x720 just holds
  // 960x720; 640x479 is one row short of 2; 300x200 cannot hold even 1 and still gets 1.
  const struct {
    int Width;
    int Height;
    int Scale;
  } cases[] = {{3840, 2160, 4}, {1920, 1080, 4}, {1366, 768, 3}, {1280, 720, 3},
               {800, 600, 2},   {640, 479, 1},   {300, 200, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultWindowScale(c.Width, c.Height), c.Scale) << c.Width << "x" << c.Height;
  }
}

TEST(OutputToPicture, MapsTheOutputOntoThePicturesPixelsClampedAtTheEdges) {
  const PictureRect picture{240, 0, 1440, 1080};
  const struct {
    int X;
    int Y;
    PicturePoint Expected;
  } cases[] = {
      {240, 0, {0, 0}},  {1679, 1079, {319, 199}}, {960, 540, {160, 100}},
      {244, 5, {0, 0}},  {245, 6, {1, 1}},         {0, 0, {0, 0}},
      {239, -3, {0, 0}}, {5000, 5000, {319, 199}}, {1680, 1080, {319, 199}},
  };
  for (const auto& c : cases) {
    const PicturePoint point = OutputToPicture(picture, c.X, c.Y);
    EXPECT_EQ(point.X, c.Expected.X) << c.X << "," << c.Y;
    EXPECT_EQ(point.Y, c.Expected.Y) << c.X << "," << c.Y;
  }
}

}  // namespace
}  // namespace platform::host
