// A still picture under a still layer is sent once; a change of either, or the layer coming or
// going, sends it again.
#include <gtest/gtest.h>

#include "platform/host/FrameCompare.h"

namespace {

using platform::Frame;
using platform::Overlay;
using platform::OverlayInk;
using platform::host::ShownPicture;

TEST(ShownPicture, OnlyAChangeOfThePictureOrItsLayerIsSentAgain) {
  Frame frame{};
  frame.Pixels[100] = 7;
  Overlay board{};
  board.Inks[50] = OverlayInk::Text;
  Overlay changed = board;
  changed.Inks[51] = OverlayInk::Highlight;
  Frame other = frame;
  other.Pixels[101] = 3;

  ShownPicture shown;
  shown.Remember(frame, nullptr);
  EXPECT_TRUE(shown.Same(frame, nullptr));
  EXPECT_FALSE(shown.Same(other, nullptr));
  EXPECT_FALSE(shown.Same(frame, &board)) << "the layer comes";

  shown.Remember(frame, &board);
  EXPECT_TRUE(shown.Same(frame, &board)) << "a still summary over a still result screen";
  EXPECT_FALSE(shown.Same(frame, &changed));
  EXPECT_FALSE(shown.Same(other, &board));
  EXPECT_FALSE(shown.Same(frame, nullptr)) << "the layer goes";
  EXPECT_EQ(shown.Picture().Pixels, frame.Pixels);
}

}  // namespace
