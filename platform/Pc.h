// The emulated PC: the parts of the machine the game touches (interval timer and interrupt
// flag, keyboard controller, speaker gate, game port, mouse driver, VGA with its DAC, planes and
// retrace, the BIOS text screen). The game talks to it by ports and services as it would to the
// real machine; every wait and poll passes through here, and only here does a back end run.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <span>

#include "platform/Backend.h"
#include "platform/Image.h"
#include "platform/Ports.h"

namespace platform {

// An interrupt vector: the handler the interrupt runs, with the context it was installed with.
// A timer handler may come with a repeated form: given how many interrupts fell due at once, it
// runs the first of them one after another as the handler would, up to but not including any
// that would do more than keep its own counts, and says how many it ran; the model delivers the
// next through the handler. Several hundred fall due between two poll points of a race frame,
// and one call for them costs far less than a call each.
class Pc;
struct InterruptVector {
  void (*Handler)(Pc& pc, void* context) = nullptr;
  void* Context = nullptr;
  std::int64_t (*Repeated)(Pc& pc, void* context, std::int64_t due) = nullptr;
};

inline constexpr std::uint8_t kTimerInterrupt = 0x08;
inline constexpr std::uint8_t kKeyboardInterrupt = 0x09;

// Thrown at a poll point after the window's close request; the main routine catches it and
// shuts down.
struct CloseRequest : std::exception {
  const char* what() const noexcept override { return "close requested"; }
};

struct MouseReading {
  std::uint16_t Buttons = 0;  // bit 0 left, bit 1 right
  std::uint16_t X = 0;        // 0..639
  std::uint16_t Y = 0;        // 0..199
};

inline constexpr std::int64_t kPitClockHz = 1193182;
inline constexpr int kGamePortCentreSamples = 200;  // one-shot length of a centred stick

class Pc final : public MachineInputs {
 public:
  explicit Pc(Backend& backend);
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  // --- Waiting. The game calls Idle in every busy-wait loop.
  void Idle();
  std::int64_t Now() const { return now_; }
  // The time the modelled PC would take over a stretch of drawing that the emulation does at
  // once: it passes as it would have, with its interrupts and display refreshes.
  void Spend(std::int64_t ns) { WaitFor(now_ + ns); }

  // --- Interrupts (DOS 35h and 25h, CLI and STI).
  InterruptVector GetVector(std::uint8_t number) const { return vectors_[number]; }
  void SetVector(std::uint8_t number, InterruptVector vector);
  void DisableInterrupts() { interruptsEnabled_ = false; }
  void EnableInterrupts() { interruptsEnabled_ = true; }
  bool InterruptsEnabled() const { return interruptsEnabled_; }
  // How often the BIOS's own timer handler has run (the previous handler of interrupt 08h).
  std::uint32_t BiosTimerTicks() const { return biosTimerTicks_; }

  // --- Ports. End of interrupt, written by every timer interrupt's service, holds nothing
  // pending in this model, so it returns at once.
  void Out(std::uint16_t port, std::uint8_t value) {
    if (port != kPortPic) {
      OutToDevice(port, value);
    }
  }
  std::uint8_t In(std::uint16_t port);

  // --- VGA memory. Screen is the linear picture of mode 13h; in unchained mode the game
  // addresses the four planes through WriteVga and ReadVga.
  Image& Screen() { return screen_; }
  const Image& Screen() const { return screen_; }
  void WriteVga(std::uint16_t address, std::uint8_t value);
  // A string move: WriteVga of each byte in turn at the addresses from `address` up, wrapping at
  // the end of the 64 KB window.
  void WriteVgaBytes(std::uint16_t address, std::span<const std::uint8_t> bytes);
  std::uint8_t ReadVga(std::uint16_t address);
  const std::array<std::uint8_t, 65536>& Plane(int plane) const { return planes_[plane]; }

  // --- BIOS video (interrupt 10h): function 00h and function 11h subfunction 14h.
  void SetVideoMode(std::uint8_t mode);
  void LoadRomFont8x16() { romFont8x16_ = true; }
  std::array<std::uint8_t, 4000>& TextMemory() { return text_; }
  std::uint8_t VideoMode() const { return videoMode_; }

  // --- Mouse driver (interrupt 33h): functions 0 and 3.
  void MouseReset();
  MouseReading ReadMouse();
  // The driver's state as it stands, without the poll a read makes.
  MouseReading MouseState() const {
    MouseReading reading = mouse_;
    reading.Buttons = mouseButtons_;
    return reading;
  }

  // --- What the DAC holds, as 6-bit components.
  const std::array<std::array<std::uint8_t, 3>, 256>& Dac() const { return dac_; }

  // --- The speaker as programmed: both gate bits set, and channel 2's divisor.
  bool SpeakerSounding() const { return (port61_ & 0x03) == 0x03; }
  std::uint16_t SpeakerDivisor() const { return channel2Divisor_; }

  // Ends the process: the back end shows the text screen's non-blank rows; returns the code.
  int ExitProcess(std::uint8_t code);

  // MachineInputs: the machine's own inputs, from the back end (through the input adapter in
  // the game).
  void KeyChanged(Key key, KeyAction action) override;
  bool MouseMoved(int x, int y) override;
  bool MouseButtonsChanged(std::uint8_t buttons) override;
  bool StickChanged(const StickState& stick) override;
  void CloseRequested() override { closeRequested_ = true; }
  void ComposeFrame(Frame& frame) const override;

 private:
  void OutToDevice(std::uint16_t port, std::uint8_t value);
  // The machine has no test aids nor pointer keys: the input adapter answers them, and a call
  // here is a mistake.
  using MachineInputs::AutopilotChanged;
  using MachineInputs::DumpState;
  using MachineInputs::PointerKeyChanged;

  void CatchUp();                       // delivers what fell due up to the back end's clock
  void WaitFor(std::int64_t deadline);  // lets time pass up to `deadline`
  void RunTimerInterrupts(std::int64_t pitTicksDue);
  void DeliverKeyboardBytes();
  void RefreshIfDue();
  void SpeakerMaybeChanged();
  std::int64_t NextTimerWake() const;  // next interrupt that can change FrameTick
  static std::int64_t NextRetraceEdge(std::int64_t t);
  bool InRetrace(std::int64_t t) const;
  std::uint8_t ReadInputStatus();
  void WriteDacComponent(std::uint8_t value);
  std::uint8_t ReadDacComponent();
  std::uint32_t PitDivisor(std::uint16_t programmed) const {
    return programmed ? programmed : 65536u;
  }

  Backend& backend_;
  std::int64_t now_ = 0;
  bool closeRequested_ = false;
  bool closeDelivered_ = false;

  // Interrupts and the interval timer.
  std::array<InterruptVector, 256> vectors_{};
  bool interruptsEnabled_ = true;
  std::uint32_t biosTimerTicks_ = 0;
  std::int64_t pitTicksDone_ = 0;        // PIT input clocks accounted for
  std::int64_t pitTicksIntoPeriod_ = 0;  // clocks since the last channel 0 interrupt
  std::uint32_t deliveredSinceVectorSet_ = 0;
  std::uint16_t channel0Divisor_ = 0;  // 0 means 65536
  std::uint16_t channel2Divisor_ = 0;
  int channel0WriteState_ = 0;  // 0 low byte next, 1 high byte next
  int channel2WriteState_ = 0;
  std::uint8_t pitControl_ = 0;
  bool lastSpeakerOn_ = false;
  std::uint16_t lastSpeakerDivisor_ = 0;

  // Keyboard controller.
  std::array<std::uint8_t, 256> keyQueue_{};
  std::uint8_t keyQueueHead_ = 0;
  std::uint8_t keyQueueTail_ = 0;
  std::uint8_t port60_ = 0;

  // Port 61h and the game port.
  std::uint8_t port61_ = 0;
  std::uint32_t port61Reads_ = 0;
  std::uint32_t gamePortStart_ = 0;
  StickState stick_{};
  std::uint8_t mouseButtons_ = 0;

  // Mouse driver.
  MouseReading mouse_{};

  // VGA.
  std::uint8_t videoMode_ = 3;
  Image screen_{};
  std::array<std::array<std::uint8_t, 65536>, 4> planes_{};
  std::array<std::uint8_t, 4> latches_{};
  std::array<std::uint8_t, 8> sequencer_{};
  std::array<std::uint8_t, 16> graphics_{};
  std::array<std::uint8_t, 32> crtc_{};
  std::uint8_t sequencerIndex_ = 0;
  std::uint8_t graphicsIndex_ = 0;
  std::uint8_t crtcIndex_ = 0;
  std::array<std::array<std::uint8_t, 3>, 256> dac_{};
  std::uint8_t dacWriteIndex_ = 0;
  std::uint8_t dacReadIndex_ = 0;
  int dacWriteComponent_ = 0;
  int dacReadComponent_ = 0;
  std::int64_t lastRefreshRetrace_ = -1;
  std::int64_t statusUnchangedUntil_ = 0;  // the retrace bit's next change after the last read
  std::array<std::uint8_t, 4000> text_{};
  bool romFont8x16_ = false;
};

}  // namespace platform
