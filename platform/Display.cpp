// The VGA display operations, by the registers a VGA has.
#include "platform/Display.h"

namespace platform {

namespace {
constexpr std::uint16_t kSequencerIndex = 0x3C4;
constexpr std::uint16_t kGraphicsIndex = 0x3CE;
constexpr std::uint16_t kCrtcIndex = 0x3D4;
constexpr std::uint16_t kInputStatus = 0x3DA;
constexpr std::uint8_t kRetraceBit = 0x08;

// Read-modify-write of an indexed register: clear `clear`, then set `set`.
void ChangeRegister(Pc& pc, std::uint16_t indexPort, std::uint8_t index, std::uint8_t clear,
                    std::uint8_t set) {
  pc.Out(indexPort, index);
  const std::uint8_t value = pc.In(static_cast<std::uint16_t>(indexPort + 1));
  pc.Out(static_cast<std::uint16_t>(indexPort + 1),
         static_cast<std::uint8_t>((value & ~clear) | set));
}
}  // namespace

void SetGraphicsMode(Pc& pc) {
  pc.SetVideoMode(0x13);
  pc.Screen().fill(0);
}

void SetUnchainedMode(Pc& pc) {
  pc.SetVideoMode(0x13);
  ChangeRegister(pc, kGraphicsIndex, 0x05, 0x10, 0x00);   // host odd/even off
  ChangeRegister(pc, kGraphicsIndex, 0x06, 0x02, 0x00);   // chain odd/even off
  ChangeRegister(pc, kSequencerIndex, 0x04, 0x08, 0x04);  // chain 4 off, odd/even writes off
  ChangeRegister(pc, kCrtcIndex, 0x14, 0x40, 0x00);       // double-word addressing off
  ChangeRegister(pc, kCrtcIndex, 0x17, 0x00, 0x40);       // byte addressing
  SetWriteMode0(pc);
  pc.Out(kSequencerIndex, 0x02);
  pc.Out(kSequencerIndex + 1, 0x0F);
  for (std::uint32_t address = 0; address < kImageBytes; ++address) {
    pc.WriteVga(static_cast<std::uint16_t>(address), 0);
  }
}

void SetReadMode0(Pc& pc) {
  ChangeRegister(pc, kGraphicsIndex, 0x05, 0x08, 0x00);
}
void SetWriteMode0(Pc& pc) {
  ChangeRegister(pc, kGraphicsIndex, 0x05, 0x03, 0x00);
}
void SetWriteMode1(Pc& pc) {
  ChangeRegister(pc, kGraphicsIndex, 0x05, 0x03, 0x01);
}

void WaitRetrace(Pc& pc) {
  while ((pc.In(kInputStatus) & kRetraceBit) != 0) {
  }
  while ((pc.In(kInputStatus) & kRetraceBit) == 0) {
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
