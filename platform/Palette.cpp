// The DAC palette operations, by the DAC's ports.
#include "platform/Palette.h"
#include "platform/Ports.h"

#include "platform/Display.h"

namespace platform {

namespace {

// The saved table starts with entry 255: the DAC reads one entry below the address written,
// and the dim and restore writes start at entry 255 to match.
void WriteSavedPalette(Pc& pc, const DisplayFields& fields, int shift) {
  pc.Out(kPortDacWriteIndex, 0xFF);
  for (const std::uint8_t component : fields.SavedPalette) {
    pc.Out(kPortDacData, static_cast<std::uint8_t>(component >> shift));
  }
}
}  // namespace

void SetDacEntry(Pc& pc, std::uint8_t index, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue) {
  pc.Out(kPortDacWriteIndex, index);
  pc.Out(kPortDacData, red);
  pc.Out(kPortDacData, green);
  pc.Out(kPortDacData, blue);
}

void SetDacEntrySynced(Pc& pc, std::uint8_t index, std::uint8_t red, std::uint8_t green,
                       std::uint8_t blue) {
  WaitRetrace(pc);
  SetDacEntry(pc, index, red, green, blue);
}

void BuildGamePalette(Pc& pc) {
  for (int index = 0; index < 256; ++index) {
    const PaletteEntry entry = GamePaletteEntry(index);
    SetDacEntry(pc, static_cast<std::uint8_t>(index), entry[0], entry[1], entry[2]);
  }
}

void SavePalette(Pc& pc, DisplayFields& fields) {
  pc.Out(kPortDacWriteIndex, 0x00);
  for (std::uint8_t& component : fields.SavedPalette) {
    component = pc.In(kPortDacData);
  }
}

void DimPalette(Pc& pc, const DisplayFields& fields) {
  WriteSavedPalette(pc, fields, 1);
}

void RestorePalette(Pc& pc, const DisplayFields& fields) {
  WriteSavedPalette(pc, fields, 0);
}

}  // namespace platform
