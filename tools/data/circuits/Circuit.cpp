// Compiles circuit descriptions into their track and map members, and sums a circuit up.
#include "tools/data/circuits/Circuit.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/FixedPoint.h"
#include "platform/RegularFile.h"
#include "tools/data/circuits/Course.h"
#include "tools/data/circuits/MapPath.h"
#include "tools/data/circuits/Rules.h"

namespace tools::data::circuits {

namespace {

constexpr std::string_view kDescriptionExtension = ".circuit";
constexpr int kTopSpeedStepsPerSimulationStep = 15;

// "KELTAC?.DAT": the ring, then its first words again for the drivers' look-ahead.
std::vector<std::uint8_t> PackTrack(const Course& course) {
  std::vector<std::uint8_t> track(kTrackMemberBytes);
  for (int word = 0; word < kRingSteps + kLookAheadCopyWords; ++word) {
    // The remainder wraps the copy round to the start: word 8192 repeats step 0 and the last word,
    // 8503, repeats step 311.
    const TrackStep& step = course[word % kRingSteps];
    // Negative values are stored in two's complement, so a turn of -3 becomes byte 253. TurnAt and
    // RiseAt turn it back with AsSigned8.
    track[2 * word] = static_cast<std::uint8_t>(step.Turn);
    track[2 * word + 1] = static_cast<std::uint8_t>(step.Rise);
  }
  return track;
}

int TurnAt(const CompiledCircuit& circuit, int step) {
  return platform::AsSigned8(circuit.Track[2 * step]);
}
int RiseAt(const CompiledCircuit& circuit, int step) {
  return platform::AsSigned8(circuit.Track[2 * step + 1]);
}

// A car at top speed over a lap, with the vertical motion of the car dynamics: the rises push
// it up over crests, gravity and the constant drop bring it down.
void MeasureCrests(const CompiledCircuit& circuit, CircuitFigures& figures) {
  std::int64_t height = 0;    // 16.16
  std::int64_t sinkRate = 0;  // 16.16 per track step
  std::int64_t highest = 0;
  // The inner loop advances step, 15 track steps to one simulation step. As 8192 is 546 times 15
  // plus 2, a lap takes 547 passes and the last covers only two track steps.
  for (int step = 0; step < kRingSteps;) {
    for (int j = 0; j < kTopSpeedStepsPerSimulationStep && step < kRingSteps; ++j, ++step) {
      // A positive rise makes the sink rate negative, which lifts the car; one unit of rise is
      // 4096, a sixteenth of a height unit per track step. From rest, 15 steps of rise 4 lift it
      // 30 units, and the drop of 24 below leaves it 6 up. With rise 2 it gains only 15 and stays
      // on the ground.
      sinkRate -= RiseAt(circuit, step) * 4096;
      height -= sinkRate;
    }
    height -= 24 * 65536;
    sinkRate += 65536;
    if (height < 0) {
      height = 0;
      // Landing also clears the sink rate, or the speed gathered in falling would hold the car
      // down at the next crest.
      sinkRate = 0;
    } else {
      ++figures.AirborneSteps;
    }
    highest = std::max(highest, height);
  }
  // Drops the 16 fraction bits. The value starts at 0 and only grows, so the shift never meets a
  // negative number.
  figures.HighestCrest = static_cast<int>(highest >> 16);
}

}  // namespace

CompiledCircuit CompileCircuit(std::string_view description, const std::string& label) {
  const CircuitDescription circuit = ReadCircuitDescription(description, label);
  // The rules are checked on the steps before they are packed into bytes and drawn as a map.
  CheckCircuitRules(circuit.Steps, circuit.Number, label);
  return CompiledCircuit{circuit.Number, circuit.Name, circuit.Scenery, PackTrack(circuit.Steps),
                         DrawMapPath(circuit.Steps)};
}

std::vector<CompiledCircuit> CompileCircuits(const std::filesystem::path& circuitsDir) {
  if (!std::filesystem::is_directory(circuitsDir)) {
    throw CircuitError(circuitsDir.string() + ": no folder of circuit descriptions here");
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(circuitsDir)) {
    if (entry.is_regular_file() && entry.path().extension() == kDescriptionExtension) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  std::map<int, CompiledCircuit> byNumber;
  for (const auto& file : files) {
    const std::string label = file.string();
    std::string text;
    try {
      text = platform::ReadRegularFile(file, platform::kTextSourceCap);
    } catch (const platform::FileReadError& error) {
      throw CircuitError(error.what());
    }
    CompiledCircuit circuit = CompileCircuit(text, label);
    const int number = circuit.Number;
    if (!byNumber.emplace(number, std::move(circuit)).second) {
      throw CircuitError(label + ": circuit " + std::to_string(number) + " is described twice");
    }
  }
  std::vector<CompiledCircuit> circuits;
  for (int number = 1; number <= 6; ++number) {
    const auto found = byNumber.find(number);
    if (found == byNumber.end()) {
      throw CircuitError(circuitsDir.string() + ": no description of circuit " +
                         std::to_string(number));
    }
    circuits.push_back(std::move(found->second));
  }
  return circuits;
}

CircuitFigures MeasureCircuit(const CompiledCircuit& circuit) {
  CircuitFigures figures;
  // A bend is a run of at least two steps turning the same way; a straight's camber leans
  // single steps and makes no bend.
  int previousDirection = 0;
  int runLength = 0;
  int gradient = 0;
  for (int step = 0; step < kRingSteps; ++step) {
    const int turn = TurnAt(circuit, step);
    const int direction = (turn > 0) - (turn < 0);
    // Only the direction counts, not the sharpness, and a bend is counted once, when its run
    // reaches two. Turns 3, 5, 5, 0, -2, -2, 1 give run lengths 1, 2, 3, 1, 1, 2, 1 and so two
    // bends.
    runLength = direction != 0 && direction == previousDirection ? runLength + 1 : 1;
    if (direction != 0 && runLength == 2) {
      ++figures.Bends;
    }
    previousDirection = direction;
    figures.SharpestTurnStep = std::max(figures.SharpestTurnStep, std::abs(turn));
    // The gradient is the running sum of the rises. Low and high both start at 0, so the reported
    // range always includes 0.
    gradient += RiseAt(circuit, step);
    figures.GradientLow = std::min(figures.GradientLow, gradient);
    figures.GradientHigh = std::max(figures.GradientHigh, gradient);
  }
  MeasureCrests(circuit, figures);
  // Each bound starts at the far end of the byte range, so the first point replaces them all.
  int minX = 255, maxX = 0, minY = 255, maxY = 0;
  for (int step = 0; step < kRingSteps; ++step) {
    minX = std::min<int>(minX, circuit.Map[2 * step]);
    maxX = std::max<int>(maxX, circuit.Map[2 * step]);
    minY = std::min<int>(minY, circuit.Map[2 * step + 1]);
    maxY = std::max<int>(maxY, circuit.Map[2 * step + 1]);
  }
  // Both edge pixels count: x from 40 to 99 is 60 pixels wide.
  figures.MapWidth = maxX - minX + 1;
  figures.MapHeight = maxY - minY + 1;
  return figures;
}

std::string DescribeCircuit(const CompiledCircuit& circuit) {
  const CircuitFigures figures = MeasureCircuit(circuit);
  std::ostringstream line;
  line << "circuit " << circuit.Number << " \"" << circuit.Name << "\": theme "
       << ThemeName(circuit.Scenery) << ", " << figures.Bends << " bends, sharpest turn step "
       << figures.SharpestTurnStep << ", highest crest " << figures.HighestCrest << " ("
       << figures.AirborneSteps << " steps airborne at top speed), Gradient " << figures.GradientLow
       << ".." << figures.GradientHigh << ", map " << figures.MapWidth << "x" << figures.MapHeight
       << " pixels";
  return line.str();
}

}  // namespace tools::data::circuits
