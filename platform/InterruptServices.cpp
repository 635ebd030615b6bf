// The timer and keyboard interrupt services and their installation.
#include "platform/InterruptServices.h"
#include "platform/Ports.h"

namespace platform {

namespace {
// Selects channel 0 and low byte before high byte, so two writes to kPortPit0 must follow it.
constexpr std::uint8_t kChannel0Mode3 = 0x36;
}  // namespace

void TimerService(Pc& pc, void* context) {
  auto& fields = *static_cast<ServiceFields*>(context);
  // SubTick wraps to 0 on every 256th interrupt, and only then does the rest run: 11048 / 256
  // gives FrameTick its 43.16 Hz.
  ++fields.SubTick;
  if (fields.SubTick != 0) {
    pc.Out(kPortPic, kEndOfInterrupt);
    return;
  }
  ++fields.FrameTick;
  ++fields.ChainCounter;
  if (fields.ChainCounter % 4 == 0 && fields.SavedTimerVector.Handler != nullptr) {
    // The old handler acknowledges the interrupt itself.
    fields.SavedTimerVector.Handler(pc, fields.SavedTimerVector.Context);
    return;
  }
  pc.Out(kPortPic, kEndOfInterrupt);
}

std::int64_t TimerServiceRepeated(Pc& pc, void* context, std::int64_t due) {
  auto& fields = *static_cast<ServiceFields*>(context);
  std::int64_t ran = 0;
  while (ran < due) {
    // The interrupt that wraps SubTick is this many on; those before it only count.
    const int toWrap = 256 - fields.SubTick;
    // With SubTick at 250, toWrap is 6: five due interrupts just leave it at 255, while a sixth
    // wraps it.
    if (due - ran < toWrap) {
      fields.SubTick = static_cast<std::uint8_t>(fields.SubTick + (due - ran));
      ran = due;
      break;
    }
    // Looks one step ahead, because TimerService tests ChainCounter after incrementing it.
    const bool chains = static_cast<std::uint8_t>(fields.ChainCounter + 1) % 4 == 0 &&
                        fields.SavedTimerVector.Handler != nullptr;
    if (chains) {
      // Up to the one that runs the old handler, which is the handler's to deliver.
      fields.SubTick = 255;
      // Leaves out the wrapping interrupt. The result may be 0, and the caller then delivers that
      // one through TimerService.
      ran += toWrap - 1;
      break;
    }
    fields.SubTick = 0;
    ++fields.FrameTick;
    ++fields.ChainCounter;
    ran += toWrap;
  }
  for (std::int64_t k = 0; k < ran; ++k) {
    pc.Out(kPortPic, kEndOfInterrupt);
  }
  return ran;
}

void KeyboardService(Pc& pc, void* context) {
  auto& fields = *static_cast<ServiceFields*>(context);
  const std::uint8_t byte = pc.In(kPortKeyboardData);
  // Bytes 0x00 and 0x80 change nothing. A release is the make code plus 0x80, so 0x9E clears entry
  // 0x1E.
  if (byte >= 0x01 && byte <= 0x7F) {
    fields.KeyTable[byte] = 1;
  } else if (byte >= 0x81) {
    fields.KeyTable[byte - 0x80] = 0;
  }
  pc.Out(kPortPic, kEndOfInterrupt);
}

void InstallKeyboardService(Pc& pc, ServiceFields& fields) {
  pc.DisableInterrupts();
  fields.SavedKeyboardVector = pc.GetVector(kKeyboardInterrupt);
  pc.SetVector(kKeyboardInterrupt, {&KeyboardService, &fields});
  pc.EnableInterrupts();
}

void InstallTimerService(Pc& pc, ServiceFields& fields) {
  pc.DisableInterrupts();
  // Install once only: a second call would save TimerService as its own old handler, and chaining
  // would then recurse.
  fields.SavedTimerVector = pc.GetVector(kTimerInterrupt);
  // The vector keeps a pointer to fields, which must outlive the installation.
  pc.SetVector(kTimerInterrupt, {&TimerService, &fields, &TimerServiceRepeated});
  pc.Out(kPortPitControl, kChannel0Mode3);
  pc.Out(kPortPit0, kFastTimerDivisor & 0xFF);
  pc.Out(kPortPit0, kFastTimerDivisor >> 8);
  pc.EnableInterrupts();
}

void RemoveTimerService(Pc& pc, const ServiceFields& fields) {
  pc.DisableInterrupts();
  pc.Out(kPortPitControl, kChannel0Mode3);
  // Divisor 0xFFFF slows the timer to about 18.2 interrupts a second before the old handler takes
  // over.
  pc.Out(kPortPit0, 0xFF);
  pc.Out(kPortPit0, 0xFF);
  pc.SetVector(kTimerInterrupt, fields.SavedTimerVector);
  pc.EnableInterrupts();
}

void RemoveKeyboardService(Pc& pc, const ServiceFields& fields) {
  pc.DisableInterrupts();
  pc.SetVector(kKeyboardInterrupt, fields.SavedKeyboardVector);
  pc.EnableInterrupts();
}

}  // namespace platform
