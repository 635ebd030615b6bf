// The page's back end, on the exact clock as the window is, so that a session played in the page
// is recorded and replays bit for bit. Each wait returns to the browser until its deadline, the
// next input or a short tap's kept release; events come from the page's queue, the pad is read
// at every pump.
#include "platform/web/PageBackend.h"

#include "platform/host/EmulatedClock.h"
#include "platform/host/ExactWait.h"
#include "platform/host/HeldInput.h"
#include "platform/host/KeyPositions.h"
#include "platform/host/Letterbox.h"
#include "platform/host/NoPadNotice.h"
#include "platform/host/PlayerKeys.h"
#include "platform/host/RealTimeWait.h"
#include "platform/host/SpeakerNote.h"
#include "platform/web/CanvasPicture.h"
#include "platform/web/Page.h"

namespace platform::web {

namespace {

constexpr std::int64_t kMillisecond = 1'000'000;

class PageBackend final : public Backend, private host::WaitHost {
 public:
  PageBackend() : clock_(RealNow()) { CanvasPicture::Layout(ScreenSize()); }

  std::int64_t Now() override { return exact_.Now(); }

  void WaitUntil(std::int64_t deadline, MachineInputs& machine) override {
    exact_.WaitUntil(deadline, machine);
  }

  void Poll(MachineInputs& machine) override { exact_.Poll(machine); }

  void Refresh(const MachineInputs& machine) override { picture_.Refresh(machine); }

  void SpeakerChanged(bool on, std::uint16_t divisor) override {
    on_ = on;
    divisor_ = divisor;
    if (!clock_.Paused()) {
      SetTone(on, host::SpeakerFrequency(divisor), divisor);
    }
  }

  void JoystickRaceChanged(bool on) override {
    joystickRace_ = on;
    ShowPadNotice();
  }

  void Finish(const std::vector<std::string>& textRows, int) override {
    SetTone(false, host::SpeakerFrequency(divisor_), divisor_);
    ShowNotice(textRows);
  }

 private:
  // The page's part in its waits: its clock, its queue of events, a return to the browser, and
  // the short taps to wake for.
  std::int64_t RealTime() const override { return RealNow(); }

  host::Pumped PumpEvents(MachineInputs& machine) override {
    return Pump(machine) ? host::Pumped::Input : host::Pumped::Nothing;
  }

  void SleepForEvent(int ms) override { WaitForInput(ms); }

  std::optional<std::int64_t> ReleaseDue() const override { return held_.ReleaseDue(); }

  // Hands on the releases of short taps and clicks that are due, takes every queued event and
  // reads the pad; true when anything was handed to the machine.
  bool Pump(MachineInputs& machine) {
    bool handedOn = held_.HandOnDue(exact_.Now(), machine);
    while (const std::optional<PageEvent> event = TakePageEvent()) {
      handedOn = Handle(*event, machine) || handedOn;
    }
    const std::optional<StickState> pad = ReadPad();
    if (pad.has_value() != padConnected_) {
      padConnected_ = pad.has_value();
      ShowPadNotice();
    }
    const StickState stick = pad.value_or(StickState{});
    if (stick != stick_) {
      stick_ = stick;
      handedOn = machine.StickChanged(stick_) || handedOn;
    }
    return handedOn;
  }

  bool Handle(const PageEvent& event, MachineInputs& machine) {
    const auto& v = event.Values;
    switch (event.Kind) {
      case PageEventKind::KeyDown:
      case PageEventKind::KeyUp:
        return HandleKey(event, machine);
      case PageEventKind::MouseMove:
        return MoveMouse(v[0], v[1], v[2], v[3], machine);
      case PageEventKind::MouseButton:
        return HandleMouseButton(event, machine);
      case PageEventKind::Focus: {
        // The keys held go with the focus: the game sees them released. Only that is input: a
        // wait ends early for nothing the machine did not get (a replay would not end it).
        const bool released = v[0] == 0 && held_.ReleaseKeys(machine);
        SetPaused(host::PauseReason::Unfocused, v[0] == 0);
        return released;
      }
      case PageEventKind::Hidden:
        SetPaused(host::PauseReason::Minimised, v[0] != 0);
        return false;
      case PageEventKind::Resize:
        CanvasPicture::Layout({v[0], v[1]});
        return false;
      case PageEventKind::DumpRequest:
        AnswerDumpRequest(event, machine, exact_.Now() / kMillisecond);
        return false;
      case PageEventKind::LapBoard:
        picture_.ToggleLapBoard();
        return false;
    }
    return false;
  }

  bool HandleKey(const PageEvent& event, MachineInputs& machine) {
    const bool down = event.Kind == PageEventKind::KeyDown;
    // The page's own key never reaches the game.
    if (event.Code == "Pause") {
      if (down && event.Values[0] == 0) {
        SetPaused(host::PauseReason::PauseKey, !clock_.PausedBy(host::PauseReason::PauseKey));
      }
      return false;
    }
    const std::optional<Key> place = host::KeyAtCode(event.Code);
    if (!place) {
      return false;
    }
    const bool autoRepeat = event.Values[0] != 0;
    bool handedOn = held_.KeyChanged(host::GameKeyAt(*place), down, autoRepeat, clock_.Paused(),
                                     exact_.Now(), machine);
    if (const std::optional<PointerKey> pointer = host::PointerKeyAt(*place)) {
      handedOn = host::HeldInput::PointerKeyChanged(*pointer, down, autoRepeat, clock_.Paused(),
                                                    machine) ||
                 handedOn;
    }
    return handedOn;
  }

  static host::DriverPoint DriverPointAt(int x, int y, int width, int height) {
    return host::OutputToDriver(host::FitPicture(width, height, false), x, y);
  }

  bool MoveMouse(int x, int y, int width, int height, MachineInputs& machine) {
    const host::DriverPoint point = DriverPointAt(x, y, width, height);
    return machine.MouseMoved(point.X, point.Y);
  }

  bool HandleMouseButton(const PageEvent& event, MachineInputs& machine) {
    const auto& v = event.Values;
    return held_.ButtonChanged(static_cast<std::uint8_t>(v[4]), v[5] != 0, clock_.Paused(),
                               exact_.Now(), DriverPointAt(v[0], v[1], v[2], v[3]), machine);
  }

  void ShowPadNotice() {
    SetPadNotice(joystickRace_ && !padConnected_ ? host::NoPadNotice("Esc") : "");
  }

  void SetPaused(host::PauseReason reason, bool on) {
    if (!clock_.SetPaused(reason, on, RealNow())) {
      return;
    }
    // The engine note falls silent for the pause and comes back as the game left it.
    SetTone(on_ && !clock_.Paused(), host::SpeakerFrequency(divisor_), divisor_);
    SetPausedTitle(clock_.Paused());
  }

  host::EmulatedClock clock_;
  host::RealTimeWait wait_{clock_, *this};  // the turn and the sleep of the clock's waits
  host::ExactWait exact_{clock_, wait_, *this, true};
  CanvasPicture picture_;
  host::HeldInput held_;
  StickState stick_{};
  bool padConnected_ = false;
  bool joystickRace_ = false;  // a race driven by the joystick runs
  bool on_ = false;            // the speaker as the game last set it
  std::uint16_t divisor_ = 0;
};

}  // namespace

std::unique_ptr<Backend> CreatePageBackend() {
  return std::make_unique<PageBackend>();
}

}  // namespace platform::web
