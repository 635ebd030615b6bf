// The options screen: the opening zoom, the pointer, and what each box does.
#include "frontend/OptionsScreen.h"

#include "frontend/MenuPointer.h"
#include "frontend/OptionsBoxes.h"
#include "platform/Display.h"
#include "platform/Palette.h"
#include "platform/Scale.h"
#include "resources/ArchiveFields.h"
#include "resources/PictureLoad.h"

namespace frontend {

namespace {

constexpr int kZoomSteps = 100;
// Palette entries whose colour shows a choice: lit red, or dark.
constexpr std::uint8_t kPacingEntry = 242;
constexpr std::uint8_t kLevelEntryBase = 242;    // + level 1..3
constexpr std::uint8_t kCircuitEntryBase = 246;  // + circuit 1..6
constexpr std::uint8_t kKeyboardEntry = 253;
constexpr std::uint8_t kJoystickEntry = 254;
constexpr std::uint8_t kCircuitLitRed = 0xFF;  // the DAC keeps 63 of it
constexpr std::uint8_t kLitRed = 0x3F;
// FrameTicks the screen rests after a page change and after a pacing toggle.
constexpr std::uint16_t kPageChangeRest = 3;
constexpr std::uint16_t kPacingRest = 5;
// Mended: the pacing box, held, toggled every rest, so an ordinary click of 150 or 200 ms
// toggled it twice, back to where it was. Now a press toggles it once; held past this many
// FrameTicks (about half a second) it repeats every rest, as it always did.
constexpr std::uint16_t kPacingRepeatDelay = 22;

struct OptionsSession {
  state::Game& Game;
  resources::Archive& Archive;
  const OptionsChoices& Start;
  PointerPosition Pointer{};
  bool PacingRepeats = false;  // the button held on the pacing box past the repeat delay

  platform::Pc& Pc() { return Game.Pc; }
  state::GameState& State() { return Game.State; }
  // SpritePage serves two uses in turn: the whole picture during the zoom, then the background
  // under the pointer. The zoom must be finished before the first save.
  platform::Image& Store() { return Game.Pages.SpritePage; }

  // Counts from zero at the call. The loop itself only idles, so FrameTick has to be advanced
  // elsewhere for it to end.
  void Rest(std::uint16_t frameTicks) {
    State().FrameTick = 0;
    while (State().FrameTick < frameTicks) {
      Pc().Idle();
    }
  }

  void Light(std::uint8_t entry, std::uint8_t red = kLitRed) {
    platform::SetDacEntrySynced(Pc(), entry, red, 0, 0);
  }
  void Darken(std::uint8_t entry) { platform::SetDacEntrySynced(Pc(), entry, 0, 0, 0); }

  void SetPointer(PointerPosition pointer) {
    Pointer = pointer;
    State().MenuPointerX = pointer.X;
    State().MenuPointerY = pointer.Y;
  }

  void ShowPointerAt(PointerPosition pointer) {
    SetPointer(pointer);
    // Saved before drawing, or the pointer's own pixels would be kept as background and left
    // behind at the next move.
    SavePointerBackground(Pc().Screen(), Pointer, Store());
    DrawMenuPointer(Pc().Screen(), Pointer);
  }

  // The other page, decoded straight onto the screen in the colours shown now.
  void FlipPage() {
    state::GameState& state = State();
    state.InfoPageShown ^= 1;
    RestorePointerBackground(Store(), Pointer, Pc().Screen());
    // The marks exist only as palette colours, so these are saved before the decode and put back
    // after it, whatever palette the load leaves.
    platform::SavePalette(Pc(), state);
    const resources::MemberId page =
        state.InfoPageShown ? resources::MemberId::Infos : resources::MemberId::Options;
    resources::LoadPicture(Archive, Pc(), resources::MemberNameOf(state, page),
                           Game.Pages.PcxScratch, Pc().Screen());
    platform::RestorePalette(Pc(), state);
    // The saved patch must come from the new page; otherwise the next move would paste a piece of
    // the old one.
    SavePointerBackground(Pc().Screen(), Pointer, Store());
    Pc().Spend(kPageLoadTime);
    Rest(kPageChangeRest);
  }

  void ChooseCircuit(std::uint8_t circuit) {
    // The old entry is found from State, so it is darkened before the number changes: going from
    // circuit 1 to 4 darkens 247 and lights 250. Choosing the current circuit just lights it
    // again.
    if (circuit != State().CircuitNumber) {
      Darken(static_cast<std::uint8_t>(kCircuitEntryBase + State().CircuitNumber));
    }
    State().CircuitNumber = circuit;
    Light(static_cast<std::uint8_t>(kCircuitEntryBase + circuit), kCircuitLitRed);
  }

  // Waits until the mouse's buttons are let go or FrameTick reaches `frameTicks`; true when they
  // were still held then.
  bool RestWhileHeld(std::uint16_t frameTicks) {
    State().FrameTick = 0;
    while (State().FrameTick < frameTicks) {
      if (Pc().ReadMouse().Buttons == 0) {
        return false;
      }
      Pc().Idle();
    }
    return true;
  }

  void TogglePacing() {
    State().PacingOption ^= 1;
    if (State().PacingOption) {
      Light(kPacingEntry);
    } else {
      Darken(kPacingEntry);
    }
    Rest(kPacingRest);
    if (!PacingRepeats) {
      PacingRepeats = RestWhileHeld(kPacingRepeatDelay - kPacingRest);
    }
  }

  void ChooseOpponentLevel(std::uint8_t level) {
    if (level == State().OpponentLevel) {
      return;
    }
    Darken(static_cast<std::uint8_t>(kLevelEntryBase + State().OpponentLevel));
    State().OpponentLevel = level;
    Light(static_cast<std::uint8_t>(kLevelEntryBase + level));
  }

  void ChooseKeyboard(bool keyboard) {
    Light(keyboard ? kKeyboardEntry : kJoystickEntry);
    Darken(keyboard ? kJoystickEntry : kKeyboardEntry);
    State().KeyboardControl = keyboard ? 1 : 0;
    State().JoystickControl = keyboard ? 0 : 1;
  }

  // The player's own starting choices, chosen as clicks would; the picture's palette shows the
  // game's defaults, so those are left as they are.
  void StartWith(const OptionsChoices& start) {
    if (start.Circuit != State().CircuitNumber) {
      ChooseCircuit(start.Circuit);
    }
    ChooseOpponentLevel(start.OpponentLevel);
    if (!start.Keyboard) {
      ChooseKeyboard(false);
    }
    // State holds the default 0 here, so a differing value means pacing on and the mark only needs
    // lighting. Setting it directly avoids the rest in TogglePacing.
    if (start.Pacing != State().PacingOption) {
      State().PacingOption = start.Pacing;
      Light(kPacingEntry);
    }
  }

  // The click's action; true when the screen is left.
  bool Click(PointerPosition hit) {
    switch (FindOptionsBox(hit, State().InfoPageShown != 0)) {
      case OptionsBox::None:
        return false;
      case OptionsBox::Information:
        FlipPage();
        return false;
      case OptionsBox::CircuitGrid:
        ChooseCircuit(CircuitAt(hit));
        return false;
      case OptionsBox::Pacing:
        TogglePacing();
        return false;
      case OptionsBox::OpponentLevel:
        ChooseOpponentLevel(OpponentLevelAt(hit));
        return false;
      case OptionsBox::Start:
        State().QuitRequested = 0;
        return true;
      case OptionsBox::Quit:
        State().QuitRequested = 1;
        return true;
      case OptionsBox::KeyboardControl:
        ChooseKeyboard(true);
        return false;
      case OptionsBox::JoystickControl:
        ChooseKeyboard(false);
        return false;
    }
    return false;
  }

  void Run() {
    platform::Pc& pc = Pc();
    state::GameState& state = State();
    platform::SetGraphicsMode(pc);
    resources::LoadPicture(Archive, pc,
                           resources::MemberNameOf(state, resources::MemberId::Options),
                           Game.Pages.PcxScratch, Store());
    for (int k = 0; k < kZoomSteps; ++k) {
      platform::ScaleRect(Store(), 0, 0, static_cast<std::uint16_t>(122 + 2 * k),
                          static_cast<std::uint16_t>(2 + 2 * k), pc.Screen(), 0, 0,
                          platform::kImageWidth, platform::kImageHeight);
      pc.Spend(kOptionsZoomStepTime);
    }
    const OptionsChoices defaults{};
    state.CircuitNumber = defaults.Circuit;
    state.KeyboardControl = 1;
    state.JoystickControl = 0;
    state.OpponentLevel = defaults.OpponentLevel;
    state.PacingOption = defaults.Pacing;
    StartWith(Start);

    ShowPointerAt(PointerFromMouse(pc.ReadMouse()));
    for (;;) {
      const platform::MouseReading mouse = pc.ReadMouse();
      const PointerPosition pointer = PointerFromMouse(mouse);
      PacingRepeats = PacingRepeats && mouse.Buttons != 0;
      if (mouse.Buttons != 0 && Click(HitPoint(pointer))) {
        return;
      }
      if (pointer != Pointer) {
        RestorePointerBackground(Store(), Pointer, pc.Screen());
        ShowPointerAt(pointer);
      }
    }
  }
};

}  // namespace

void OptionsScreen(state::Game& game, resources::Archive& archive, const OptionsChoices& start) {
  OptionsSession session{game, archive, start};
  session.Run();
}

}  // namespace frontend
