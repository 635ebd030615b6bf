// A click on the options screen lands on the box drawn under the system pointer, in a window at
// every scale, full screen and letterboxed: the centre of every box, with SDL's own events,
// chooses exactly that box.
#include <array>
#include <tuple>

#include "platform/host/Letterbox.h"
#include "tests/window/WindowRig.h"

namespace {

using state::Stage;
using windowtest::kOptionsReady;
using windowtest::WindowRig;

struct WindowCase {
  const char* Name;
  int Scale;
  bool Fullscreen;
  int Width;  // 0: as the scale makes it
  int Height;
  bool EndsWithStart;  // else with quit
  friend void PrintTo(const WindowCase& shape, std::ostream* out) { *out << shape.Name; }
};

// The choices the boxes set: circuit, level, keyboard control, pacing, information page.
using Choices = std::tuple<int, int, int, int, int>;

struct BoxClick {
  const char* Box;
  int X;  // the box's centre on the picture
  int Y;
  Choices After;
};

// In the order clicked, each changing what it chooses.
constexpr std::array kBoxes = {
    BoxClick{"2 circuit", 202, 21, {2, 1, 1, 0, 0}},
    BoxClick{"3 circuit", 274, 21, {3, 1, 1, 0, 0}},
    BoxClick{"4 circuit", 130, 63, {4, 1, 1, 0, 0}},
    BoxClick{"5 circuit", 202, 63, {5, 1, 1, 0, 0}},
    BoxClick{"6 circuit", 274, 63, {6, 1, 1, 0, 0}},
    BoxClick{"1 circuit", 130, 21, {1, 1, 1, 0, 0}},
    BoxClick{"level 2", 214, 121, {1, 2, 1, 0, 0}},
    BoxClick{"level 3", 214, 132, {1, 3, 1, 0, 0}},
    BoxClick{"level 1", 214, 110, {1, 1, 1, 0, 0}},
    BoxClick{"JOYSTICK", 278, 145, {1, 1, 0, 0, 0}},
    BoxClick{"KEYBOARD", 96, 159, {1, 1, 1, 0, 0}},
    BoxClick{"43 FPS", 214, 193, {1, 1, 1, 1, 0}},
    BoxClick{"INFO", 25, 40, {1, 1, 1, 1, 1}},
    BoxClick{"INFO's BACK", 215, 163, {1, 1, 1, 1, 0}},
};

class BoxUnderThePointer : public testing::TestWithParam<WindowCase> {};

TEST_P(BoxUnderThePointer, AClickAtEachBoxsCentreChoosesThatBox) {
  const WindowCase& shape = GetParam();
  WindowRig rig(shape.Scale, shape.Fullscreen);
  SDL_Window* window = WindowRig::Window();
  ASSERT_NE(window, nullptr);
  if (shape.Width > 0) {
    SDL_SetWindowSize(window, shape.Width, shape.Height);
  }
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const platform::host::PictureRect picture = platform::host::FitPicture(width, height, false);
  const auto click = [&](int delayMs, int x, int y) {
    rig.Click(Stage::Options, 1, delayMs, 100, picture.X + (2 * x + 1) * picture.Width / 640,
              picture.Y + (2 * y + 1) * picture.Height / 400);
  };
  std::vector<Choices> seen;
  rig.WatchGame([&seen](const state::Game& game) {
    const state::GameState& s = game.State;
    const Choices choices{s.CircuitNumber, s.OpponentLevel, s.KeyboardControl, s.PacingOption,
                          s.InfoPageShown};
    // From the moment the screen has set its defaults.
    const bool chosen = game.CurrentStage == Stage::Options && s.CircuitNumber != 0;
    if (chosen && (seen.empty() || seen.back() != choices)) {
      seen.push_back(choices);
    }
  });
  rig.Key(Stage::Intro, 1, 500, SDL_SCANCODE_SPACE);
  int ms = kOptionsReady;
  std::vector<Choices> expected = {{1, 1, 1, 0, 0}};
  for (const BoxClick& box : kBoxes) {
    click(ms, box.X, box.Y);
    expected.push_back(box.After);
    ms += 500;
  }
  click(ms, shape.EndsWithStart ? 141 : 48, shape.EndsWithStart ? 100 : 97);
  rig.Close(Stage::Title, 1, 300);
  EXPECT_EQ(rig.Run(20000), 0);
  EXPECT_EQ(seen, expected) << width << "x" << height;
  const std::vector<std::string> started = {"intro", "options", "title", "text"};
  const std::vector<std::string> quit = {"intro", "options", "text"};
  EXPECT_EQ(rig.StageNames(), shape.EndsWithStart ? started : quit);
  EXPECT_EQ(rig.State().QuitRequested, shape.EndsWithStart ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, BoxUnderThePointer,
    testing::Values(WindowCase{"Scale1", 1, false, 0, 0, true},
                    WindowCase{"Scale2", 2, false, 0, 0, false},
                    WindowCase{"Scale3", 3, false, 0, 0, true},
                    WindowCase{"OddSizeLetterboxed", 2, false, 1001, 557, false},
                    WindowCase{"FullScreen", 2, true, 0, 0, true}),
    [](const testing::TestParamInfo<WindowCase>& shown) { return std::string(shown.param.Name); });

}  // namespace
