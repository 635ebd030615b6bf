// What a port adds between its back end and the emulated PC. To the PC the adapter is its back
// end: the clock, the waits, the pictures, the speaker and the exit pass straight through. To the
// back end it is the machine: every input the back end reports passes the adapter, which turns
// it into the machine's own inputs and hands each one to the PC through one point, `Deliver`,
// where an InputTap sees it. It also answers the back ends' test aids (the autopilot, state
// dumps). Used by every back end; the game's layers never see it, only the main routine says
// when the options screen runs.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Pc.h"
#include "platform/input/MachineInput.h"
#include "platform/input/MenuMouse.h"
#include "platform/input/RaceWatch.h"
#include "platform/input/SkipClick.h"

namespace platform::input {

// Who answers a back end's state dumps: the game, with what it knows of itself.
class StateProbe {
 public:
  virtual ~StateProbe() = default;
  virtual void DumpState(std::ostream& out, std::int64_t ms) const = 0;
  // What the road does ahead of the player's car and how its wheel stands, as the computer
  // drivers see them, for a test that drives by keys; no part of the state a check hashes.
  virtual void DumpRoadAhead(std::ostream& out) const = 0;
};

class InputAdapter final : public Backend, public MachineInputs {
 public:
  // `backend` is the real back end, `pc` the machine fed; `pc` must be made with this adapter as
  // its back end (it may be made after the adapter: the adapter only keeps the reference).
  InputAdapter(Backend& backend, Pc& pc);
  InputAdapter(const InputAdapter&) = delete;
  InputAdapter& operator=(const InputAdapter&) = delete;

  // --- For the main routine: on while the options screen runs, where keys and pad work the
  // mouse (MenuMouse). What that changes of the machine's mouse buttons (Enter's click let go as
  // the screen ends) reaches the machine at its next wait or poll, as every input does, never
  // in between: a recording places each input in the wait or poll that handed it on, and a
  // replay hands it on there again.
  void SetMenuActive(bool active);
  // --- For the race: whether the joystick drives it, for the back end to say when no pad is
  // there (Backend::JoystickRaceChanged).
  void SetJoystickRace(bool on) { backend_.JoystickRaceChanged(on); }

  // --- On while the introduction, the title scroll or the result screen runs, where a click or
  // the pad's button 1 holds Space (SkipClick).
  void SetSkipScreen(bool active);
  // For replays of recordings, whose inputs are the machine's own as the menu mouse and the
  // skipping click made them: both stay off, and every input passes to the machine as it comes.
  void KeepMenuMouseOff() { menuMouseOff_ = true; }

  // --- Test aids. Car 0 is driven by the computer driver while the autopilot is on.
  bool Autopilot() const { return autopilot_; }
  // Without a probe a dump holds the time alone. The probe outlives its use here.
  void SetProbe(const StateProbe* probe) { probe_ = probe; }

  // --- Follows the races (nullptr: nobody). The watch outlives its use here. The race flow
  // calls the three moments; the adapter hands them on.
  void SetRaceWatch(RaceWatch* watch) { watch_ = watch; }
  void RaceStarted() {
    if (watch_ != nullptr)
      watch_->RaceStarted();
  }
  void RaceStepped() {
    if (watch_ != nullptr)
      watch_->RaceStepped();
  }
  void RaceEnded() {
    if (watch_ != nullptr)
      watch_->RaceEnded();
  }

  // --- Sees every input the machine receives (nullptr: none). The tap outlives its use here.
  void SetTap(InputTap* tap) { tap_ = tap; }

  // Backend, for the PC: `machine` is the PC given at construction.
  std::int64_t Now() override { return backend_.Now(); }
  void WaitUntil(std::int64_t deadline, MachineInputs& machine) override;
  void Poll(MachineInputs& machine) override;
  void Refresh(const MachineInputs& machine) override;
  void SpeakerChanged(bool on, std::uint16_t divisor) override;
  void Finish(const std::vector<std::string>& textRows, int exitCode) override;

  // MachineInputs, for the back end.
  void KeyChanged(Key key, KeyAction action) override;
  bool PointerKeyChanged(PointerKey key, KeyAction action) override;
  bool MouseMoved(int x, int y) override;
  bool MouseButtonsChanged(std::uint8_t buttons) override;
  bool StickChanged(const StickState& stick) override;
  void CloseRequested() override { Deliver(CloseInput{}); }
  void AutopilotChanged(bool on) override;
  void ComposeFrame(Frame& frame) const override { pc_.ComposeFrame(frame); }
  void DumpState(std::ostream& out, std::int64_t ms) const override;
  void DumpRoadAhead(std::ostream& out) const override;
  bool ComposeOverlay(bool boardWanted, Overlay& overlay) const override {
    return watch_ != nullptr && watch_->ComposeOverlay(boardWanted, overlay);
  }
  void WriteLaps(std::ostream& out) const override {
    if (watch_ != nullptr)
      watch_->WriteLaps(out);
  }

 private:
  // The one way into the machine; each of these true when it gave the machine an input.
  bool Deliver(const MachineInput& input);
  bool MovePointer(PointerStep step);
  // The machine's mouse buttons: the real mouse's, with the left one held by keys or pad.
  bool DeliverButtons();
  // Space, held or let go by a skipping click.
  bool DeliverSkipKey();
  // The end of every wait and poll: what the adapter itself changed is handed on, and the tap
  // told that the machine goes on.
  void Settle();

  Backend& backend_;
  Pc& pc_;
  InputTap* tap_ = nullptr;
  const StateProbe* probe_ = nullptr;
  RaceWatch* watch_ = nullptr;
  bool autopilot_ = false;
  MenuMouse menuMouse_;
  SkipClick skipClick_;
  bool skipKeyDelivered_ = false;  // Space pressed in the machine by the skipping click
  bool menuMouseOff_ = false;
  std::uint8_t mouseButtons_ = 0;  // as the back end reports them
  std::int64_t lastPoll_ = 0;      // back end's time at the last mouse poll
};

}  // namespace platform::input
