// The game's side of the page (Page.js): the calls a browser back end makes into the page and
// the input it takes from it. Called only from the game's thread, inside the back end's waits
// and polls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/host/Letterbox.h"

namespace platform::web {

enum class PageEventKind : int {
  KeyDown = 1,      // Values[0]: 1 for the keyboard's auto-repeat; Code: KeyboardEvent.code
  KeyUp = 2,        // Code
  MouseMove = 3,    // Values: x, y, width, height, as the picture's area has them (CSS px)
  MouseButton = 4,  // Values: x, y, width, height, the button's bit, 1 down or 0 up
  Focus = 5,        // Values[0]: 1 gained, 0 lost
  Hidden = 6,       // Values[0]: 1 the tab is hidden, 0 shown again
  Resize = 7,       // Values: width, height of the picture's area
  DumpRequest = 8,  // a test asks for the game's state; Values[0]: 1 with the road ahead
  LapBoard = 9,     // the lap board's key (Tab) or its button: the board on or off
};

struct PageEvent {
  PageEventKind Kind = PageEventKind::KeyDown;
  std::array<int, 6> Values{};
  std::string Code;
};

// The next input the page queued, or nothing.
std::optional<PageEvent> TakePageEvent();
// Returns to the browser for `ms` milliseconds (at least 1, the browser may take more), or
// until input arrives; input queued already ends it at once.
void WaitForInput(int ms);
// Real time in nanoseconds (the page's monotonic clock).
std::int64_t RealNow();

inline constexpr std::size_t kRgbaBytes = 320 * 200 * 4;
// Hands the page a picture (RGBA, row by row); the next animation frame paints it.
void PutPicture(const std::array<std::uint8_t, kRgbaBytes>& rgba);
// The width and height of the picture's area, and the canvas's place in it.
std::array<int, 2> ScreenSize();
void PlaceCanvas(const host::PictureRect& rect);

void SetTone(bool on, double frequency, std::uint16_t divisor);
void SetPausedTitle(bool paused);
// The page's line about the pad (host/NoPadNotice.h); empty hides it.
void SetPadNotice(const std::string& text);
// The first game pad's stick and buttons; nothing when no pad is connected.
std::optional<StickState> ReadPad();

// The canvas gives way to words: the closing notice, or what went wrong.
void ShowNotice(const std::vector<std::string>& rows);
// The game has ended with `exitCode`. The lines it wrote on stderr were the page's notices while
// it played; 0 leaves the page as the game left it, any other code is a failure, and the last
// of those lines, its reason, replaces the game.
void EndPage(int exitCode);
// Answers a dump request: the game's state at `ms`, or with the road ahead when asked
// ({"state": ..., "road": ...}).
void AnswerDumpRequest(const PageEvent& request, const MachineInputs& machine, std::int64_t ms);

// The browser's storage (localStorage). ReadStored gives the value under `key`, nothing when
// there is none; Store keeps `value` there, RemoveStored takes it away. Each is false, with the
// browser's reason in `error`, when the browser refuses (storage off, or full).
bool ReadStored(const std::string& key, std::optional<std::string>& value, std::string& error);
bool Store(const std::string& key, const std::string& value, std::string& error);
bool RemoveStored(const std::string& key, std::string& error);

// The page's line about the player's records and their storage, which leaves the game playing.
void SayAboutRecords(const std::string& line);
// The recordings the page offers for download, as a JSON list of {"what", "name", "text"}.
void OfferRecordings(const std::string& list);

// A parameter of the page's address (?name=value), empty when absent; `present` says whether
// it was given at all.
std::string UrlParameter(const std::string& name, bool* present = nullptr);
// Fetches `url` (relative to the page) into the file `path`; false with `error` set when it
// cannot be fetched.
bool FetchToFile(const std::string& url, const std::string& path, std::string& error);

}  // namespace platform::web
