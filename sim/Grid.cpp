// The starting grid: the eleven cars in two staggered rows just before the line.
#include "sim/Grid.h"

#include <cstdint>

namespace sim {
namespace {

constexpr int kFirstSlot = 14734;  // the last grid slot, 75 track steps behind the next
constexpr int kSlotSpacing = 150;  // bytes of track between slots
constexpr std::int16_t kRightRow = -750;
constexpr std::int16_t kLeftRow = -250;

}  // namespace

void InitGrid(state::GameState& state, state::CarTable& cars) {
  state.CameraCar = 0;
  state.PaletteNormal = 1;  // the race starts in the normal, undimmed palette
  for (int i = state::kCarCount - 1; i >= 0; --i) {
    state::CarRecord car{};
    car.TrackPos = static_cast<std::uint16_t>(kFirstSlot + kSlotSpacing * i);
    car.Lateral = i % 2 == 0 ? kRightRow : kLeftRow;
    car.Rank = static_cast<std::uint8_t>(state::kCarCount - i);
    car.CarNumber = static_cast<std::uint8_t>(i + 1);
    car.Steer = 100;
    car.Pedal = 100;
    cars[i] = car;
  }
}

}  // namespace sim
