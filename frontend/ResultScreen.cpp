// The result screen and its tilting picture plane.
#include "frontend/ResultScreen.h"

#include <optional>

#include "frontend/RecedingPlane.h"
#include "frontend/SpaceKey.h"
#include "platform/Display.h"
#include "resources/ArchiveFields.h"
#include "resources/PictureLoad.h"

namespace frontend {

namespace {

constexpr int kTiltSteps = 250;
constexpr std::uint16_t kFirstHeight = 50;
constexpr std::uint16_t kDistanceBeforeFirstStep = 40;
constexpr int kPictureRowsOnPlane = 400;  // the row shown at depth i is 400 - i - D

}  // namespace

// WalkBentPlane drives the three callbacks: the first places a depth on the screen, the second
// picks its picture row, the third draws it. The buffer is cleared first because empty depths and
// zero pixels write nothing, so the previous step would show through.
void DrawTiltStep(state::PicturePages& pages, state::PlaneWalk& walk) {
  pages.BackBuffer.fill(0);
  const int height = walk.Height;
  WalkBentPlane(
      walk,
      [height](std::uint16_t depth) {
        // At height 50, depth 200 lies on row 10 + 150 = 160; at height 299 it lies on row 59 - 99
        // = -40, which DrawShadedRow ignores.
        return static_cast<std::int16_t>(50 * height / (depth + 50) + platform::kImageHeight -
                                         height);
      },
      [&pages, &walk](std::uint16_t depth) -> std::optional<PictureRow> {
        // In the first step Distance is 41, so depth 160 shows row 199 and nearer depths are
        // empty. Each step brings a given picture row one depth nearer.
        walk.SourceRow = static_cast<std::int16_t>(kPictureRowsOnPlane - depth - walk.Distance);
        if (walk.SourceRow < 0 || walk.SourceRow >= platform::kImageHeight) {
          return std::nullopt;
        }
        return RowOf(pages.TexturePage, walk.SourceRow);
      },
      [&pages, &walk](PictureRow picture, std::int16_t y) {
        DrawShadedRow(picture, pages.BackBuffer, y, walk.Left, walk.Right, DepthShade(walk.Depth));
      });
}

void TiltPicture(state::Game& game, resources::Archive& archive, std::string_view name) {
  platform::Pc& pc = game.Pc;
  state::GameState& state = game.State;
  state::PicturePages& pages = game.Pages;

  platform::SetGraphicsMode(pc);
  resources::LoadPicture(archive, pc, name, pages.PcxScratch, pages.TexturePage);

  state::PlaneWalk& walk = state.Plane;
  walk.Distance = kDistanceBeforeFirstStep;
  // Forgets an earlier Space, which would otherwise end the slide after its first step.
  state.KeyTable[kScanSpace] = 0;
  for (int k = 0; k < kTiltSteps; ++k) {
    walk.Height = static_cast<std::uint16_t>(kFirstHeight + k);
    // Raised before drawing, so the steps use 41..290 while Height runs 50..299.
    ++walk.Distance;
    DrawTiltStep(pages, walk);
    platform::PresentBackBuffer(pc, pages.BackBuffer);
    // Each step lasts at least one FrameTick, counted from the end of the previous one.
    while (state.FrameTick == 0) {
      pc.Idle();
    }
    state.FrameTick = 0;
    if (state.KeyTable[kScanSpace] == 1) {
      break;
    }
  }
  // Any nonzero entry ends this wait, so a press still recorded from the loop above needs no
  // second one.
  while (state.KeyTable[kScanSpace] == 0) {
    pc.Idle();
  }
}

void ResultScreen(state::Game& game, resources::Archive& archive) {
  platform::SetGraphicsMode(game.Pc);
  const resources::MemberId picture =
      game.Cars[0].Rank == kRankWon ? resources::MemberId::Win : resources::MemberId::GameOver;
  TiltPicture(game, archive, resources::MemberNameOf(game.State, picture));
}

}  // namespace frontend
