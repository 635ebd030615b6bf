// The replay: the headless back end does the work; this one shows it and keeps the page alive.
#include "platform/web/ReplayBackend.h"

#include "platform/headless/HeadlessBackend.h"
#include "platform/host/SpeakerNote.h"
#include "platform/web/CanvasPicture.h"
#include "platform/web/Page.h"

namespace platform::web {

namespace {

// Each wait or poll runs on the headless back end first, which keeps the virtual clock, and then
// passes through GivePageItsTurn, the one place here that returns to the browser and empties the
// page's queue. Pictures and tones bypass the headless back end and go straight to the canvas and
// the oscillator.
constexpr std::int64_t kMillisecond = 1'000'000;
constexpr std::int64_t kTurnEvery = 20 * kMillisecond;  // real time between the page's turns

class ReplayBackend final : public Backend {
 public:
  ReplayBackend(std::vector<headless::ScriptEvent> script, bool pace)
      : headless_(std::move(script)), pace_(pace), realStart_(RealNow()), lastTurn_(realStart_) {
    CanvasPicture::Layout(ScreenSize());
  }

  std::int64_t Now() override { return headless_.Now(); }

  void WaitUntil(std::int64_t deadline, MachineInputs& machine) override {
    headless_.WaitUntil(deadline, machine);
    GivePageItsTurn(machine);
  }

  void Poll(MachineInputs& machine) override {
    headless_.Poll(machine);
    GivePageItsTurn(machine);
  }

  void Refresh(const MachineInputs& machine) override { picture_.Refresh(machine); }

  void SpeakerChanged(bool on, std::uint16_t divisor) override {
    SetTone(on, host::SpeakerFrequency(divisor), divisor);
  }

  void Finish(const std::vector<std::string>& textRows, int exitCode) override {
    headless_.Finish(textRows, exitCode);
    SetTone(false, 0, 0);
    ShowNotice(textRows);
  }

 private:
  void GivePageItsTurn(MachineInputs& machine) {
    const std::int64_t real = RealNow();
    const std::int64_t ahead = headless_.Now() - (real - realStart_);
    if (pace_ && ahead >= kMillisecond) {
      WaitForInput(static_cast<int>(ahead / kMillisecond));
    } else if (real - lastTurn_ >= kTurnEvery) {
      WaitForInput(1);
    } else {
      return;
    }
    lastTurn_ = RealNow();
    // The page's own requests are answered; the player's input is not the script's.
    while (const std::optional<PageEvent> event = TakePageEvent()) {
      if (event->Kind == PageEventKind::Resize) {
        CanvasPicture::Layout({event->Values[0], event->Values[1]});
      } else if (event->Kind == PageEventKind::LapBoard) {
        picture_.ToggleLapBoard();
      } else if (event->Kind == PageEventKind::DumpRequest) {
        AnswerDumpRequest(*event, machine, headless_.Now() / kMillisecond);
      }
    }
  }

  headless::HeadlessBackend headless_;
  bool pace_;
  std::int64_t realStart_;
  std::int64_t lastTurn_;
  CanvasPicture picture_;
};

}  // namespace

std::unique_ptr<Backend> CreateReplayBackend(std::vector<headless::ScriptEvent> script, bool pace) {
  return std::make_unique<ReplayBackend>(std::move(script), pace);
}

}  // namespace platform::web
