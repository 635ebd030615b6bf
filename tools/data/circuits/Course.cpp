// Reads a circuit description and lays its sections out step by step along the ring.
#include "tools/data/circuits/Course.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <sstream>
#include <utility>

namespace tools::data::circuits {

namespace {

constexpr std::array<std::pair<std::string_view, Theme>, 6> kThemeNames{{
    {"Countryside", Theme::Countryside},
    {"Desert", Theme::Desert},
    {"Alpine", Theme::Alpine},
    {"Coast", Theme::Coast},
    {"City", Theme::City},
    {"Forest", Theme::Forest},
}};

// `text` as a message may show it on a terminal: every byte that is not printable ASCII (a
// control character, a NUL, a byte of another encoding) as \xNN.
std::string Printable(std::string_view text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      shown += std::string("\\x") + kDigits[byte >> 4] + kDigits[byte & 15];
    }
  }
  return shown;
}

// One line of the description cut into words, with what it needs to report a fault.
class Line {
 public:
  Line(std::string_view text, int number, const std::string& label)
      : number_(number), label_(label) {
    std::string_view rest = text.substr(0, text.find('#'));
    while (!rest.empty()) {
      const auto start = rest.find_first_not_of(" \t\r");
      if (start == std::string_view::npos) {
        break;
      }
      rest.remove_prefix(start);
      const auto end = rest.find_first_of(" \t\r");
      words_.push_back(rest.substr(0, end));
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    }
  }

  bool Empty() const { return words_.empty(); }
  std::size_t Size() const { return words_.size(); }
  int Number() const { return number_; }

  std::string_view Word(std::size_t i, std::string_view what) const {
    if (i >= words_.size()) {
      Fail("missing " + std::string(what));
    }
    return words_[i];
  }

  int Figure(std::size_t i, std::string_view what, int low, int high) const {
    const std::string_view word = Word(i, what);
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value < low || value > high) {
      Fail(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", not '" + std::string(word) + "'");
    }
    return value;
  }

  void ExpectEnd(std::size_t count) const {
    if (words_.size() > count) {
      Fail("unexpected '" + std::string(words_[count]) + "'");
    }
  }

  [[noreturn]] void Fail(const std::string& problem) const {
    throw CircuitError(label_ + ": " + Printable(problem) + " at line " + std::to_string(number_));
  }

 private:
  std::vector<std::string_view> words_;
  int number_;
  const std::string& label_;
};

// Lays the course down section by section, keeping count of the steps used.
class CourseLayer {
 public:
  explicit CourseLayer(Course& steps) : steps_(steps) {}

  int Position() const { return position_; }

  // Appends `length` steps of constant turn, the rises of a height shape laid over them.
  // With a camber, every camber-th step of the ring among them leans one turn step right,
  // except on the start line, the grid and the tunnels with their approaches.
  void Lay(const Line& line, int length, int turn, const std::vector<int>& rises, int camber = 0) {
    if (position_ + length > kRingSteps) {
      line.Fail("the course runs " + std::to_string(position_ + length - kRingSteps) +
                " steps past the end of the lap");
    }
    for (int i = 0; i < length; ++i) {
      const int step = position_ + i;
      steps_[step].Turn = camber != 0 && step % camber == 0 && !OnLandmark(step) ? 1 : turn;
      steps_[step].Rise = rises.empty() ? 0 : rises[i];
    }
    position_ += length;
  }

 private:
  Course& steps_;
  int position_ = 0;
};

// Appends `count` copies of `rise`.
void Run(std::vector<int>& rises, int count, int rise) {
  rises.insert(rises.end(), count, rise);
}

// The rise steps of a height shape over `length` steps, level where the shape leaves steps
// over. Every shape ends at the gradient it began with.
std::vector<int> HeightShape(const Line& line, std::size_t at, int length) {
  std::vector<int> rises;
  if (line.Size() <= at) {
    return rises;
  }
  const std::string_view shape = line.Word(at, "height shape");
  const int sharpness = line.Figure(at + 1, "height sharpness", 1, 127);
  line.ExpectEnd(at + 2);
  if (shape == "hill" || shape == "dip") {
    // Up over a rounded top and down again (a dip: down and up again).
    const int quarter = length / 4;
    const int sign = shape == "hill" ? 1 : -1;
    Run(rises, quarter, -sign * sharpness);
    Run(rises, 2 * quarter, sign * sharpness);
    Run(rises, quarter, -sign * sharpness);
  } else if (shape == "climb" || shape == "descent") {
    // To higher (lower) ground, level again at the end.
    const int half = length / 2;
    const int sign = shape == "climb" ? 1 : -1;
    Run(rises, half, -sign * sharpness);
    Run(rises, half, sign * sharpness);
  } else if (shape == "crest") {
    // A long even climb to a short sharp crest and an even run down: the crest throws a fast
    // car into the air.
    int top = length / (sharpness + 1);
    if (sharpness * top % 2 != 0) {
      --top;
    }
    const int side = sharpness * top / 2;
    Run(rises, side, -1);
    Run(rises, top, sharpness);
    Run(rises, side, -1);
  } else {
    line.Fail("unknown height shape '" + std::string(shape) + "'");
  }
  if (std::all_of(rises.begin(), rises.end(), [](int rise) { return rise == 0; })) {
    line.Fail("section too short for its height shape");
  }
  Run(rises, length - static_cast<int>(rises.size()), 0);
  return rises;
}

Theme ReadTheme(const Line& line) {
  const std::string_view word = line.Word(1, "theme");
  for (const auto& [name, theme] : kThemeNames) {
    if (name == word) {
      return theme;
    }
  }
  line.Fail("unknown theme '" + std::string(word) + "'");
}

std::string ReadName(std::string_view text, const Line& line) {
  std::string_view rest = text.substr(0, text.find('#'));
  rest.remove_prefix(rest.find("name") + 4);
  const auto start = rest.find_first_not_of(" \t");
  const auto end = rest.find_last_not_of(" \t\r");
  if (start == std::string_view::npos) {
    line.Fail("missing name");
  }
  return std::string(rest.substr(start, end - start + 1));
}

int TurnOf(const Line& line, std::string_view direction, int sharpness) {
  if (direction == "left") {
    return -sharpness;
  }
  if (direction == "right") {
    return sharpness;
  }
  line.Fail("a bend goes left or right, not '" + std::string(direction) + "'");
}

// The first step after the next tunnel whose exit lies ahead of `position`.
std::optional<int> StepAfterNextTunnel(int position) {
  for (const TunnelSteps& tunnel : kTunnels) {
    if (position <= tunnel.Exit) {
      return tunnel.Exit + 1;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view ThemeName(Theme theme) {
  for (const auto& [name, named] : kThemeNames) {
    if (named == theme) {
      return name;
    }
  }
  return kThemeNames[0].first;
}

CircuitDescription ReadCircuitDescription(std::string_view text, const std::string& label) {
  CircuitDescription circuit;
  circuit.Steps.assign(kRingSteps, TrackStep{});
  int camber = 0;
  CourseLayer layer(circuit.Steps);
  int lineNumber = 0;
  bool sectionsBegun = false;
  std::istringstream input{std::string(text)};
  for (std::string lineText; std::getline(input, lineText);) {
    const Line line(lineText, ++lineNumber, label);
    if (line.Empty()) {
      continue;
    }
    const std::string_view keyword = line.Word(0, "keyword");
    if (keyword == "circuit" || keyword == "name" || keyword == "theme" || keyword == "camber") {
      if (sectionsBegun) {
        line.Fail("'" + std::string(keyword) + "' belongs before the first section");
      }
      if (keyword == "circuit") {
        circuit.Number = line.Figure(1, "circuit number", 1, 6);
        line.ExpectEnd(2);
      } else if (keyword == "camber") {
        camber = line.Figure(1, "camber spacing", kClosestCamber, kRingSteps);
        line.ExpectEnd(2);
      } else if (keyword == "name") {
        circuit.Name = ReadName(lineText, line);
      } else {
        circuit.Scenery = ReadTheme(line);
        line.ExpectEnd(2);
      }
      continue;
    }
    sectionsBegun = true;
    if (keyword == "straight") {
      const int length = line.Figure(1, "length in steps", 1, kRingSteps);
      layer.Lay(line, length, 0, HeightShape(line, 2, length), camber);
      line.ExpectEnd(line.Size() > 2 ? 4 : 2);
    } else if (keyword == "bend") {
      const int sharpness = line.Figure(2, "bend sharpness", 1, 127);
      const int turn = TurnOf(line, line.Word(1, "bend direction"), sharpness);
      const int length = line.Figure(3, "length in steps", 1, kRingSteps);
      layer.Lay(line, length, turn, HeightShape(line, 4, length));
      line.ExpectEnd(line.Size() > 4 ? 6 : 4);
    } else if (keyword == "tunnel") {
      line.ExpectEnd(1);
      const std::optional<int> end = StepAfterNextTunnel(layer.Position());
      if (!end) {
        line.Fail("no tunnel lies ahead, the course is already at step " +
                  std::to_string(layer.Position()));
      }
      layer.Lay(line, *end - layer.Position(), 0, {}, camber);
    } else if (keyword == "grid") {
      line.ExpectEnd(1);
      if (layer.Position() > kGridFirstStep) {
        line.Fail("the grid must begin by step " + std::to_string(kGridFirstStep) +
                  ", the course is already at step " + std::to_string(layer.Position()));
      }
      layer.Lay(line, kRingSteps - layer.Position(), 0, {}, camber);
    } else {
      line.Fail("unknown section '" + std::string(keyword) + "'");
    }
  }
  const Line end("", lineNumber, label);
  if (circuit.Number == 0) {
    end.Fail("missing 'circuit <number>'");
  }
  if (circuit.Name.empty()) {
    end.Fail("missing 'name <name>'");
  }
  if (layer.Position() != kRingSteps) {
    end.Fail("the course ends " + std::to_string(kRingSteps - layer.Position()) +
             " steps short of a lap");
  }
  return circuit;
}

}  // namespace tools::data::circuits
