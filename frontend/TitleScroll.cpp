// The title scroll: the panels put side by side in display memory, then ten passes of pauses
// and sweeps counted in retraces.
#include "frontend/TitleScroll.h"
#include "platform/Ports.h"

#include "frontend/SpaceKey.h"
#include "platform/Display.h"
#include "resources/ArchiveFields.h"
#include "resources/PictureLoad.h"

namespace frontend {

namespace {

constexpr std::uint8_t kSequencerMapMask = 0x02;
constexpr std::uint8_t kAllPlanes = 0x0F;
constexpr std::uint8_t kCrtcOffset = 0x13;
constexpr std::uint8_t kCrtcStartLow = 0x0D;

constexpr std::uint8_t kWideLineWords = 0x78;  // 120 words: 240 bytes, 960 pixels a line
constexpr std::uint16_t kLineBytes = 240;
constexpr std::uint16_t kPanelBytes = 80;      // 320 pixels of a line, one byte per plane
constexpr std::uint16_t kStagingArea = 49152;  // where a picture is decoded first
constexpr std::uint16_t kSkyLeft = 0;
constexpr std::uint16_t kCar = 80;
constexpr std::uint16_t kSkyRight = 160;
constexpr int kSweepSpan = 160;  // start values of a sweep stay below this
constexpr int kPasses = 10;

void WriteCrtc(platform::Pc& pc, std::uint8_t index, std::uint8_t value) {
  pc.Out(platform::kPortCrtcIndex, index);
  pc.Out(platform::kPortCrtcData, value);
}

// Write mode 1, read mode 0, all planes: each byte read loads four latches, each byte
// written stores them, so one byte moved carries four pixels.
void PrepareLatchCopy(platform::Pc& pc) {
  platform::SetWriteMode1(pc);
  platform::SetReadMode0(pc);
  pc.Out(platform::kPortSequencerIndex, kSequencerMapMask);
  pc.Out(platform::kPortSequencerData, kAllPlanes);
}

// The picture in the staging area copied into the panel whose lines start at `panel`.
void CopyPanel(platform::Pc& pc, std::uint16_t panel) {
  for (std::uint16_t line = 0; line < platform::kImageHeight; ++line) {
    for (std::uint16_t column = 0; column < kPanelBytes; ++column) {
      pc.ReadVga(static_cast<std::uint16_t>(kStagingArea + kPanelBytes * line + column));
      pc.WriteVga(static_cast<std::uint16_t>(panel + kLineBytes * line + column), 0);
    }
  }
}

// One pause and one sweep of pass k (10 down to 1); false when Space ended the scroll.
bool RunPass(platform::Pc& pc, int k) {
  WriteCrtc(pc, kCrtcStartLow, 0);
  const int pauseRetraces = 1 << ((kPasses - k) / 2 + 1);
  for (int retrace = 0; retrace < pauseRetraces; ++retrace) {
    platform::WaitRetrace(pc);
  }
  const int shift = k / 4 + 1;
  const int steps = kSweepSpan >> shift;
  for (int j = 0; j < steps; ++j) {
    WriteCrtc(pc, kCrtcStartLow, static_cast<std::uint8_t>(j << shift));
    platform::WaitRetrace(pc);
    if (pc.In(platform::kPortKeyboardData) == kScanSpace) {
      return false;
    }
  }
  return true;
}

}  // namespace

void TitleScroll(state::Game& game, resources::Archive& archive) {
  platform::Pc& pc = game.Pc;
  platform::Image& scratch = game.Pages.PcxScratch;

  pc.DisableInterrupts();
  platform::SetUnchainedMode(pc);
  WriteCrtc(pc, kCrtcOffset, kWideLineWords);

  const state::GameState& state = game.State;
  resources::LoadPicturePlanar(archive, pc,
                               resources::MemberNameOf(state, resources::MemberId::PresCar),
                               scratch, kStagingArea);
  PrepareLatchCopy(pc);
  CopyPanel(pc, kCar);

  resources::LoadPicturePlanar(archive, pc,
                               resources::MemberNameOf(state, resources::MemberId::PresCiel),
                               scratch, kStagingArea);
  PrepareLatchCopy(pc);
  CopyPanel(pc, kSkyRight);
  CopyPanel(pc, kSkyLeft);

  for (int k = kPasses; k >= 1; --k) {
    if (!RunPass(pc, k)) {
      break;
    }
  }
  pc.EnableInterrupts();
}

}  // namespace frontend
