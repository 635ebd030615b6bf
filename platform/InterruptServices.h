// The timer and keyboard interrupt services: FrameTick at 43.16 Hz from a fast interval timer,
// and KeyTable following the keyboard by scan code. They run at the PC model's poll points.
#pragma once

#include "platform/Pc.h"
#include "platform/ServiceFields.h"

namespace platform {

inline constexpr std::uint16_t kFastTimerDivisor = 0x006C;  // 1193182 / 108 = 11048 Hz

// Interrupt 08h: SubTick, FrameTick, ChainCounter; every 1024th interrupt the old handler.
// Its repeated form runs `due` of them in a row at once, stopping before one that runs the old
// handler.
void TimerService(Pc& pc, void* fields);
std::int64_t TimerServiceRepeated(Pc& pc, void* fields, std::int64_t due);
// Interrupt 09h: one byte from port 60h into KeyTable.
void KeyboardService(Pc& pc, void* fields);

// Installed keyboard first, then timer, at start-up; removed timer first at shutdown.
void InstallKeyboardService(Pc& pc, ServiceFields& fields);
void InstallTimerService(Pc& pc, ServiceFields& fields);
void RemoveTimerService(Pc& pc, const ServiceFields& fields);
void RemoveKeyboardService(Pc& pc, const ServiceFields& fields);

}  // namespace platform
