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

struct NamedKey {
  std::string_view Name;
  Key Code;
};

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

bool ParseInt(const std::string& text, long long& value, int base = 10) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base);
  return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

bool KeyByName(const std::string& name, Key& key) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.Name == name) {
      key = named.Code;
      return true;
    }
  }
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    key = {kLetterCodes[name[0] - 'a'], false};
    return true;
  }
  long long number = 0;
  if (name.size() >= 2 && name[0] == 'f' && ParseInt(name.substr(1), number) && number >= 1 &&
      number <= 10) {
    key = {static_cast<std::uint8_t>(0x3B + number - 1), false};
    return true;
  }
  if (name.size() > 2 && name.rfind("0x", 0) == 0 && ParseInt(name.substr(2), number, 16) &&
      number >= 0x01 && number <= 0x7F) {
    key = {static_cast<std::uint8_t>(number), false};
    return true;
  }
  return false;
}

std::vector<ScriptEvent> ParseScript(std::istream& in, const std::string& sourceName) {
  std::vector<ScriptEvent> events;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    const auto fail = [&](const std::string& what) {
      throw ScriptError(sourceName + ":" + std::to_string(lineNumber) + ": " + what);
    };
    if (const auto hash = line.find('#'); hash != std::string::npos) {
      line.erase(hash);
    }
    std::istringstream words(line);
    std::vector<std::string> word;
    for (std::string w; words >> w;) {
      word.push_back(w);
    }
    if (word.empty()) {
      continue;
    }
    long long ms = 0;
    if (word.size() < 3 || word[0] != "at" || !ParseInt(word[1], ms) || ms < 0) {
      fail("expected 'at T ACTION ...' with T in milliseconds");
    }
    ScriptEvent event;
    event.Ms = ms;
    const std::string& verb = word[2];
    const auto argumentCount = word.size() - 3;
    const auto number = [&](std::size_t index, long long low, long long high,
                            const char* what) -> int {
      long long value = 0;
      if (!ParseInt(word[index], value) || value < low || value > high) {
        fail(std::string(what) + " must be " + std::to_string(low) + ".." + std::to_string(high) +
             ", not '" + word[index] + "'");
      }
      return static_cast<int>(value);
    };
    if (verb == "key") {
      if (argumentCount != 2 || (word[4] != "down" && word[4] != "up")) {
        fail("expected 'key NAME down|up'");
      }
      if (!KeyByName(word[3], event.KeyPressed)) {
        fail("unknown key '" + word[3] + "'");
      }
      event.Action = ScriptAction::Key;
      event.Down = word[4] == "down";
    } else if (verb == "mouse") {
      if (argumentCount != 3) {
        fail("expected 'mouse X Y none|left|right|both'");
      }
      event.Action = ScriptAction::Mouse;
      event.X = number(3, 0, 639, "mouse X");
      event.Y = number(4, 0, 199, "mouse Y");
      const std::string& buttons = word[5];
      if (buttons == "none") {
        event.Buttons = 0;
      } else if (buttons == "left") {
        event.Buttons = kMouseLeft;
      } else if (buttons == "right") {
        event.Buttons = kMouseRight;
      } else if (buttons == "both") {
        event.Buttons = kMouseLeft | kMouseRight;
      } else {
        fail("mouse buttons must be none, left, right or both, not '" + buttons + "'");
      }
    } else if (verb == "joy") {
      if (argumentCount < 2 || argumentCount > 4) {
        fail("expected 'joy X Y [b1] [b2]'");
      }
      event.Action = ScriptAction::Joy;
      event.X = number(3, -100, 100, "joy X");
      event.Y = number(4, -100, 100, "joy Y");
      for (std::size_t i = 5; i < word.size(); ++i) {
        if (word[i] == "b1") {
          event.Buttons |= 1;
        } else if (word[i] == "b2") {
          event.Buttons |= 2;
        } else {
          fail("joy buttons are b1 and b2, not '" + word[i] + "'");
        }
      }
    } else if (verb == "shot" || verb == "dump") {
      if (argumentCount != 1) {
        fail("expected '" + verb + " PATH'");
      }
      event.Action = verb == "shot" ? ScriptAction::Shot : ScriptAction::Dump;
      event.Path = word[3];
    } else if (verb == "close") {
      if (argumentCount != 0) {
        fail("'close' takes nothing more");
      }
      event.Action = ScriptAction::Close;
    } else if (verb == "autopilot") {
      if (argumentCount != 1 || (word[3] != "on" && word[3] != "off")) {
        fail("expected 'autopilot on|off'");
      }
      event.Action = ScriptAction::Autopilot;
      event.Down = word[3] == "on";
    } else {
      fail("unknown action '" + verb + "'");
    }
    events.push_back(std::move(event));
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.Ms < b.Ms; });
  return events;
}

}  // namespace platform::headless
