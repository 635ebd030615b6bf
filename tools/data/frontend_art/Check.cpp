// Checks the front-end pictures against what the introduction, options screen, title scroll
// and result screen do with their pixels and palettes.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "tools/data/frontend_art/FrontEndArt.h"
#include "tools/data/frontend_art/Parts.h"
#include "tools/data/pictures/PcxWriter.h"

namespace tools::data::frontend_art {

using pictures::EncodePcx;
using pictures::kPictureMemberLimit;
using pictures::Palette;
using pictures::Picture;
using pictures::PictureMember;

namespace {

// Below this summed difference of 6-bit components two colours read as one.
constexpr int kAlike = 12;
// The pointer must differ from every colour of the pages by at least this much.
constexpr int kPointerContrast = 48;

// Weights the three components 3, 6 and 1, so 63 in each gives 630. The figure serves just to rank
// entries of one palette against each other.
int Brightness(const Palette& palette, int entry) {
  const auto& c = palette[static_cast<std::size_t>(entry)];
  return 3 * c[0] + 6 * c[1] + c[2];
}

// Sum of the three component distances, from 0 for equal colours to 189 between 6-bit black and
// white.
int Difference(const Palette& a, int entryA, const Palette& b, int entryB) {
  const auto& x = a[static_cast<std::size_t>(entryA)];
  const auto& y = b[static_cast<std::size_t>(entryB)];
  return std::abs(x[0] - y[0]) + std::abs(x[1] - y[1]) + std::abs(x[2] - y[2]);
}

// Whether taking up to `shade` off `entry` gives ever darker entries, none of them 0.
bool DarkensBelow(const Palette& palette, int entry, int shade) {
  // The lowest entry reached must be at least 1: with a shade of 3, entry 4 passes this test and
  // entry 3 does not.
  if (entry - shade < 1) {
    return false;
  }
  for (int k = 0; k < shade; ++k) {
    // Compares neighbours all the way down, so one brighter entry in the middle of the ramp fails
    // it. Equal brightness passes.
    if (Brightness(palette, entry - k - 1) > Brightness(palette, entry - k)) {
      return false;
    }
  }
  return true;
}

std::array<bool, 256> ColoursUsed(const platform::Image& pixels) {
  std::array<bool, 256> used{};
  for (std::uint8_t p : pixels) {
    used[p] = true;
  }
  return used;
}

// A run of one colour along a row or down a column, from (X, Y).
struct PixelRun {
  int X = 0;
  int Y = 0;
  int Length = 0;
};

// The first run shorter than `minimum` pixels along the rows (or down the columns), leaving out
// the runs the picture's edge cuts.
std::optional<PixelRun> FirstShortRun(const Picture& picture, bool alongRows, int minimum) {
  const int lines = alongRows ? platform::kImageHeight : platform::kImageWidth;
  const int length = alongRows ? platform::kImageWidth : platform::kImageHeight;
  const auto at = [&](int line, int i) {
    return alongRows ? picture.Pixels[platform::PixelOffset(i, line)]
                     : picture.Pixels[platform::PixelOffset(line, i)];
  };
  for (int line = 0; line < lines; ++line) {
    for (int i = 0, n = 1; i < length; i += n) {
      for (n = 1; i + n < length && at(line, i + n) == at(line, i); ++n) {
      }
      if (i > 0 && i + n < length && n < minimum) {
        return alongRows ? PixelRun{i, line, n} : PixelRun{line, i, n};
      }
    }
  }
  return std::nullopt;
}

// Two digits and an h, as in F6h for 246.
std::string Hex(int entry) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string{kDigits[(entry >> 4) & 15], kDigits[entry & 15]} + "h";
}

class Checker {
 public:
  explicit Checker(const std::vector<PictureMember>& pictures) {
    for (const PictureMember& member : pictures) {
      // If a name comes twice, the later picture replaces the earlier one.
      byName_[member.Name] = &member.Art;
    }
  }

  std::vector<std::string> Run() {
    for (const char* name : kFrontEndPictureNames) {
      const auto found = byName_.find(name);
      if (found == byName_.end()) {
        problems_.push_back(std::string(name) + ": missing");
      } else if (const std::size_t bytes = EncodePcx(*found->second).size();
                 bytes > kPictureMemberLimit) {
        problems_.push_back(std::string(name) + ": " + std::to_string(bytes) +
                            " bytes coded, more than 64000");
      }
    }
    CheckIntroduction();
    CheckOptions();
    CheckInformation();
    CheckTitle();
    CheckResult("WIN.PCX");
    CheckResult("GAMEOVER.PCX");
    return problems_;
  }

 private:
  const Picture* Find(const std::string& name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
  }

  void Problem(const std::string& text) { problems_.push_back(text); }

  // Every colour used (but 0) can lose `shade` entries and still be a darker shade of itself.
  void CheckRamps(const std::string& name, const Picture& picture, const Palette& shownWith,
                  int shade, const std::string& why) {
    const std::array<bool, 256> used = ColoursUsed(picture.Pixels);
    // Entry 0 is left out because it has nothing below it and could never pass DarkensBelow.
    for (int entry = 1; entry < 256; ++entry) {
      if (used[static_cast<std::size_t>(entry)] && !DarkensBelow(shownWith, entry, shade)) {
        Problem(name + ": colour " + std::to_string(entry) + " does not darken over the " +
                std::to_string(shade) + " entries below it (" + why + ")");
      }
    }
  }

  // The plane keeps no detail finer than kPlaneColumns x kPlaneRows at the sizes it shows the
  // lettering: a thinner stroke, gap or counter would vanish or double on the way. Runs the
  // picture's edge cuts are let be.
  void CheckPlaneDetail(const std::string& name, const Picture& picture) {
    for (const bool alongRows : {true, false}) {
      const int minimum = alongRows ? kPlaneColumns : kPlaneRows;
      if (const std::optional<PixelRun> run = FirstShortRun(picture, alongRows, minimum)) {
        Problem(name + ": colour " +
                std::to_string(picture.Pixels[platform::PixelOffset(run->X, run->Y)]) + " at (" +
                std::to_string(run->X) + ", " + std::to_string(run->Y) + ") is " +
                std::to_string(run->Length) + (alongRows ? " columns wide" : " rows high") +
                ", less than the " + std::to_string(minimum) + " the receding plane keeps");
      }
    }
  }

  void CheckIntroduction() {
    const Picture* last = Find("PRO3.PCX");
    if (last == nullptr) {
      return;
    }
    for (const char* name : {"PRESFOND.PCX", "PRO1.PCX", "PRO2.PCX"}) {
      const Picture* picture = Find(name);
      if (picture != nullptr && picture->Colours != last->Colours) {
        Problem(std::string(name) + ": palette differs from PRO3.PCX's, which the intro shows");
      }
    }
    if (const Picture* background = Find("PRESFOND.PCX")) {
      CheckRamps("PRESFOND.PCX", *background, last->Colours, kShadowShade, "the sheet's shadow");
    }
    for (const char* name : {"PRO1.PCX", "PRO2.PCX", "PRO3.PCX"}) {
      if (const Picture* strip = Find(name)) {
        CheckRamps(name, *strip, last->Colours, kDistanceShade, "the distance");
        CheckPlaneDetail(name, *strip);
        // Through a clear pixel of the sheet the shadow of a farther line would show, a ghost
        // under the line being read.
        if (std::find(strip->Pixels.begin(), strip->Pixels.end(), 0) != strip->Pixels.end()) {
          Problem(std::string(name) + ": has clear pixels (colour 0); the sheet must be opaque");
        }
      }
    }
  }

  void CheckOptions() {
    const Picture* page = Find("OPTIONS.PCX");
    if (page == nullptr) {
      return;
    }
    const Palette& palette = page->Colours;
    constexpr std::array<std::uint8_t, 3> kLit = {63, 0, 0};
    constexpr std::array<std::uint8_t, 3> kDark = {0, 0, 0};
    for (int entry = kFirstMarkEntry; entry <= kLastMarkEntry; ++entry) {
      // The first circuit, the first level and the keyboard start lit, and the other marks start
      // black.
      const bool lit = entry == CircuitMark(1) || entry == LevelMark(1) || entry == kKeyboardMark;
      // Entry 246 lies within the mark range but is not a mark, so its colour is left free.
      const bool isMark = entry != 246;
      if (isMark && palette[static_cast<std::size_t>(entry)] != (lit ? kLit : kDark)) {
        Problem("OPTIONS.PCX: lamp entry " + std::to_string(entry) + " should start " +
                (lit ? "lit" : "dark"));
      }
    }
    CheckPointer("OPTIONS.PCX", *page);
    // The page's own colour: the one most pixels have between the boxes.
    const std::vector<HitBox> boxes = OptionsHitBoxes();
    std::array<int, 256> counts{};
    for (int y = 0; y < platform::kImageHeight; ++y) {
      for (int x = 0; x < platform::kImageWidth; ++x) {
        const bool inBox = std::any_of(boxes.begin(), boxes.end(), [x, y](const HitBox& box) {
          return x >= box.X0 && x <= box.X1 && y >= box.Y0 && y <= box.Y1;
        });
        if (!inBox) {
          ++counts[page->Pixels[platform::PixelOffset(x, y)]];
        }
      }
    }
    // On a tie max_element takes the first, so the lowest entry wins. The boxes were left out of
    // the count so that their artwork cannot outvote the page.
    const int background =
        static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    std::array<bool, 256> markInsideBox{};
    for (const HitBox& box : boxes) {
      int drawn = 0;
      int area = 0;
      for (int y = box.Y0; y <= box.Y1; ++y) {
        for (int x = box.X0; x <= box.X1; ++x) {
          const int p = page->Pixels[platform::PixelOffset(x, y)];
          ++area;
          drawn += p != background ? 1 : 0;
          // A mark painted solely to the right of the last reachable column does not count. Boxes
          // without a mark have a negative Mark, which must be ruled out before it is used as an
          // index.
          if (box.Mark >= 0 && p == box.Mark && x <= kLastReachableColumn) {
            markInsideBox[static_cast<std::size_t>(box.Mark)] = true;
          }
        }
      }
      // At least two fifths of the box must differ from the page colour: of 100 pixels 40 are
      // enough, while 39 give 195 < 200 and a problem.
      if (drawn * 5 < area * 2) {
        Problem("OPTIONS.PCX: the " + box.Name + " box is mostly empty page");
      }
      if (box.Mark >= 0 && !markInsideBox[static_cast<std::size_t>(box.Mark)]) {
        Problem("OPTIONS.PCX: the " + box.Name + " box has no mark in entry " +
                std::to_string(box.Mark) + " within reach");
      }
    }
    // A mark entry anywhere else would light up with the wrong choice.
    for (int y = 0; y < platform::kImageHeight; ++y) {
      for (int x = 0; x < platform::kImageWidth; ++x) {
        const int p = page->Pixels[platform::PixelOffset(x, y)];
        if (p < kFirstMarkEntry || p > kLastMarkEntry) {
          continue;
        }
        bool inOwnBox = false;
        for (const HitBox& box : boxes) {
          // Being inside some box is not enough: the box must be the one whose Mark equals this
          // entry.
          inOwnBox = inOwnBox ||
                     (box.Mark == p && x >= box.X0 && x <= box.X1 && y >= box.Y0 && y <= box.Y1);
        }
        if (!inOwnBox) {
          Problem("OPTIONS.PCX: lamp entry " + std::to_string(p) + " painted outside its box at (" +
                  std::to_string(x) + ", " + std::to_string(y) + ")");
          // One stray pixel is reported and the scan ends, since a misplaced patch would otherwise
          // give a line for each of its pixels.
          return;
        }
      }
    }
  }

  // Judges the page in the options page's palette when there is one, because the information page
  // is shown in it too; the page's own palette is the fallback. The lamp entries are passed over
  // here, as CheckOptions and CheckInformation deal with them.
  void CheckPointer(const std::string& name, const Picture& page) {
    const Picture* options = Find("OPTIONS.PCX");
    const Palette& shown = options != nullptr ? options->Colours : page.Colours;
    const std::array<bool, 256> used = ColoursUsed(page.Pixels);
    for (int entry = 0; entry < 256; ++entry) {
      if (!used[static_cast<std::size_t>(entry)] ||
          (entry >= kFirstMarkEntry && entry <= kLastMarkEntry)) {
        continue;
      }
      // A page may not use the pointer's own entry at all. Other colours need a summed distance of
      // 48, for example 16 in each component.
      if (entry == kPointerColour ||
          Difference(shown, entry, shown, kPointerColour) < kPointerContrast) {
        Problem(name + ": colour " + std::to_string(entry) + " is too close to the pointer's " +
                Hex(kPointerColour));
      }
    }
  }

  void CheckInformation() {
    const Picture* page = Find("INFOS.PCX");
    if (page == nullptr) {
      return;
    }
    const std::array<bool, 256> used = ColoursUsed(page->Pixels);
    for (int entry = kFirstMarkEntry; entry <= kLastMarkEntry; ++entry) {
      if (used[static_cast<std::size_t>(entry)]) {
        Problem("INFOS.PCX: uses lamp entry " + std::to_string(entry));
      }
    }
    if (const Picture* options = Find("OPTIONS.PCX")) {
      for (int entry = 0; entry < 256; ++entry) {
        const bool lamp = entry >= kFirstMarkEntry && entry <= kLastMarkEntry;
        // Lamp entries may differ between the two palettes, because the loop above already refuses
        // an information page that uses them.
        if (!lamp && page->Colours[static_cast<std::size_t>(entry)] !=
                         options->Colours[static_cast<std::size_t>(entry)]) {
          Problem("INFOS.PCX: palette entry " + std::to_string(entry) +
                  " differs from the options page's, in which it is shown");
          // The first differing entry is enough; a wholly different palette would otherwise fill
          // the list.
          break;
        }
      }
    }
    CheckPointer("INFOS.PCX", *page);
  }

  void CheckTitle() {
    const Picture* sky = Find("PRESCIEL.PCX");
    const Picture* car = Find("PRESCAR.PCX");
    if (sky == nullptr || car == nullptr) {
      return;
    }
    if (sky->Colours != car->Colours) {
      Problem("PRESCAR.PCX: palette differs from PRESCIEL.PCX's, in which it is shown");
    }
    // Shown side by side as sky, car, sky: each seam joins a car edge to the sky's other edge.
    const auto seamRows = [&](int carColumn, int skyColumn) {
      int unlike = 0;
      for (int y = 0; y < platform::kImageHeight; ++y) {
        const int a = car->Pixels[platform::PixelOffset(carColumn, y)];
        const int b = sky->Pixels[platform::PixelOffset(skyColumn, y)];
        // Both pixels are looked up in the sky's palette, the one on screen, so different entries
        // with nearly the same colour still match: a distance of 12 passes, 13 counts as unlike.
        unlike += Difference(sky->Colours, a, sky->Colours, b) > kAlike ? 1 : 0;
      }
      return unlike;
    };
    // A few rows may meet at a hard edge of the scene; a seam shows when many do.
    constexpr int kAllowedRows = 4;
    // The car's column 0 meets the sky's last column here, and the test below takes the opposite
    // pair. Four unlike rows are accepted, the fifth makes a problem.
    if (seamRows(0, platform::kImageWidth - 1) > kAllowedRows) {
      Problem("PRESCAR.PCX: its left edge does not continue the sky's right edge");
    }
    if (seamRows(platform::kImageWidth - 1, 0) > kAllowedRows) {
      Problem("PRESCAR.PCX: its right edge does not continue the sky's left edge");
    }
  }

  void CheckResult(const std::string& name) {
    if (const Picture* picture = Find(name)) {
      CheckRamps(name, *picture, picture->Colours, kDistanceShade, "the tilted plane's distance");
      CheckPlaneDetail(name, *picture);
    }
  }

  // Borrowed pointers to the caller's pictures, keyed by member name; nothing here owns or copies
  // pixels.
  std::map<std::string, const Picture*> byName_;
  std::vector<std::string> problems_;
};

}  // namespace

// The Checker lives just for this expression, so its pointers into `pictures` cannot outlast the
// call; Run returns its list by value.
std::vector<std::string> CheckFrontEndArt(const std::vector<PictureMember>& pictures) {
  return Checker(pictures).Run();
}

}  // namespace tools::data::frontend_art
