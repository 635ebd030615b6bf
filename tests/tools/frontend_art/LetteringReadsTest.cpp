// The lettering of the introduction's crawl and of the result pictures, read back by an OCR
// engine (tesseract) off the screen as the front end draws it, enlarged with sharp pixels at
// 4:3 as the window shows it. Every second of the introduction the nearest three lines within
// reading distance must read as written, and so must the result pictures' lines at rest.
//
// Debian's tesseract-ocr must be installed (`make test` installs it).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frontend/Introduction.h"
#include "frontend/RecedingPlane.h"
#include "frontend/ResultScreen.h"
#include "platform/picture/RgbPicture.h"
#include "state/Game.h"
#include "tools/data/frontend_art/Parts.h"

namespace {

using tools::data::frontend_art::PlaneLine;
using tools::data::pictures::Picture;

constexpr int kWindowScale = 4;  // the enlargement read: 1280x960
// How far along the sheet the crawl's lines are read: the nearest three lines always lie
// nearer than this.
constexpr int kReadingDepth = 100;
constexpr int kFrameTicksPerSecond100 = 4316;  // FrameTicks in 100 seconds (43.16 a second)

// A screen as the window would show it, and which of its rows one line covers.
struct LineOnScreen {
  std::string Text;
  std::string Where;  // when and what, for the message
  platform::picture::RgbPicture Screen;
  int FirstRow = 0;  // rows of the 320x200 screen, both included
  int LastRow = 0;
  int FirstColumn = 0;
  int LastColumn = 319;
  // The columns the plane covers on each row, left one past right where it covers none: the
  // crop keeps the plane and leaves out what lies beside it.
  std::array<std::pair<int, int>, platform::kImageHeight> Plane{};
};

// The columns of each row that the plane covers at this step, walked as the front end walks
// it: depth by depth, rows with a picture row shown, edges bent between depths.
template <typename RowOfDepth, typename Shown>
std::array<std::pair<int, int>, platform::kImageHeight> PlaneSpans(RowOfDepth rowOfDepth,
                                                                   Shown shown) {
  std::array<std::pair<int, int>, platform::kImageHeight> spans{};
  spans.fill({1, 0});
  state::PlaneWalk walk;
  frontend::WalkBentPlane(
      walk, rowOfDepth,
      [&walk, &shown](std::uint16_t depth) -> std::optional<int> {
        return shown(depth) ? std::optional<int>(0) : std::nullopt;
      },
      [&walk, &spans](int, std::int16_t y) {
        if (y >= 0 && y < platform::kImageHeight) {
          spans[static_cast<std::size_t>(y)] = {std::max<int>(walk.Left, 0),
                                                std::min<int>(walk.Right, 320) - 1};
        }
      });
  return spans;
}

platform::picture::RgbPicture ScreenOf(const platform::Image& pixels, const Picture& palette) {
  platform::Frame frame;
  frame.Pixels = pixels;
  for (std::size_t i = 0; i < frame.Colours.size(); ++i) {
    const auto expand = [](std::uint8_t c) { return static_cast<std::uint8_t>(c << 2 | c >> 4); };
    const auto& c = palette.Colours[i];
    frame.Colours[i] = {expand(c[0]), expand(c[1]), expand(c[2])};
  }
  return platform::picture::FrameToRgb(frame);
}

// The part of the 4:3 enlargement that shows the line's rows and columns, as black lettering
// on white with a white margin: each pixel by its brightness, lettering where it is brighter
// than halfway between the darkest and the brightest pixel of the plane in the crop.
platform::picture::RgbPicture Crop(const LineOnScreen& line) {
  constexpr int kMargin = 16;
  const platform::picture::RgbPicture large =
      platform::picture::SharpFourByThree(line.Screen, kWindowScale);
  const int top = line.FirstRow * large.Height / platform::kImageHeight;
  const int bottom = (line.LastRow + 1) * large.Height / platform::kImageHeight;
  const int left = line.FirstColumn * kWindowScale;
  const int right = (line.LastColumn + 1) * kWindowScale;
  const auto brightness = [&large](int x, int y) {
    const auto* rgb = &large.Pixels[static_cast<std::size_t>((y * large.Width + x) * 3)];
    return 299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2];
  };
  const auto onPlane = [&line, &large](int x, int y) {
    const auto& [planeLeft, planeRight] =
        line.Plane[static_cast<std::size_t>(y * platform::kImageHeight / large.Height)];
    return x / kWindowScale >= planeLeft && x / kWindowScale <= planeRight;
  };
  int darkest = 255 * 1000;
  int brightest = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (onPlane(x, y)) {
        darkest = std::min(darkest, brightness(x, y));
        brightest = std::max(brightest, brightness(x, y));
      }
    }
  }
  const int threshold = (darkest + brightest) / 2;
  platform::picture::RgbPicture crop;
  crop.Width = right - left + 2 * kMargin;
  crop.Height = bottom - top + 2 * kMargin;
  crop.Pixels.assign(static_cast<std::size_t>(crop.Width * crop.Height * 3), 255);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (onPlane(x, y) && brightness(x, y) > threshold) {
        const auto at =
            static_cast<std::size_t>(((y - top + kMargin) * crop.Width + (x - left + kMargin)) * 3);
        std::fill_n(crop.Pixels.begin() + static_cast<std::ptrdiff_t>(at), 3, 0);
      }
    }
  }
  return crop;
}

std::string Normalised(const std::string& text) {
  std::istringstream words(text);
  std::string result;
  for (std::string word; words >> word;) {
    result += (result.empty() ? "" : " ") + word;
  }
  return result;
}

// What tesseract reads in each line, one call for all of them.
std::vector<std::string> Read(const std::vector<LineOnScreen>& lines) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  std::ofstream list(folder / "lines.txt");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::filesystem::path png = folder / ("line-" + std::to_string(i) + ".png");
    platform::picture::WritePng(png, Crop(lines[i]));
    list << png.string() << "\n";
  }
  list.close();
  // Each crop is one line of text, read as such (page segmentation mode 13, a raw line), in
  // the alphabet the lines are written in.
  std::string alphabet;
  for (const LineOnScreen& line : lines) {
    for (const char character : line.Text) {
      if (alphabet.find(character) == std::string::npos) {
        alphabet += character;
      }
    }
  }
  std::sort(alphabet.begin(), alphabet.end());
  const std::string command = "tesseract " + (folder / "lines.txt").string() + " " +
                              (folder / "read").string() + " --psm 13 -l eng -c " +
                              "tessedit_char_whitelist='" + alphabet + "' quiet 2>" +
                              (folder / "tesseract.log").string();
  if (std::system(command.c_str()) != 0) {
    ADD_FAILURE() << "tesseract did not run (Debian's tesseract-ocr; make test installs it): "
                  << command;
    return {};
  }
  std::ifstream in(folder / "read.txt");
  const std::string all{std::istreambuf_iterator<char>(in), {}};
  // One page for each picture, a form feed between two.
  std::vector<std::string> read;
  std::size_t start = 0;
  for (std::size_t end; (end = all.find('\f', start)) != std::string::npos; start = end + 1) {
    read.push_back(Normalised(all.substr(start, end - start)));
  }
  read.push_back(Normalised(all.substr(start)));
  return read;
}

void ExpectReadAsWritten(const std::vector<LineOnScreen>& lines) {
  const std::vector<std::string> read = Read(lines);
  ASSERT_EQ(read.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(read[i], lines[i].Text) << lines[i].Where << ", rows " << lines[i].FirstRow << ".."
                                      << lines[i].LastRow << " (line-" << i << ".png)";
  }
}

int HalfWidthAt(int depth) {
  return 8000 / (depth + 50);
}

// The introduction's step on screen at a whole second: each step lasts one FrameTick, those
// with D from 600 down to 400 two.
int DistanceShownAt(int second) {
  const int ticks = second * kFrameTicksPerSecond100 / 100;
  int elapsed = 0;
  for (int distance = 800; distance >= 1; --distance) {
    elapsed += distance >= 400 && distance <= 600 ? 2 : 1;
    if (elapsed > ticks) {
      return distance;
    }
  }
  return 0;
}

int SheetRowOf(int depth) {
  return depth <= 0 ? 199 : 11500 / (depth + 50) - 30;
}

TEST(LetteringReads, TheNearestLinesOfTheCrawlEverySecond) {
  const std::array<Picture, 3> strip = tools::data::frontend_art::DrawIntroStrip();
  const Picture background = tools::data::frontend_art::DrawIntroBackground();
  const std::vector<PlaneLine> crawl = tools::data::frontend_art::IntroCrawlLines();
  const auto pagesOwned = std::make_unique<state::PicturePages>();
  state::PicturePages& pages = *pagesOwned;
  pages.SpritePage = background.Pixels;
  pages.TexturePage = strip[0].Pixels;
  pages.IntroPage = strip[1].Pixels;
  pages.PcxScratch = strip[2].Pixels;

  std::vector<LineOnScreen> lines;
  for (int second = 1;; ++second) {
    const int distance = DistanceShownAt(second);
    if (distance == 0) {
      break;
    }
    state::PlaneWalk walk;
    walk.Distance = static_cast<std::uint16_t>(distance);
    frontend::DrawIntroductionStep(pages, walk);
    const platform::picture::RgbPicture screen = ScreenOf(pages.BackBuffer, strip[2]);
    const auto sheet =
        PlaneSpans([](std::uint16_t depth) { return static_cast<std::int16_t>(SheetRowOf(depth)); },
                   [distance](std::uint16_t depth) {
                     const int t = 800 - depth - distance;
                     return t >= 0 && t < 600;
                   });
    // Nearest first: the lines wholly on the sheet and within reading distance.
    int taken = 0;
    for (auto line = crawl.rbegin(); line != crawl.rend() && taken < 3; ++line) {
      const int farDepth = 800 - distance - line->Top;
      const int nearDepth = farDepth - line->Height + 1;
      if (nearDepth < 1 || farDepth > kReadingDepth) {
        continue;
      }
      ++taken;
      const int half = HalfWidthAt(nearDepth);
      lines.push_back({line->Text,
                       "second " + std::to_string(second) + " (D " + std::to_string(distance) + ")",
                       screen, SheetRowOf(farDepth + 2), SheetRowOf(nearDepth - 3) - 1, 160 - half,
                       160 + half - 1, sheet});
    }
  }
  ASSERT_GE(lines.size(), 40u);
  ExpectReadAsWritten(lines);
}

TEST(LetteringReads, TheResultPicturesAtRest) {
  // The last of the 250 steps: H = 299, D = 290; picture row t at depth 110 - t.
  constexpr int kHeight = 299;
  constexpr int kDistance = 290;
  const auto rowOf = [](int depth) {
    return depth <= 0 ? 199 : 50 * kHeight / (depth + 50) + 200 - kHeight;
  };
  std::vector<LineOnScreen> lines;
  for (const bool won : {true, false}) {
    const Picture picture = won ? tools::data::frontend_art::DrawWinPicture()
                                : tools::data::frontend_art::DrawLosePicture();
    const auto pagesOwned = std::make_unique<state::PicturePages>();
    state::PicturePages& pages = *pagesOwned;
    pages.TexturePage = picture.Pixels;
    state::PlaneWalk walk;
    walk.Height = kHeight;
    walk.Distance = kDistance;
    frontend::DrawTiltStep(pages, walk);
    const platform::picture::RgbPicture screen = ScreenOf(pages.BackBuffer, picture);
    const auto plane = PlaneSpans(
        [&rowOf](std::uint16_t depth) { return static_cast<std::int16_t>(rowOf(depth)); },
        [](std::uint16_t depth) {
          const int t = 400 - depth - kDistance;
          return t >= 0 && t < 200;
        });
    for (const PlaneLine& line : tools::data::frontend_art::ResultLines(won)) {
      const int farDepth = 400 - kDistance - line.Top;
      const int nearDepth = farDepth - line.Height + 1;
      const int half = HalfWidthAt(nearDepth);
      lines.push_back({line.Text, won ? "WIN.PCX" : "GAMEOVER.PCX", screen,
                       std::max(rowOf(farDepth + 2), 0), rowOf(nearDepth - 3) - 1, 160 - half,
                       160 + half - 1, plane});
    }
  }
  ExpectReadAsWritten(lines);
}

}  // namespace
