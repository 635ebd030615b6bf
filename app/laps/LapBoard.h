// What the lap board and the race summary say, line by line, and how their lines are drawn in
// the game's own font on the layer over the picture. One piece for every back end, so the
// window, its screenshots and the page show the same.
#pragma once

#include <string>
#include <vector>

#include "app/laps/LapTimes.h"
#include "app/laps/RaceResult.h"
#include "platform/Overlay.h"
#include "resources/Buffers.h"

namespace app::laps {

struct BoardLine {
  std::string Text;
  platform::OverlayInk Ink = platform::OverlayInk::Text;
};

// During the race, in three short rows: lap n/9 and this lap's time, the last and the best lap,
// and the record's best lap for this circuit, level and pacing, of car `car`.
std::vector<BoardLine> BoardLines(const LapTimes& times, int car, const Record& record);

// After the race: the nine laps, the race time and the best lap, new records in gold.
std::vector<BoardLine> SummaryLines(const RaceResult& result, const NewRecords& news);

// The race as `ringroad --verify` prints it, one line each: circuit, level, pacing, control,
// driver (player or autopilot), place, race time and the nine laps.
std::string ResultText(const RaceResult& result);

// The lines as a panel whose top left corner is (x, y): each line a row of 8x8 letters, 10
// pixels apart, on a `ground` (Shade or Dark) two pixels wider all round. What falls outside the
// picture is left out.
void DrawPanel(const std::vector<BoardLine>& lines, int x, int y, platform::OverlayInk ground,
               const resources::FontBuffer& font, platform::Overlay& overlay);

// Where the board and the summary stand: the board in the sky, below the mirror and the circuit
// map and above the horizon, clear of every instrument; the summary at the left edge of the
// result screen.
inline constexpr int kBoardX = 56;
inline constexpr int kBoardY = 57;
inline constexpr int kSummaryX = 4;
inline constexpr int kSummaryY = 30;

}  // namespace app::laps
