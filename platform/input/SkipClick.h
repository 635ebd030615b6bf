// The click that skips. The introduction, the title scroll and the result screen wait for Space;
// while one of them runs, a mouse click (a tap on a touch screen is one) or the pad's button 1
// holds Space down too, for as long as it is held. Only a press made while such a screen runs
// counts: the pad's button held from the race, where it shifts up, skips nothing. Space is let
// go with the button that holds it, also once the screen is over (so that a recording holds
// the release at the moment of an input the back end reported); the options screen, where
// they are clicks, and the race see no new press.
// Added: with a mouse, a finger or a pad in hand, only Space skipped these screens.
#pragma once

#include <cstdint>

#include "platform/Backend.h"

namespace platform::input {

inline constexpr Key kSkipKey{0x39, false};  // Space

class SkipClick {
 public:
  // On while a screen that Space skips runs; the main routine says so.
  void SetActive(bool active);
  // The back end's mouse buttons and pad, active or not.
  void MouseButtonsChanged(std::uint8_t buttons);
  void StickChanged(const StickState& stick);
  // Space held by a click or the pad pressed while active, until it is let go.
  bool Held() const { return mouseHeld_ || padHeld_; }

 private:
  bool active_ = false;
  std::uint8_t buttons_ = 0;
  bool padButton_ = false;
  bool mouseHeld_ = false;  // a button pressed while active, not yet released
  bool padHeld_ = false;
};

}  // namespace platform::input
