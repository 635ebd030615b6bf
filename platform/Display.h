// The VGA display: mode set-ups, the read and write modes of unchained memory, the retrace
// wait, the presentation copy and single-pixel access to Screen.
#pragma once

#include <cstdint>

#include "platform/Image.h"
#include "platform/Pc.h"

namespace platform {

// Mode 13h with Screen cleared to colour 0.
void SetGraphicsMode(Pc& pc);
// Mode 13h switched to unchained, four-plane addressing; all planes cleared and enabled.
void SetUnchainedMode(Pc& pc);
void SetReadMode0(Pc& pc);
void SetWriteMode0(Pc& pc);
// Write mode 1: each write stores the four bytes latched by the last read.
void SetWriteMode1(Pc& pc);
// Returns at the beginning of the next vertical retrace.
void WaitRetrace(Pc& pc);
// BackBuffer's 64000 bytes to Screen at once.
void PresentBackBuffer(Pc& pc, const Image& backBuffer);
// Screen's pixel at (x, y); a pixel outside the screen is neither written nor read (reads 0).
void PutScreenPixel(Pc& pc, int x, int y, std::uint8_t colour);
std::uint8_t GetScreenPixel(const Pc& pc, int x, int y);

}  // namespace platform
