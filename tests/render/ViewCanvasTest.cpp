// The race view drawn split between the screen and the back buffer lands each row exactly as
// drawn on one image.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/RoadDrawing.h"
#include "render/Scenery.h"
#include "render/SpriteList.h"
#include "render/Tunnel.h"
#include "render/ViewImages.h"

namespace render {
namespace {

struct SplitCase {
  std::string Name;
  std::function<void(const ViewCanvas&)> Draw;
};

// A sprite entry covering rows top..top + height - 1 of a sheet numbered by rows.
state::SpriteEntry PictureAcross(int top, int height, int clipRow) {
  state::SpriteEntry entry;
  entry.Kind = state::SpriteKind::CarSlice;
  entry.DrawX = 20;
  entry.DrawWidth = 150;
  entry.DrawTop = static_cast<std::uint16_t>(top);
  entry.DrawHeight = static_cast<std::uint16_t>(height);
  entry.ClipRow = static_cast<std::uint8_t>(clipRow);
  entry.SrcX = 3;
  entry.SrcY = 5;
  entry.SrcWidth = 64;
  entry.SrcHeight = 39;
  return entry;
}

TEST(ViewCanvas, EveryDrawingSplitAtTheScreensRowsLandsAsOnOneImage) {
  auto sheet = std::make_unique<platform::Image>();
  for (std::size_t i = 0; i < sheet->size(); ++i) {
    (*sheet)[i] = i % 7 == 0 ? 0 : static_cast<std::uint8_t>(i / platform::kImageWidth + 1);
  }
  state::SpriteEntry tunnel;
  tunnel.Kind = state::SpriteKind::TunnelSprite;
  tunnel.MouthX = 49;
  tunnel.MouthTop = 40;
  tunnel.MouthWidth = 222;
  tunnel.MouthClip = 170;
  tunnel.ExitX = 150;
  tunnel.ExitTop = 95;
  tunnel.ExitWidth = 20;
  tunnel.ExitClip = 110;
  state::SpriteEntry post = PictureAcross(30, 140, 190);
  post.Kind = state::SpriteKind::RoadsideObject;
  const std::vector<SplitCase> cases = {
      {"a car picture from row 30 to 169",
       [&](const ViewCanvas& c) { DrawPictureSprite(c, *sheet, PictureAcross(30, 140, 200)); }},
      {"a car picture enlarged over rows 140..159",
       [&](const ViewCanvas& c) { DrawPictureSprite(c, *sheet, PictureAcross(140, 20, 200)); }},
      {"a car picture cut at row 151",
       [&](const ViewCanvas& c) { DrawPictureSprite(c, *sheet, PictureAcross(45, 120, 151)); }},
      {"a post from row 30 to 170", [&](const ViewCanvas& c) { DrawPostSprite(c, post); }},
      {"a tunnel's mouth and walls", [&](const ViewCanvas& c) { DrawTunnel(c, tunnel); }},
      {"ground down to row 180",
       [&](const ViewCanvas& c) { FillGroundAndSky(c, *sheet, 180, 77); }},
      {"the start line from row 120",
       [&](const ViewCanvas& c) {
         state::RoadWalkValues walk;
         walk.CoveredTop = 175;
         PaintStartLine(c, walk, 120);
       }},
  };
  auto untouched = std::make_unique<platform::Image>();
  for (std::size_t i = 0; i < untouched->size(); ++i) {
    (*untouched)[i] = static_cast<std::uint8_t>(200 + i % 11);
  }
  auto one = std::make_unique<platform::Image>();
  auto screen = std::make_unique<platform::Image>();
  auto backBuffer = std::make_unique<platform::Image>();
  const auto row = [](const platform::Image& image, int y) {
    return std::vector<std::uint8_t>(image.begin() + platform::PixelOffset(0, y),
                                     image.begin() + platform::PixelOffset(0, y + 1));
  };
  for (const SplitCase& c : cases) {
    *one = *screen = *backBuffer = *untouched;
    c.Draw(ViewCanvas(*one));
    const ViewCanvas split(*screen, *backBuffer);
    c.Draw(split);
    EXPECT_FALSE(*screen == *untouched) << c.Name;  // it draws on both sides of the split
    EXPECT_FALSE(*backBuffer == *untouched) << c.Name;
    for (int y = 0; y < platform::kImageHeight; ++y) {
      const platform::Image& drawnOn = split.Row(y);
      const platform::Image& other = &drawnOn == screen.get() ? *backBuffer : *screen;
      ASSERT_EQ(row(drawnOn, y), row(*one, y)) << c.Name << ", row " << y;
      ASSERT_EQ(row(other, y), row(*untouched, y)) << c.Name << ", row " << y;
    }
  }
}

}  // namespace
}  // namespace render
