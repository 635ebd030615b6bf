// The VGA display operations, by the registers a VGA has.
#include "platform/Display.h"
#include "platform/Ports.h"

namespace platform {

namespace {
constexpr std::uint8_t kRetraceBit = 0x08;

// Read-modify-write of an indexed register: clear `clear`, then set `set`.
void ChangeRegister(Pc& pc, std::uint16_t indexPort, std::uint8_t index, std::uint8_t clear,
                    std::uint8_t set) {
  // The index must be selected before the data port, one above it, is read or written.
  pc.Out(indexPort, index);
  const std::uint8_t value = pc.In(static_cast<std::uint16_t>(indexPort + 1));
  // Bits in neither mask keep their value: with clear 08h and set 04h, 0Eh becomes 06h.
  pc.Out(static_cast<std::uint16_t>(indexPort + 1),
         static_cast<std::uint8_t>((value & ~clear) | set));
}
}  // namespace

void SetGraphicsMode(Pc& pc) {
  pc.SetVideoMode(0x13);
  pc.Screen().fill(0);
}

void SetUnchainedMode(Pc& pc) {
  // The mode set comes first, since it loads the registers that the changes below start from.
  pc.SetVideoMode(0x13);
  ChangeRegister(pc, kPortGraphicsIndex, 0x05, 0x10, 0x00);   // host odd/even off
  ChangeRegister(pc, kPortGraphicsIndex, 0x06, 0x02, 0x00);   // chain odd/even off
  ChangeRegister(pc, kPortSequencerIndex, 0x04, 0x08, 0x04);  // chain 4 off, odd/even writes off
  ChangeRegister(pc, kPortCrtcIndex, 0x14, 0x40, 0x00);       // double-word addressing off
  ChangeRegister(pc, kPortCrtcIndex, 0x17, 0x00, 0x40);       // byte addressing
  // The clearing loop needs write mode 0, as mode 1 would store the latches instead of the zero
  // passed.
  SetWriteMode0(pc);
  // Map mask 0Fh enables all four planes, so each write below clears one byte in every plane.
  pc.Out(kPortSequencerIndex, 0x02);
  pc.Out(kPortSequencerIndex + 1, 0x0F);
  for (std::uint32_t address = 0; address < kImageBytes; ++address) {
    pc.WriteVga(static_cast<std::uint16_t>(address), 0);
  }
}

void SetReadMode0(Pc& pc) {
  ChangeRegister(pc, kPortGraphicsIndex, 0x05, 0x08, 0x00);
}
void SetWriteMode0(Pc& pc) {
  ChangeRegister(pc, kPortGraphicsIndex, 0x05, 0x03, 0x00);
}
// Both write-mode bits are cleared before bit 0 is set, so any earlier mode gives way to 1.
void SetWriteMode1(Pc& pc) {
  ChangeRegister(pc, kPortGraphicsIndex, 0x05, 0x03, 0x01);
}

void WaitRetrace(Pc& pc) {
  // A retrace already under way is waited out first; otherwise a call in the middle of one would
  // return at once, not at a beginning.
  while ((pc.In(kPortInputStatus) & kRetraceBit) != 0) {
  }
  while ((pc.In(kPortInputStatus) & kRetraceBit) == 0) {
  }
}

void PresentBackBuffer(Pc& pc, const Image& backBuffer) {
  pc.Screen() = backBuffer;
}

void PutScreenPixel(Pc& pc, int x, int y, std::uint8_t colour) {
  if (InsideImage(x, y)) {
    pc.Screen()[PixelOffset(x, y)] = colour;
  }
}

std::uint8_t GetScreenPixel(const Pc& pc, int x, int y) {
  return InsideImage(x, y) ? pc.Screen()[PixelOffset(x, y)] : 0;
}

}  // namespace platform
