// Which screen of the game is running, as state dumps name it.
#pragma once

#include <string_view>

namespace state {

enum class Stage { Intro, Options, Title, Race, Result, Text };

constexpr std::string_view StageName(Stage stage) {
  switch (stage) {
    case Stage::Intro:
      return "intro";
    case Stage::Options:
      return "options";
    case Stage::Title:
      return "title";
    case Stage::Race:
      return "race";
    case Stage::Result:
      return "result";
    case Stage::Text:
      return "text";
  }
  return "text";
}

}  // namespace state
