// The hit boxes of the options and information pages, in their order.
#include "frontend/OptionsBoxes.h"

#include <array>

namespace frontend {

namespace {

// Turns a hit point into the box it falls in, and for the circuit grid and the opponent levels
// into the number chosen there. The two number functions do no range check, so they are meant for
// a point already found in their own box.
constexpr std::int16_t kNoLimitLow = -32768;
constexpr std::int16_t kNoLimitHigh = 32767;

struct Box {
  OptionsBox Kind;
  std::int16_t Left, Right, Top, Bottom;  // inclusive, in hit-point coordinates
  bool OnInfoPage;

  bool Holds(PointerPosition hit) const {
    return hit.X >= Left && hit.X <= Right && hit.Y >= Top && hit.Y <= Bottom;
  }
};

// The two boxes whose rows and columns choose among several: their corners place the choices.
constexpr Box kCircuitGrid = {OptionsBox::CircuitGrid, 94, 309, kNoLimitLow, 83, false};
constexpr Box kOpponentLevels = {OptionsBox::OpponentLevel, 194, 234, 105, 137, false};

constexpr std::array<Box, 9> kBoxes = {{
    {OptionsBox::Information, kNoLimitLow, 50, kNoLimitLow, 80, true},
    {OptionsBox::Information, 194, 237, 140, 186, true},
    kCircuitGrid,
    {OptionsBox::Pacing, 194, 234, 187, kNoLimitHigh, false},
    kOpponentLevels,
    {OptionsBox::Start, 92, 191, 86, 115, false},
    {OptionsBox::Quit, 9, 88, 81, 114, false},
    {OptionsBox::KeyboardControl, kNoLimitLow, 192, 123, 196, false},
    {OptionsBox::JoystickControl, 239, 317, 93, 198, false},
}};

constexpr std::int16_t kGridColumnWidth = 72;
constexpr std::int16_t kGridRowHeight = 42;
constexpr std::int16_t kLevelRowHeight = 11;

}  // namespace

OptionsBox FindOptionsBox(PointerPosition hit, bool infoPageShown) {
  for (const Box& box : kBoxes) {
    // While the information page is shown, only boxes marked for it can match; a hit on another
    // gives None.
    if (box.Holds(hit) && (box.OnInfoPage || !infoPageShown)) {
      return box.Kind;
    }
  }
  return OptionsBox::None;
}

std::uint8_t CircuitAt(PointerPosition hit) {
  const int column = (hit.X - kCircuitGrid.Left) / kGridColumnWidth;
  const int row = hit.Y / kGridRowHeight;
  return static_cast<std::uint8_t>(3 * row + column + 1);
}

std::uint8_t OpponentLevelAt(PointerPosition hit) {
  return static_cast<std::uint8_t>((hit.Y - kOpponentLevels.Top) / kLevelRowHeight + 1);
}

}  // namespace frontend
