// The emulated PC: interrupts and timer, keyboard controller, speaker, game port, mouse, VGA.
#include "platform/Pc.h"
#include "platform/Ports.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
// The VGA's vertical refresh in mode 13h: 70.086 Hz, kept as an exact ratio.
constexpr std::int64_t kRetraceRateMilliHz = 70086;
constexpr std::int64_t kRetraceLength = 64'000;  // ns during which input status bit 3 is high

// floor(value * numerator / denominator) without overflow for any time this game can run.
std::int64_t MulDivFloor(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
  return value / denominator * numerator + value % denominator * numerator / denominator;
}

// ceil(value * numerator / denominator), the same way.
std::int64_t MulDivCeil(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t remainder = value % denominator * numerator;
  return value / denominator * numerator + (remainder + denominator - 1) / denominator;
}

std::int64_t PitTicksAt(std::int64_t ns) {
  return MulDivFloor(ns, kPitClockHz, kNanosecondsPerSecond);
}

// The first nanosecond at which `ticks` PIT clocks have passed.
std::int64_t TimeOfPitTicks(std::int64_t ticks) {
  return MulDivCeil(ticks, kNanosecondsPerSecond, kPitClockHz);
}

std::int64_t RetraceIndexAt(std::int64_t ns) {
  return MulDivFloor(ns, kRetraceRateMilliHz, kNanosecondsPerSecond * 1000);
}

std::int64_t RetraceStart(std::int64_t index) {
  return MulDivCeil(index, kNanosecondsPerSecond * 1000, kRetraceRateMilliHz);
}

// The BIOS's own timer handler: it counts the time of day (here: how often it ran).
void BiosTimerHandler(Pc& pc, void* context) {
  ++*static_cast<std::uint32_t*>(context);
  pc.Out(kPortPic, 0x20);
}

void BiosKeyboardHandler(Pc& pc, void*) {
  pc.In(kPortKeyboardData);
  pc.Out(kPortPic, 0x20);
}

std::uint8_t Expand6To8(std::uint8_t component) {
  return static_cast<std::uint8_t>((component << 2) | (component >> 4));
}

}  // namespace

Pc::Pc(Backend& backend) : backend_(backend) {
  vectors_[kTimerInterrupt] = {&BiosTimerHandler, &biosTimerTicks_};
  vectors_[kKeyboardInterrupt] = {&BiosKeyboardHandler, nullptr};
  SetVideoMode(3);
  now_ = backend_.Now();
  pitTicksDone_ = PitTicksAt(now_);
}

void Pc::SetVector(std::uint8_t number, InterruptVector vector) {
  vectors_[number] = vector;
  if (number == kTimerInterrupt) {
    deliveredSinceVectorSet_ = 0;
  }
}

// --- Time -------------------------------------------------------------------------------------

void Pc::CatchUp() {
  now_ = std::max(now_, backend_.Now());
  const std::int64_t pitNow = PitTicksAt(now_);
  RunTimerInterrupts(pitNow - pitTicksDone_);
  pitTicksDone_ = pitNow;
  DeliverKeyboardBytes();
  RefreshIfDue();
  if (closeRequested_ && !closeDelivered_) {
    closeDelivered_ = true;
    throw CloseRequest{};
  }
}

void Pc::RunTimerInterrupts(std::int64_t pitTicksDue) {
  const std::int64_t divisor = PitDivisor(channel0Divisor_);
  pitTicksIntoPeriod_ += pitTicksDue;
  if (!interruptsEnabled_) {
    // Interrupts that fall due while the flag is clear are lost, as on the real machine.
    pitTicksIntoPeriod_ %= divisor;
    return;
  }
  while (pitTicksIntoPeriod_ >= divisor) {
    const InterruptVector vector = vectors_[kTimerInterrupt];
    if (vector.Repeated != nullptr) {
      const std::int64_t ran =
          vector.Repeated(*this, vector.Context, pitTicksIntoPeriod_ / divisor);
      pitTicksIntoPeriod_ -= ran * divisor;
      deliveredSinceVectorSet_ += static_cast<std::uint32_t>(ran);
      if (pitTicksIntoPeriod_ < divisor) {
        return;
      }
    }
    pitTicksIntoPeriod_ -= divisor;
    ++deliveredSinceVectorSet_;
    if (vector.Handler != nullptr) {
      vector.Handler(*this, vector.Context);
    }
  }
}

std::int64_t Pc::NextTimerWake() const {
  const std::int64_t divisor = PitDivisor(channel0Divisor_);
  const std::int64_t interruptsAhead = 256 - (deliveredSinceVectorSet_ % 256);
  const std::int64_t ticksAhead = interruptsAhead * divisor - pitTicksIntoPeriod_;
  return TimeOfPitTicks(pitTicksDone_ + ticksAhead);
}

// The first edge of input status bit 3 (a retrace's start or end) after time t.
std::int64_t Pc::NextRetraceEdge(std::int64_t t) {
  const std::int64_t index = RetraceIndexAt(t);
  const std::int64_t start = RetraceStart(index);
  if (t < start) {
    return start;
  }
  if (t < start + kRetraceLength) {
    return start + kRetraceLength;
  }
  return RetraceStart(index + 1);
}

bool Pc::InRetrace(std::int64_t t) const {
  const std::int64_t start = RetraceStart(RetraceIndexAt(t));
  return t >= start && t < start + kRetraceLength;
}

void Pc::RefreshIfDue() {
  const std::int64_t retrace = RetraceIndexAt(now_);
  if (retrace != lastRefreshRetrace_) {
    lastRefreshRetrace_ = retrace;
    backend_.Refresh(*this);
  }
}

void Pc::WaitFor(std::int64_t deadline) {
  CatchUp();
  while (now_ < deadline) {
    backend_.WaitUntil(deadline, *this);
    CatchUp();
  }
}

void Pc::Idle() {
  CatchUp();
  const std::int64_t nextRetrace = RetraceStart(RetraceIndexAt(now_) + 1);
  backend_.WaitUntil(std::min(NextTimerWake(), nextRetrace), *this);
  CatchUp();
}

// --- Keyboard controller ----------------------------------------------------------------------

void Pc::KeyChanged(Key key, KeyAction action) {
  auto push = [this](std::uint8_t byte) {
    if (static_cast<std::uint8_t>(keyQueueTail_ + 1) != keyQueueHead_) {
      keyQueue_[keyQueueTail_++] = byte;
    }
  };
  if (key.Extended) {
    push(0xE0);
  }
  push(action == KeyAction::Release ? static_cast<std::uint8_t>(key.MakeCode | 0x80)
                                    : key.MakeCode);
}

void Pc::DeliverKeyboardBytes() {
  while (keyQueueHead_ != keyQueueTail_) {
    port60_ = keyQueue_[keyQueueHead_++];
    if (!interruptsEnabled_) {
      continue;  // only the data port shows the byte
    }
    const InterruptVector vector = vectors_[kKeyboardInterrupt];
    if (vector.Handler != nullptr) {
      vector.Handler(*this, vector.Context);
    }
  }
}

// --- Mouse driver -----------------------------------------------------------------------------

bool Pc::MouseMoved(int x, int y) {
  const MouseReading was = mouse_;
  mouse_.X = static_cast<std::uint16_t>(std::clamp(x, 0, 639));
  mouse_.Y = static_cast<std::uint16_t>(std::clamp(y, 0, 199));
  return mouse_.X != was.X || mouse_.Y != was.Y;
}

bool Pc::MouseButtonsChanged(std::uint8_t buttons) {
  const std::uint8_t was = mouseButtons_;
  mouseButtons_ = buttons & 0x03;
  return mouseButtons_ != was;
}

bool Pc::StickChanged(const StickState& stick) {
  const StickState was = stick_;
  stick_ = stick;
  stick_.X = std::clamp(stick.X, -100, 100);
  stick_.Y = std::clamp(stick.Y, -100, 100);
  return stick_ != was;
}

void Pc::MouseReset() {
  mouse_ = MouseReading{};
  MouseMoved(320, 100);
}

MouseReading Pc::ReadMouse() {
  backend_.Poll(*this);
  CatchUp();
  return MouseState();
}

// --- Ports ------------------------------------------------------------------------------------

void Pc::OutToDevice(std::uint16_t port, std::uint8_t value) {
  switch (port) {
    case kPortPitControl: {
      const int channel = value >> 6;
      if (channel == 0) {
        channel0WriteState_ = 0;
      } else if (channel == 2) {
        channel2WriteState_ = 0;
      }
      pitControl_ = value;
      break;
    }
    case kPortPit0:
      if (channel0WriteState_ == 0) {
        channel0Divisor_ = static_cast<std::uint16_t>((channel0Divisor_ & 0xFF00) | value);
      } else {
        channel0Divisor_ = static_cast<std::uint16_t>((channel0Divisor_ & 0x00FF) | (value << 8));
        // The new count starts from here: a full period passes before the next interrupt.
        pitTicksIntoPeriod_ = 0;
      }
      channel0WriteState_ ^= 1;
      break;
    case kPortPit2:
      if (channel2WriteState_ == 0) {
        channel2Divisor_ = static_cast<std::uint16_t>((channel2Divisor_ & 0xFF00) | value);
      } else {
        channel2Divisor_ = static_cast<std::uint16_t>((channel2Divisor_ & 0x00FF) | (value << 8));
        SpeakerMaybeChanged();
      }
      channel2WriteState_ ^= 1;
      break;
    case kPortSystemControl:
      port61_ = value;
      SpeakerMaybeChanged();
      break;
    case kPortGame:
      // The one-shots start now; the first paced sample after this write counts as sample 0
      // whichever phase the timer 2 toggle is in, so every reading counts alike.
      gamePortStart_ = (port61Reads_ + 1) / 2;
      break;
    case kPortSequencerIndex:
      sequencerIndex_ = value & 0x07;
      break;
    case kPortSequencerData:
      sequencer_[sequencerIndex_] = value;
      break;
    case kPortGraphicsIndex:
      graphicsIndex_ = value & 0x0F;
      break;
    case kPortGraphicsData:
      graphics_[graphicsIndex_] = value;
      break;
    case kPortCrtcIndex:
      crtcIndex_ = value & 0x1F;
      break;
    case kPortCrtcData:
      crtc_[crtcIndex_] = value;
      break;
    case kPortDacWriteIndex:
      // The DAC has one address: reads after this start one entry below it.
      dacWriteIndex_ = value;
      dacReadIndex_ = static_cast<std::uint8_t>(value - 1);
      dacWriteComponent_ = 0;
      dacReadComponent_ = 0;
      break;
    case kPortDacReadIndex:
      dacReadIndex_ = value;
      dacReadComponent_ = 0;
      break;
    case kPortDacData:
      WriteDacComponent(value);
      break;
    default:
      break;
  }
}

std::uint8_t Pc::In(std::uint16_t port) {
  switch (port) {
    case kPortKeyboardData:
      return port60_;
    case kPortSystemControl: {
      // Bit 5 follows timer 2's output; each read sees it toggle, which paces the game port's
      // samples: one sample every two reads.
      ++port61Reads_;
      return static_cast<std::uint8_t>((port61_ & 0x0F) | ((port61Reads_ & 1) ? 0x20 : 0x00));
    }
    case kPortGame: {
      const std::uint32_t samples = port61Reads_ / 2 - gamePortStart_;
      const auto oneShot = [](int axis) {
        return static_cast<std::uint32_t>(kGamePortCentreSamples * (100 + axis) / 100);
      };
      std::uint8_t value = 0xC0;  // joystick B absent: its buttons read released
      if (samples < oneShot(stick_.X))
        value |= 0x01;
      if (samples < oneShot(stick_.Y))
        value |= 0x02;
      if (!stick_.Button1)
        value |= 0x10;
      if (!stick_.Button2)
        value |= 0x20;
      return value;
    }
    case kPortSequencerData:
      return sequencer_[sequencerIndex_];
    case kPortGraphicsData:
      return graphics_[graphicsIndex_];
    case kPortCrtcData:
      return crtc_[crtcIndex_];
    case kPortDacData:
      return ReadDacComponent();
    case kPortInputStatus:
      return ReadInputStatus();
    default:
      return 0xFF;
  }
}

std::uint8_t Pc::ReadInputStatus() {
  // The port shows the retrace bit as it stands. A read made before the bit could have changed
  // since the last one belongs to a loop waiting for that change: it sleeps until the change
  // rather than spinning, and sees the bit as it was at the change, however late the clock
  // wakes it (a retrace lasts far less than a back end's wake-up may take).
  CatchUp();
  std::int64_t seen = now_;
  if (now_ < statusUnchangedUntil_) {
    seen = statusUnchangedUntil_;
    WaitFor(seen);
  }
  statusUnchangedUntil_ = NextRetraceEdge(seen);
  return InRetrace(seen) ? 0x08 : 0x00;
}

void Pc::WriteDacComponent(std::uint8_t value) {
  dac_[dacWriteIndex_][dacWriteComponent_] = value & 0x3F;
  if (++dacWriteComponent_ == 3) {
    dacWriteComponent_ = 0;
    ++dacWriteIndex_;
  }
}

std::uint8_t Pc::ReadDacComponent() {
  const std::uint8_t value = dac_[dacReadIndex_][dacReadComponent_];
  if (++dacReadComponent_ == 3) {
    dacReadComponent_ = 0;
    ++dacReadIndex_;
  }
  return value;
}

void Pc::SpeakerMaybeChanged() {
  const bool on = SpeakerSounding();
  if (on != lastSpeakerOn_ || channel2Divisor_ != lastSpeakerDivisor_) {
    lastSpeakerOn_ = on;
    lastSpeakerDivisor_ = channel2Divisor_;
    backend_.SpeakerChanged(on, channel2Divisor_);
  }
}

// --- VGA --------------------------------------------------------------------------------------

void Pc::SetVideoMode(std::uint8_t mode) {
  videoMode_ = mode;
  if (mode == 0x13) {
    screen_.fill(0);
    for (auto& plane : planes_) {
      plane.fill(0);
    }
    sequencer_ = {0x03, 0x01, 0x0F, 0x00, 0x0E, 0, 0, 0};
    graphics_ = {};
    graphics_[0x05] = 0x40;
    graphics_[0x06] = 0x05;
    graphics_[0x07] = 0x0F;
    graphics_[0x08] = 0xFF;
    crtc_ = {};
    crtc_[0x13] = 0x28;
    crtc_[0x14] = 0x40;
    crtc_[0x17] = 0xA3;
    return;
  }
  for (std::size_t cell = 0; cell < text_.size(); cell += 2) {
    text_[cell] = ' ';
    text_[cell + 1] = 0x07;
  }
  romFont8x16_ = false;
}

void Pc::WriteVga(std::uint16_t address, std::uint8_t value) {
  const std::uint8_t mask = sequencer_[0x02] & 0x0F;
  const bool latchWrite = (graphics_[0x05] & 0x03) == 0x01;
  for (int plane = 0; plane < 4; ++plane) {
    if (mask & (1 << plane)) {
      planes_[plane][address] = latchWrite ? latches_[plane] : value;
    }
  }
}

void Pc::WriteVgaBytes(std::uint16_t address, std::span<const std::uint8_t> bytes) {
  const std::uint8_t mask = sequencer_[0x02] & 0x0F;
  const bool latchWrite = (graphics_[0x05] & 0x03) == 0x01;
  // In pieces that end at the window's end or the string's.
  for (std::size_t done = 0; done < bytes.size();) {
    const std::size_t at = (address + done) & 0xFFFF;
    const std::size_t piece = std::min(bytes.size() - done, planes_[0].size() - at);
    for (int plane = 0; plane < 4; ++plane) {
      if (mask & (1 << plane)) {
        const auto to = planes_[plane].begin() + static_cast<std::ptrdiff_t>(at);
        if (latchWrite) {
          std::fill_n(to, piece, latches_[plane]);
        } else {
          std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(done), piece, to);
        }
      }
    }
    done += piece;
  }
}

std::uint8_t Pc::ReadVga(std::uint16_t address) {
  for (int plane = 0; plane < 4; ++plane) {
    latches_[plane] = planes_[plane][address];
  }
  return planes_[graphics_[0x04] & 0x03][address];
}

void Pc::ComposeFrame(Frame& frame) const {
  frame.TextMode = videoMode_ != 0x13;
  if (frame.TextMode) {
    frame.Text = text_;
    return;
  }
  for (int i = 0; i < 256; ++i) {
    frame.Colours[i] = {Expand6To8(dac_[i][0]), Expand6To8(dac_[i][1]), Expand6To8(dac_[i][2])};
  }
  const bool chained = (sequencer_[0x04] & 0x08) != 0;
  if (chained) {
    frame.Pixels = screen_;
    return;
  }
  // Unchained: the CRTC scans the planes from its start address, `offset` words a row.
  const unsigned start = (static_cast<unsigned>(crtc_[0x0C]) << 8) | crtc_[0x0D];
  const unsigned pitch = static_cast<unsigned>(crtc_[0x13]) * 2;
  for (int y = 0; y < kImageHeight; ++y) {
    for (int x = 0; x < kImageWidth; ++x) {
      const unsigned address = (start + static_cast<unsigned>(y) * pitch + x / 4) & 0xFFFF;
      frame.Pixels[PixelOffset(x, y)] = planes_[x & 3][address];
    }
  }
}

// --- Process ----------------------------------------------------------------------------------

int Pc::ExitProcess(std::uint8_t code) {
  std::vector<std::string> rows;
  for (int row = 0; row < 25; ++row) {
    std::string line;
    for (int column = 0; column < 80; ++column) {
      line += static_cast<char>(text_[static_cast<std::size_t>(row * 160 + column * 2)]);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) {
      rows.push_back(line);
    }
  }
  backend_.Finish(rows, code);
  return code;
}

}  // namespace platform
