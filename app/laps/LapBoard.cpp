// The lap board's and the summary's lines, and their panel in the game's font.
#include "app/laps/LapBoard.h"

#include <algorithm>
#include <cstddef>

#include "platform/Image.h"
#include "resources/Font.h"

namespace app::laps {

namespace {

using platform::OverlayInk;

constexpr int kLineHeight = 10;
constexpr int kMargin = 2;
constexpr std::string_view kNoTime = "-:--.--";

std::string Padded(std::string label, std::size_t width) {
  label.resize(std::max(width, label.size()), ' ');
  return label;
}

std::string TimeOrNone(const std::optional<std::uint32_t>& steps) {
  return steps ? TimeText(*steps) : std::string(kNoTime);
}

BoardLine TimeLine(const std::string& label, const std::optional<std::uint32_t>& steps,
                   OverlayInk ink = OverlayInk::Text) {
  return {Padded(label, 7) + TimeOrNone(steps), steps ? ink : OverlayInk::Dim};
}

void Fill(platform::Overlay& overlay, int x0, int y0, int x1, int y1, OverlayInk ink) {
  for (int y = std::max(y0, 0); y < std::min(y1, platform::kImageHeight); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, platform::kImageWidth); ++x) {
      overlay.Inks[platform::PixelOffset(x, y)] = ink;
    }
  }
}

// Glyph `code` with its top left corner at (x, y): the font's paper shows as `ground`, every
// other byte of the glyph as `ink`.
void DrawLetter(const resources::FontBuffer& font, char code, int x, int y, OverlayInk ink,
                OverlayInk ground, platform::Overlay& overlay) {
  const auto glyph =
      static_cast<std::size_t>(static_cast<std::uint8_t>(code)) - resources::kFirstGlyphCode;
  if (static_cast<std::uint8_t>(code) < resources::kFirstGlyphCode ||
      (glyph + 1) * resources::kGlyphBytes > font.size()) {
    return;
  }
  const std::uint8_t paper = font[0];  // the space's first byte
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const int px = x + column;
      const int py = y + row;
      if (!platform::InsideImage(px, py)) {
        continue;
      }
      const std::uint8_t byte =
          font[glyph * resources::kGlyphBytes + static_cast<std::size_t>(row * 8 + column)];
      overlay.Inks[platform::PixelOffset(px, py)] = byte == paper ? ground : ink;
    }
  }
}

}  // namespace

std::vector<BoardLine> BoardLines(const LapTimes& times, int car, const Record& record) {
  const int lap = times.LapOf(car);
  const std::optional<std::uint32_t> last =
      lap >= 2 ? times.LapTime(car, std::min(lap, kRaceLaps + 1) - 1) : std::nullopt;
  const std::string onLap = times.Finished(car) ? std::string("FINISHED ")
                                                : "LAP " + std::to_string(std::max(lap, 1)) + "/" +
                                                      std::to_string(kRaceLaps) + "  ";
  return {
      {onLap + "THIS " + TimeText(times.CurrentLapTime(car))},
      {"LAST " + TimeOrNone(last) + "  BEST " + TimeOrNone(times.BestLap(car))},
      {"RECORD " + TimeOrNone(record.BestLap),
       record.BestLap ? OverlayInk::Highlight : OverlayInk::Dim},
  };
}

std::vector<BoardLine> SummaryLines(const RaceResult& result, const NewRecords& news) {
  std::vector<BoardLine> lines;
  lines.push_back({result.Place != 0 ? "YOUR RACE: PLACE " + std::to_string(result.Place)
                                     : std::string("YOUR RACE: NOT FINISHED")});
  for (int lap = 1; lap <= kRaceLaps; ++lap) {
    const auto& time = result.Laps[static_cast<std::size_t>(lap - 1)];
    const bool best = time && result.BestLap && *time == *result.BestLap;
    lines.push_back(TimeLine("LAP " + std::to_string(lap), time,
                             best && news.BestLap ? OverlayInk::Highlight : OverlayInk::Text));
  }
  lines.push_back(
      TimeLine("RACE", result.RaceTime, news.RaceTime ? OverlayInk::Highlight : OverlayInk::Text));
  lines.back().Text += news.RaceTime ? " RECORD" : "";
  lines.push_back(
      TimeLine("BEST", result.BestLap, news.BestLap ? OverlayInk::Highlight : OverlayInk::Text));
  lines.back().Text += news.BestLap ? " RECORD" : "";
  if (result.Autopilot) {
    lines.push_back({"AUTOPILOT: NO RECORDS", OverlayInk::Dim});
  }
  return lines;
}

std::string ResultText(const RaceResult& result) {
  std::string text = "circuit " + std::to_string(result.Kind.Circuit) + "\nlevel " +
                     std::to_string(result.Kind.Level) + "\npacing " +
                     std::to_string(result.Kind.Pacing) + "\ncontrol " +
                     (result.Keyboard ? "keyboard" : "joystick") + "\ndriver " +
                     (result.Autopilot ? "autopilot" : "player") + "\nplace " +
                     (result.Place != 0 ? std::to_string(result.Place) : "none") + "\nrace " +
                     TimeOrNone(result.RaceTime) + "\n";
  for (int lap = 1; lap <= kRaceLaps; ++lap) {
    text += "lap " + std::to_string(lap) + " " +
            TimeOrNone(result.Laps[static_cast<std::size_t>(lap - 1)]) + "\n";
  }
  return text;
}

void DrawPanel(const std::vector<BoardLine>& lines, int x, int y, OverlayInk ground,
               const resources::FontBuffer& font, platform::Overlay& overlay) {
  std::size_t widest = 0;
  for (const BoardLine& line : lines) {
    widest = std::max(widest, line.Text.size());
  }
  const int width = static_cast<int>(widest) * 8;
  const int height = static_cast<int>(lines.size()) * kLineHeight - (kLineHeight - 8);
  Fill(overlay, x - kMargin, y - kMargin, x + width + kMargin, y + height + kMargin, ground);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = y + static_cast<int>(i) * kLineHeight;
    for (std::size_t c = 0; c < lines[i].Text.size(); ++c) {
      DrawLetter(font, lines[i].Text[c], x + static_cast<int>(c) * 8, row, lines[i].Ink, ground,
                 overlay);
    }
  }
}

}  // namespace app::laps
