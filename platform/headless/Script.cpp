// Parsing the headless run's script.
#include "platform/headless/Script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <string_view>
#include <utility>

namespace platform::headless {

namespace {

// Turns script text into a list of events in time order. Each line loses its '#' comment, is split
// at white space and is paired with its file and line number for messages. Its time is parsed
// first, then a table picks the parser for its verb, which fills the event or throws ScriptError,
// so the first bad line ends the whole parse. Sorting waits until every line has been read.
struct NamedKey {
  std::string_view Name;
  Key Code;
};

// The flag stands for the E0 prefix. It alone separates keys that share a code, such as up and
// kp8, both 0x48.
constexpr std::array<NamedKey, 14> kNamedKeys = {{
    {"esc", {0x01, false}},
    {"space", {0x39, false}},
    {"enter", {0x1C, false}},
    {"up", {0x48, true}},
    {"down", {0x50, true}},
    {"left", {0x4B, true}},
    {"right", {0x4D, true}},
    {"kp_plus", {0x4E, false}},
    {"kp_minus", {0x4A, false}},
    {"kp2", {0x50, false}},
    {"kp4", {0x4B, false}},
    {"kp6", {0x4D, false}},
    {"kp8", {0x48, false}},
    {"semicolon", {0x27, false}},
}};

// Set-1 make codes of the letters a..z, by their US QWERTY legends.
constexpr std::array<std::uint8_t, 26> kLetterCodes = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// Succeeds only if the whole text is a number, so '12x' and an empty string fail, though `value`
// may have been changed by then. A minus sign is accepted; a plus sign, a space or a 0x prefix is
// not.
bool ParseInt(const std::string& text, long long& value, int base = 10) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base);
  return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

// Tries the table, then single lower-case letters, then f1 to f10, then a raw code such as 0x39.
// `key` is written only on success.
bool KeyByName(const std::string& name, Key& key) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.Name == name) {
      key = named.Code;
      return true;
    }
  }
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    // The letter's distance from 'a' is the index: 'c' gives 2, hence 0x2E.
    key = {kLetterCodes[name[0] - 'a'], false};
    return true;
  }
  long long number = 0;
  // At least two characters are required, so a lone 'f' stays the letter. The codes run on from f1
  // at 0x3B, which puts f10 at 0x44.
  if (name.size() >= 2 && name[0] == 'f' && ParseInt(name.substr(1), number) && number >= 1 &&
      number <= 10) {
    key = {static_cast<std::uint8_t>(0x3B + number - 1), false};
    return true;
  }
  // The prefix is cut off because the number parser does not take it. Codes stop at 0x7F, as bit 7
  // marks a release, and the E0 flag stays false, so extended keys need their name or a 'scan'
  // line.
  if (name.size() > 2 && name.rfind("0x", 0) == 0 && ParseInt(name.substr(2), number, 16) &&
      number >= 0x01 && number <= 0x7F) {
    key = {static_cast<std::uint8_t>(number), false};
    return true;
  }
  return false;
}

namespace {

// One line of the script, split into words, with what its verb parsers need to refuse it.
class ScriptLine {
 public:
  ScriptLine(std::vector<std::string> words, const std::string& sourceName, int lineNumber)
      : words_(std::move(words)), where_(sourceName + ":" + std::to_string(lineNumber)) {}

  // True when the line reads 'at T VERB ...'; the other accessors need it.
  bool IsTimedAction() const { return words_.size() >= 3 && words_[0] == "at"; }
  // The words after 'at T VERB'.
  std::size_t ArgumentCount() const { return words_.size() - 3; }
  // The index is not checked, so a parser has to test ArgumentCount() before it asks for an
  // argument.
  const std::string& Argument(std::size_t index) const { return words_[3 + index]; }
  const std::string& Verb() const { return words_[2]; }
  const std::string& Time() const { return words_[1]; }

  [[noreturn]] void Fail(const std::string& what) const { throw ScriptError(where_ + ": " + what); }
  const std::string& Where() const { return where_; }

  // The argument as a whole number in low..high, else the line is refused naming `what`.
  int Number(std::size_t index, long long low, long long high, const char* what) const {
    long long value = 0;
    // A number too large for long long fails in ParseInt and gets the same message as one outside
    // the bounds.
    if (!ParseInt(Argument(index), value) || value < low || value > high) {
      Fail(std::string(what) + " must be " + std::to_string(low) + ".." + std::to_string(high) +
           ", not '" + Argument(index) + "'");
    }
    return static_cast<int>(value);
  }

  // Mouse buttons by name: none, left, right or both.
  std::uint8_t MouseButtons(const std::string& buttons) const {
    if (buttons == "none") {
      return 0;
    }
    if (buttons == "left") {
      return kMouseLeft;
    }
    if (buttons == "right") {
      return kMouseRight;
    }
    // The test is reversed so that 'both' is the one name left to reach the final return.
    if (buttons != "both") {
      Fail("mouse buttons must be none, left, right or both, not '" + buttons + "'");
    }
    return kMouseLeft | kMouseRight;
  }

 private:
  std::vector<std::string> words_;
  std::string where_;  // "FILE:LINE"
};

void ParseKeyLine(const ScriptLine& line, ScriptEvent& event) {
  if (line.ArgumentCount() != 2 || (line.Argument(1) != "down" && line.Argument(1) != "up")) {
    line.Fail("expected 'key NAME down|up'");
  }
  if (!KeyByName(line.Argument(0), event.KeyPressed)) {
    line.Fail("unknown key '" + line.Argument(0) + "'");
  }
  event.PlayerKey = true;
  event.Action = ScriptAction::Key;
  event.Down = line.Argument(1) == "down";
}

void ParseMouseLine(const ScriptLine& line, ScriptEvent& event) {
  if (line.ArgumentCount() != 3) {
    line.Fail("expected 'mouse X Y none|left|right|both'");
  }
  event.Action = ScriptAction::Mouse;
  event.X = line.Number(0, 0, 639, "mouse X");
  event.Y = line.Number(1, 0, 199, "mouse Y");
  event.Buttons = line.MouseButtons(line.Argument(2));
}

// The buttons are optional and may come in either order; naming one twice sets the same bit again.
void ParseJoyLine(const ScriptLine& line, ScriptEvent& event) {
  if (line.ArgumentCount() < 2 || line.ArgumentCount() > 4) {
    line.Fail("expected 'joy X Y [b1] [b2]'");
  }
  event.Action = ScriptAction::Joy;
  event.X = line.Number(0, -100, 100, "joy X");
  event.Y = line.Number(1, -100, 100, "joy Y");
  for (std::size_t i = 2; i < line.ArgumentCount(); ++i) {
    if (line.Argument(i) == "b1") {
      event.Buttons |= 1;
    } else if (line.Argument(i) == "b2") {
      event.Buttons |= 2;
    } else {
      line.Fail("joy buttons are b1 and b2, not '" + line.Argument(i) + "'");
    }
  }
}

// Shared by 'shot' and 'dump', with the verb put into the message. As lines are split at white
// space and cut at '#', a path can hold neither.
void ParsePathLine(const ScriptLine& line, ScriptEvent& event) {
  if (line.ArgumentCount() != 1) {
    line.Fail("expected '" + line.Verb() + " PATH'");
  }
  event.Path = line.Argument(0);
}

void ParseShotLine(const ScriptLine& line, ScriptEvent& event) {
  ParsePathLine(line, event);
  event.Action = ScriptAction::Shot;
}

void ParseDumpLine(const ScriptLine& line, ScriptEvent& event) {
  ParsePathLine(line, event);
  event.Action = ScriptAction::Dump;
}

void ParseLapsLine(const ScriptLine& line, ScriptEvent& event) {
  ParsePathLine(line, event);
  event.Action = ScriptAction::Laps;
}

void ParseCloseLine(const ScriptLine& line, ScriptEvent& event) {
  if (line.ArgumentCount() != 0) {
    line.Fail("'close' takes nothing more");
  }
  event.Action = ScriptAction::Close;
}

void ParseAutopilotLine(const ScriptLine& line, ScriptEvent& event) {
  if (line.ArgumentCount() != 1 || (line.Argument(0) != "on" && line.Argument(0) != "off")) {
    line.Fail("expected 'autopilot on|off'");
  }
  event.Action = ScriptAction::Autopilot;
  // Down doubles as the on/off state here.
  event.Down = line.Argument(0) == "on";
}

// Yields the same kind of event as 'key', but from the raw byte. 'scan e0 c8' has bit 7 set, so it
// is a release, and its low seven bits are 0x48 with the prefix: the up arrow let go.
void ParseScanLine(const ScriptLine& line, ScriptEvent& event) {
  const std::size_t count = line.ArgumentCount();
  if ((count != 1 && count != 2) || (count == 2 && line.Argument(0) != "e0")) {
    line.Fail("expected 'scan [e0] XX' with XX a make or break code in hex");
  }
  long long code = 0;
  // The code is the last word, with or without e0 before it.
  const std::string& byte = line.Argument(count - 1);
  // The mask refuses 00 and 80, which would leave no key number once the release bit is taken off.
  if (byte.size() != 2 || !ParseInt(byte, code, 16) || (code & 0x7F) == 0) {
    line.Fail("a scan code is two hex digits, 01..7f or 81..ff, not '" + byte + "'");
  }
  event.Action = ScriptAction::Key;
  event.KeyPressed = {static_cast<std::uint8_t>(code & 0x7F), count == 2};
  event.Down = (code & 0x80) == 0;
}

void ParseButtonsLine(const ScriptLine& line, ScriptEvent& event) {
  if (line.ArgumentCount() != 1) {
    line.Fail("expected 'buttons none|left|right|both'");
  }
  event.Action = ScriptAction::Buttons;
  event.Buttons = line.MouseButtons(line.Argument(0));
}

// The argument as 16 hex digits, a check's or the data's hash.
std::uint64_t Hash(const ScriptLine& line, std::size_t index, const char* what) {
  const std::string& text = line.Argument(index);
  std::uint64_t value = 0;
  // Parsed as unsigned because a hash may use all 64 bits, and ParseInt's signed range would
  // refuse those with the top bit set.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (text.size() != 16 || result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
    line.Fail(std::string(what) + " is 16 hex digits, not '" + text + "'");
  }
  return value;
}

void ParseCheckLine(const ScriptLine& line, ScriptEvent& event) {
  if (line.ArgumentCount() != 2) {
    line.Fail("expected 'check STATE PICTURE'");
  }
  event.Action = ScriptAction::Check;
  event.StateHash = Hash(line, 0, "a check's hash");
  event.PictureHash = Hash(line, 1, "a check's hash");
}

void ParseDataLine(const ScriptLine& line, ScriptEvent& event) {
  if (line.ArgumentCount() != 2) {
    line.Fail("expected 'data SIZE HASH'");
  }
  const std::string& size = line.Argument(0);
  const char* end = size.data() + size.size();
  // Parsed straight into the stamp's own field, and the end pointer must match so that trailing
  // characters are refused.
  const auto result = std::from_chars(size.data(), end, event.Data.Size);
  if (result.ec != std::errc{} || result.ptr != end) {
    line.Fail("the data's size is a number of bytes, not '" + size + "'");
  }
  event.Action = ScriptAction::Data;
  event.Data.Hash = Hash(line, 1, "the data's hash");
  // This action has no path of its own, so the field carries "FILE:LINE", with which
  // CheckRecordedData opens its message on a mismatch.
  event.Path = line.Where();
}

void ParseBuildLine(const ScriptLine& line, ScriptEvent& event) {
  if (line.ArgumentCount() != 2) {
    line.Fail("expected 'build VERSION STAMP'");
  }
  event.Action = ScriptAction::Build;
  event.Build.Version = line.Argument(0);
  event.Build.Behaviour = Hash(line, 1, "the build's stamp");
  event.Path = line.Where();
}

void ParseRecordedLine(const ScriptLine& line, ScriptEvent& event) {
  if (line.ArgumentCount() != 0) {
    line.Fail("'recorded' takes nothing more");
  }
  event.Action = ScriptAction::Recorded;
}

// The choices are packed into general fields: 'options 3 2 joystick 1' gives X 3 for the circuit,
// Y 2 for the level, Down false for the joystick and Buttons 1 for the pacing.
void ParseOptionsLine(const ScriptLine& line, ScriptEvent& event) {
  if (line.ArgumentCount() != 4 ||
      (line.Argument(2) != "keyboard" && line.Argument(2) != "joystick")) {
    line.Fail("expected 'options CIRCUIT LEVEL keyboard|joystick PACING'");
  }
  event.Action = ScriptAction::Options;
  event.X = line.Number(0, 1, 6, "circuit");
  event.Y = line.Number(1, 1, 3, "level");
  event.Down = line.Argument(2) == "keyboard";
  event.Buttons = static_cast<std::uint8_t>(line.Number(3, 0, 1, "pacing"));
}

// Each verb's parser reads the words after 'at T VERB' into the event, or refuses the line.
// A new verb is one function and one row here.
struct VerbParser {
  std::string_view Verb;
  void (*Parse)(const ScriptLine& line, ScriptEvent& event);
};

constexpr std::array<VerbParser, 15> kVerbParsers = {{
    {"key", ParseKeyLine},
    {"mouse", ParseMouseLine},
    {"joy", ParseJoyLine},
    {"shot", ParseShotLine},
    {"dump", ParseDumpLine},
    {"close", ParseCloseLine},
    {"autopilot", ParseAutopilotLine},
    {"scan", ParseScanLine},
    {"buttons", ParseButtonsLine},
    {"check", ParseCheckLine},
    {"recorded", ParseRecordedLine},
    {"options", ParseOptionsLine},
    {"data", ParseDataLine},
    {"laps", ParseLapsLine},
    {"build", ParseBuildLine},
}};

// Whole milliseconds, and the nanoseconds of up to six decimals after a point.
std::int64_t ParseTime(const ScriptLine& line, std::int64_t& subMsNs) {
  const std::string& time = line.Time();
  const std::size_t point = time.find('.');
  long long ms = 0;
  subMsNs = 0;
  if (point != std::string::npos) {
    const std::string decimals = time.substr(point + 1);
    long long fraction = 0;
    if (decimals.empty() || decimals.size() > 6 ||
        decimals.find_first_not_of("0123456789") != std::string::npos ||
        !ParseInt(decimals, fraction)) {
      line.Fail("a time has at most six decimals, not '" + time + "'");
    }
    for (std::size_t d = decimals.size(); d < 6; ++d) {
      fraction *= 10;
    }
    subMsNs = fraction;
  }
  if (!ParseInt(time.substr(0, point), ms) || ms < 0) {
    line.Fail("expected 'at T ACTION ...' with T in milliseconds");
  }
  if (ms > kLatestScriptMs || (ms == kLatestScriptMs && subMsNs > 0)) {
    line.Fail("time " + line.Time() + " ms is past the latest the clock holds, " +
              std::to_string(kLatestScriptMs) + " ms");
  }
  return ms;
}

// Takes a copy because it cuts the comment off. A '#' starts a comment even inside a word, and a
// carriage return at the line's end counts as white space. A blank or comment-only line gives no
// words.
std::vector<std::string> Words(std::string line) {
  if (const auto hash = line.find('#'); hash != std::string::npos) {
    line.erase(hash);
  }
  std::istringstream words(line);
  std::vector<std::string> word;
  for (std::string w; words >> w;) {
    word.push_back(w);
  }
  return word;
}

ScriptEvent ParseLine(const ScriptLine& line) {
  ScriptEvent event;
  // The time is read before the verb is looked up, so a line with both wrong is reported for its
  // time.
  event.Ms = ParseTime(line, event.SubMsNs);
  const auto parser = std::find_if(kVerbParsers.begin(), kVerbParsers.end(),
                                   [&](const VerbParser& p) { return p.Verb == line.Verb(); });
  if (parser == kVerbParsers.end()) {
    line.Fail("unknown action '" + line.Verb() + "'");
  }
  parser->Parse(line, event);
  return event;
}

}  // namespace

// Writes nanoseconds in the form ParseTime reads back without loss: 12500000 becomes "12.500000".
// `ns` is expected to be zero or more.
std::string ScriptTime(std::int64_t ns) {
  std::string fraction = std::to_string(ns % 1'000'000);
  // Zeros go in front, or 5 ns past a millisecond would read as half of one: '5' becomes '000005'.
  fraction.insert(0, 6 - fraction.size(), '0');
  return std::to_string(ns / 1'000'000) + "." + fraction;
}

std::vector<ScriptEvent> ParseScript(std::istream& in, const std::string& sourceName) {
  std::vector<ScriptEvent> events;
  std::string text;
  int lineNumber = 0;
  while (std::getline(in, text)) {
    ++lineNumber;
    std::vector<std::string> words = Words(text);
    if (words.empty()) {
      continue;
    }
    const ScriptLine line(std::move(words), sourceName, lineNumber);
    if (!line.IsTimedAction()) {
      line.Fail("expected 'at T ACTION ...' with T in milliseconds");
    }
    events.push_back(ParseLine(line));
  }
  std::stable_sort(events.begin(), events.end(), [](const ScriptEvent& a, const ScriptEvent& b) {
    return a.TimeNs() < b.TimeNs();
  });
  return events;
}

}  // namespace platform::headless
