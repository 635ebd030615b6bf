// The roadside objects of every theme and the warning signs, drawn as bold shaded shapes with
// one outline colour per material so that they read at any size on the road.
#include "tools/data/race_art/Scenery.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "tools/data/race_art/Paint.h"

namespace tools::data::race_art {

using circuits::Theme;
using pictures::Canvas;
using pictures::ChamferedBox;
using pictures::Flat;
using pictures::PointF;

namespace {

// Chooses three roadside objects for a theme and paints them, one animation frame at a time, from
// polygons, ellipses, lines and rectangles. DrawSceneryObject picks the drawer for an object and
// then cleans and outlines the result through FinishObject; the two sign drawers call FinishObject
// themselves. Nothing is kept between frames: a pose follows from the frame number alone. Shapes
// are painted back to front, so the order of statements is the order of depth. Coordinates are
// centred on x = 16.5, y grows downwards, and index 0 stands for a pixel not yet painted.
constexpr std::array<int, 4> kSway = {0, 1, 0, -1};

// The mask wraps the frame into 0..3, so frame 5 sways like frame 1. The table passes through 0
// between the two sides, which lets frame 3 lead back into frame 0 without a jump.
int SwayOf(int frame) {
  return kSway[static_cast<std::size_t>(frame & 3)];
}

// Must come after the last shape. Stray pixels go first, since otherwise they would be outlined
// too; OutlineOf then picks the edge colour from the colour it is given, which is how every
// material gets its own outline.
void FinishObject(Canvas& canvas) {
  canvas.RemoveLonePixels();
  canvas.Outline(OutlineOf);
}

// A trunk from (x, bottom) up to (x + lean, top), wide at the foot.
void DrawTrunk(Canvas& canvas, double x, double bottom, double top, double lean, double foot,
               double head, Ramp ramp, int dark, int bright) {
  const std::array<PointF, 4> trunk = {{
      {x - foot / 2, bottom},
      {x + foot / 2, bottom},
      {x + lean + head / 2, top},
      {x + lean - head / 2, top},
  }};
  // The shading is fixed to the width of the foot, so its bands stay vertical when the trunk leans
  // or narrows. Parts that lean out past the foot are still shaded, because LightAcross clamps its
  // position.
  canvas.FillPolygon(trunk, Cylinder(ramp, x - foot / 2, x + foot / 2, dark, bright, 3));
}

// A conifer of stacked tiers, optionally with snow on their upper edges.
void DrawConifer(Canvas& canvas, int frame, bool snow, double spread) {
  DrawTrunk(canvas, 16.5, 48, 38, 0, 4, 3, Ramp::Orange, 2, 10);
  struct Tier {
    double Apex, Base, Half;
  };
  // Listed from the lowest tier to the highest, and painted in that order, so each tier overlaps
  // the one below it: the second reaches down to row 36 while the first begins at row 23.
  constexpr std::array<Tier, 4> kTiers = {{{23, 44, 15}, {15, 36, 12.5}, {8, 27, 10}, {2, 17, 7}}};
  for (std::size_t i = 0; i < kTiers.size(); ++i) {
    const Tier& tier = kTiers[i];
    const double half = tier.Half * spread;
    // The sway grows with height: 0, 0.5, 1 and 1.5 pixels from the lowest tier to the top one.
    // The foot of the tree therefore stays still while its tip moves.
    const double dx = SwayOf(frame) * (static_cast<double>(i) * 0.5);
    const double cx = 16.5 + dx;
    // The two inner points sit 2 rows above the base, which leaves the tips of the branches
    // hanging lower than the middle.
    const std::array<PointF, 5> shape = {{
        {cx, tier.Apex},
        {cx + half, tier.Base},
        {cx + half * 0.35, tier.Base - 2},
        {cx - half * 0.35, tier.Base - 2},
        {cx - half, tier.Base},
    }};
    canvas.FillPolygon(shape, Cylinder(Ramp::Green, cx - half, cx + half, 1, 17, 4));
    if (snow) {
      // Depth and half width use the same factor, 0.45, so the outer corners of the cap fall
      // exactly on the sloping edges of the tier. Change one without the other and the snow hangs
      // over the side or stops short of it.
      const double depth = (tier.Base - tier.Apex) * 0.45;
      const double sh = half * 0.45;
      const std::array<PointF, 5> cap = {{
          {cx, tier.Apex},
          {cx + sh, tier.Apex + depth},
          {cx + sh * 0.2, tier.Apex + depth - 1.5},
          {cx - sh * 0.5, tier.Apex + depth + 0.5},
          {cx - sh, tier.Apex + depth},
      }};
      canvas.FillPolygon(cap, Cylinder(Ramp::Grey, cx - sh, cx + sh, 18, 31, 4));
    }
  }
}

void DrawLeafyTree(Canvas& canvas, int frame, Ramp leaves, int leafDark, int leafBright) {
  const double dx = SwayOf(frame);
  // The trunk leans by only half the sway of the leaves. Trunk and branches are painted before the
  // foliage, which hides their upper ends.
  DrawTrunk(canvas, 16.5, 48, 24, dx * 0.5, 5, 3, Ramp::Orange, 2, 12);
  canvas.Line({16, 33}, {10 + dx, 25}, 1.6, Shade(Ramp::Orange, 6));
  canvas.Line({17, 31}, {23 + dx, 24}, 1.6, Shade(Ramp::Orange, 8));
  const PointF light = {15 + dx, 13};
  // One sphere paint is shared by all the blobs, so the crown is lit as a single ball of radius
  // 17. A paint per blob would give six separate balls.
  const auto foliage = Sphere(leaves, light, 17, leafDark, leafBright, 4);
  struct Blob {
    double X, Y, R;
  };
  constexpr std::array<Blob, 6> kBlobs = {
      {{9, 22, 7}, {24, 22, 7}, {16.5, 17, 10}, {11, 11, 7}, {22, 11, 7}, {16.5, 6, 5.5}}};
  for (const Blob& blob : kBlobs) {
    canvas.FillEllipse({blob.X + dx, blob.Y}, blob.R, blob.R * 0.92, foliage);
  }
  // Shade under the leaves' clusters.
  for (const Blob& blob : kBlobs) {
    // This is a second loop so that no later blob can cover a shadow already painted. The first
    // blob, centred on row 22 with radius 7, gets its shadow at row 26.2, 1.5 pixels to the right
    // of its middle.
    canvas.FillEllipse({blob.X + dx + 1.5, blob.Y + blob.R * 0.6}, blob.R * 0.45, 1.0,
                       [&](int x, int y) -> std::uint8_t {
                         // Returning 0 where nothing is painted yet keeps the shadow from spilling
                         // into the empty space beside the crown.
                         return canvas.At(x, y) != 0 ? Shade(leaves, leafDark) : 0;
                       });
  }
}

void DrawWindmill(Canvas& canvas, int frame) {
  const std::array<PointF, 4> tower = {{{9, 48}, {24, 48}, {21, 17}, {12, 17}}};
  canvas.FillPolygon(tower, Cylinder(Ramp::Grey, 9, 24, 14, 31, 4));
  canvas.FillRect(15, 41, 18, 47, Shade(Ramp::Orange, 6));
  canvas.FillRect(16, 27, 17, 30, Shade(Ramp::Blue, 4));
  canvas.FillEllipse({16.5, 16.5}, 5.5, 4.5, Sphere(Ramp::Red, {16.5, 16}, 6, 6, 26, 4));
  const PointF hub = {16.5, 15};
  for (int k = 0; k < 4; ++k) {
    // Four frames of 22.5 degrees make 90, the angle between two sails, so after frame 3 the next
    // step brings the sails back to the positions of frame 0. The extra 15 degrees keep them from
    // ever standing exactly upright or level.
    const double angle = (frame * 22.5 + k * 90 + 15) * std::numbers::pi / 180;
    const double ux = std::cos(angle);
    const double uy = std::sin(angle);
    // A unit vector at right angles to the spar. The cloth is offset along it to one side only, so
    // the spar runs along an edge of the sail, not down its middle.
    const double px = -uy;
    const double py = ux;
    const std::array<PointF, 4> sail = {{
        {hub.X + ux * 4, hub.Y + uy * 4},
        {hub.X + ux * 14.5, hub.Y + uy * 14.5},
        {hub.X + ux * 14.5 + px * 4, hub.Y + uy * 14.5 + py * 4},
        {hub.X + ux * 4 + px * 4, hub.Y + uy * 4 + py * 4},
    }};
    canvas.FillPolygon(sail, Shade(Ramp::Grey, k % 2 == 0 ? 28 : 22));
    canvas.Line(hub, {hub.X + ux * 15, hub.Y + uy * 15}, 1.3, Shade(Ramp::Orange, 8));
  }
  // Painted last to cover the point where the four spars meet.
  canvas.FillEllipse(hub, 1.6, 1.6, Shade(Ramp::Grey, 6));
}

// Everything hangs from x and top except the feet, which always end on row 47; a smaller top
// therefore makes a taller person with longer legs. The casts to int drop the fraction, so x =
// 15.5 puts the legs in columns 13..14 and 16..17. The body is painted after the legs and overlaps
// their upper ends.
void DrawPerson(Canvas& canvas, double x, double top, Ramp shirt, bool armsUp, bool flag,
                int frame) {
  // Legs, body, head.
  canvas.FillRect(static_cast<int>(x) - 2, static_cast<int>(top) + 16, static_cast<int>(x) - 1, 47,
                  Shade(Ramp::Blue, 12));
  canvas.FillRect(static_cast<int>(x) + 1, static_cast<int>(top) + 16, static_cast<int>(x) + 2, 47,
                  Shade(Ramp::Blue, 10));
  canvas.FillPolygon(ChamferedBox(static_cast<int>(x) - 3, static_cast<int>(top) + 5,
                                  static_cast<int>(x) + 3, static_cast<int>(top) + 17, 1.5),
                     Cylinder(shirt, x - 3, x + 4, 8, 30, 4));
  canvas.FillEllipse({x + 0.5, top + 2.5}, 2.8, 3.0, Sphere(Ramp::Orange, {x, top + 2}, 3, 18, 31));
  canvas.FillRect(static_cast<int>(x) - 2, static_cast<int>(top), static_cast<int>(x) + 2,
                  static_cast<int>(top), Shade(Ramp::Orange, 4));
  const std::uint8_t arm = Shade(shirt, 14);
  const double shoulder = top + 7;
  if (armsUp) {
    canvas.Line({x - 3, shoulder}, {x - 6, shoulder - 7}, 1.6, arm);
    canvas.Line({x + 4, shoulder}, {x + 7, shoulder - 7}, 1.6, arm);
  } else {
    // With the arms not up, the left one hangs down while the right one is still half raised, 4
    // rows above the shoulder, so that it can hold a flag.
    canvas.Line({x - 3, shoulder}, {x - 5, shoulder + 7}, 1.6, arm);
    canvas.Line({x + 4, shoulder}, {x + 7, shoulder - 4}, 1.6, arm);
  }
  if (flag) {
    const double hx = x + 7;
    // Repeats the end point of the right arm in both poses. If the arm lines change, this must
    // change with them, or the flag leaves the hand.
    const double hy = armsUp ? shoulder - 7 : shoulder - 4;
    canvas.Line({hx, hy + 2}, {hx, hy - 8}, 1.0, Shade(Ramp::Grey, 20));
    const double wave = (frame & 1) == 0 ? 1.0 : -1.0;
    const std::array<PointF, 4> cloth = {
        {{hx + 0.5, hy - 8}, {hx + 7, hy - 7 + wave}, {hx + 7, hy - 2 + wave}, {hx + 0.5, hy - 3}}};
    // Halving both coordinates makes squares of 2 by 2 pixels. Pixel (4, 6) gives 2 + 3 = 5, which
    // is odd and so dark; the squares stay fixed on the canvas while the cloth's outer edge moves
    // by the wave.
    canvas.FillPolygon(cloth, [&](int px, int py) {
      return Shade(Ramp::Grey, ((px / 2 + py / 2) & 1) == 0 ? 31 : 4);
    });
  }
}

// Each person tests the frame differently, so they do not move as one: yellow raises the arms on
// frames 1 and 3, cyan on 0 and 1, red on 0 and 2. Red is painted last and stands in front with
// the flag.
void DrawSpectators(Canvas& canvas, int frame) {
  DrawPerson(canvas, 7, 22, Ramp::Yellow, (frame & 1) == 1, false, frame);
  DrawPerson(canvas, 25, 21, Ramp::Cyan, (frame & 2) == 0, false, frame);
  DrawPerson(canvas, 15.5, 18, Ramp::Red, (frame & 1) == 0, true, frame);
}

void DrawCactus(Canvas& canvas, int frame) {
  // The span is one column wider than the stem on each side. Its outer columns thus lie at -0.7
  // and 0.7 across the curve, short of the extremes at -1 and 1.
  const auto skin = Cylinder(Ramp::Green, 12, 21, 2, 24, 4);
  canvas.FillEllipse({16.5, 9}, 4, 4, Sphere(Ramp::Green, {15.5, 8}, 4.5, 4, 26, 4));
  canvas.FillRect(13, 9, 20, 48, skin);
  // Left arm.
  canvas.FillRect(7, 27, 13, 31, Barrel(Ramp::Green, 27, 31, 4, 20, 4));
  canvas.FillEllipse({8.5, 18}, 2.5, 2.5, Sphere(Ramp::Green, {8, 17}, 3, 4, 24, 4));
  // The upright part of the arm goes over the level part, which hides the joint at the elbow.
  canvas.FillRect(6, 18, 10, 30, Cylinder(Ramp::Green, 6, 11, 2, 22, 4));
  // Right arm.
  canvas.FillRect(20, 21, 25, 25, Barrel(Ramp::Green, 21, 25, 4, 20, 4));
  canvas.FillEllipse({24.5, 13}, 2.5, 2.5, Sphere(Ramp::Green, {24, 12}, 3, 4, 24, 4));
  canvas.FillRect(23, 13, 27, 24, Cylinder(Ramp::Green, 23, 28, 2, 22, 4));
  for (const int x : {15, 18}) {
    canvas.FillRect(x, 11, x, 47, Shade(Ramp::Green, 6));
  }
  canvas.FillEllipse({16.5, 5.5}, 1.5, 1.5, Shade(Ramp::Magenta, 28));
  // A tumbleweed rolling past.
  constexpr std::array<double, 4> kRoll = {5, 12, 20, 27};
  // The weed crosses from left to right over the four frames. It is painted after the cactus, so
  // it passes in front of the stem.
  const double cx = kRoll[static_cast<std::size_t>(frame & 3)];
  canvas.FillEllipse({cx, 44}, 4, 3.6, Shade(Ramp::Orange, 14));
  for (int k = 0; k < 3; ++k) {
    // Three full diameters, 60 degrees apart, look like six spokes; each frame turns them by 40
    // degrees. Their radii of 3.5 and 3.2 keep them just inside the ball.
    const double a = (frame * 40 + k * 60) * std::numbers::pi / 180;
    canvas.Line({cx - 3.5 * std::cos(a), 44 - 3.2 * std::sin(a)},
                {cx + 3.5 * std::cos(a), 44 + 3.2 * std::sin(a)}, 1.0, Shade(Ramp::Orange, 4));
  }
}

void DrawPalm(Canvas& canvas, int frame) {
  const double dx = SwayOf(frame);
  const PointF crown = {13 + dx * 1.5, 12};
  // Ringed trunk, bending towards the road.
  for (int k = 0; k < 9; ++k) {
    const double t0 = k / 9.0;
    const double t1 = (k + 1) / 9.0;
    const auto at = [&](double t) {
      // At t = 0 this is the foot at (20, 48) and at t = 1 it is the crown, because the sine is
      // about 0 at both ends. In between it bows to the left, by 2.4 pixels halfway up. The foot
      // stays put while the crown sways.
      return PointF{20 + (crown.X - 20) * t - 4 * std::sin(t * std::numbers::pi) * 0.6,
                    48 + (crown.Y - 48) * t};
    };
    const PointF a = at(t0);
    const PointF b = at(t1);
    // Neighbouring segments share an end point, so the trunk has no gaps. It thins from 4.2 at the
    // foot to about 3 at the top, and the alternating shades make the rings.
    canvas.Line(a, b, 4.2 - 1.4 * t0, Shade(Ramp::Orange, k % 2 == 0 ? 12 : 7));
  }
  // Coconuts.
  canvas.FillEllipse({crown.X - 1.5, crown.Y + 2}, 1.8, 1.8, Shade(Ramp::Orange, 3));
  canvas.FillEllipse({crown.X + 1.8, crown.Y + 2.5}, 1.8, 1.8, Shade(Ramp::Orange, 5));
  // Fronds, drooping from the crown.
  struct Frond {
    double Angle, Length, Droop;
  };
  constexpr std::array<Frond, 6> kFronds = {
      {{200, 13, 5}, {160, 13, 6}, {235, 10, 3}, {-20, 14, 6}, {20, 13, 7}, {-60, 10, 3}}};
  for (const Frond& frond : kFronds) {
    // Angles run clockwise from the right, as y grows downwards: 200 points left and a little up.
    // The sway swings all the fronds together by up to 6 degrees.
    const double a = (frond.Angle + dx * 6) * std::numbers::pi / 180;
    PointF previous = crown;
    for (int s = 1; s <= 5; ++s) {
      const double t = s / 5.0;
      // The droop grows with the square of t, so a frond leaves the crown almost straight and
      // bends most near its tip. The 200 degree frond climbs 4.4 rows on its own but droops 5, and
      // ends just below the crown.
      const PointF next = {crown.X + std::cos(a) * frond.Length * t,
                           crown.Y + std::sin(a) * frond.Length * t + frond.Droop * t * t};
      canvas.Line(previous, next, 3.2 - t * 2.2,
                  Shade(Ramp::Green, std::sin(a) < 0 ? 24 - s * 2 : 14 - s));
      previous = next;
    }
  }
}

// A vulture seen from below, gliding on its broad wings; they rise and fall as it circles.
void DrawVulture(Canvas& canvas, PointF body, bool wingsUp) {
  // Negative is upwards, so -2.5 raises the wing tips above the body and 1.0 lets them hang below
  // it.
  const double tip = wingsUp ? -2.5 : 1.0;
  const std::uint8_t feathers = Shade(Ramp::Grey, 2);
  canvas.Line({body.X - 7, body.Y + tip}, {body.X - 2, body.Y - 0.5}, 1.8, feathers);
  canvas.Line({body.X + 2, body.Y - 0.5}, {body.X + 7, body.Y + tip}, 1.8, feathers);
  canvas.FillRect(static_cast<int>(body.X) - 2, static_cast<int>(body.Y) - 1,
                  static_cast<int>(body.X) + 1, static_cast<int>(body.Y), feathers);
  canvas.FillRect(static_cast<int>(body.X) - 1, static_cast<int>(body.Y) - 2,
                  static_cast<int>(body.X), static_cast<int>(body.Y) - 2, Shade(Ramp::Red, 20));
}

void DrawButte(Canvas& canvas, int frame) {
  const std::array<PointF, 9> rock = {
      {{1, 48}, {3, 33}, {7, 29}, {8, 15}, {14, 12}, {24, 13}, {26, 25}, {31, 31}, {32, 48}}};
  // Three flat faces, cut at columns 9 and 20, get darker from left to right to match the light of
  // the other objects. Every seventh row, such as 17, 24 and 31, is 6 levels darker and reads as a
  // layer in the rock.
  canvas.FillPolygon(rock, [](int x, int y) {
    const int level = x < 9 ? 26 : (x < 20 ? 18 : 10);
    return Shade(Ramp::Orange, (y % 7 == 3) ? level - 6 : level);
  });
  canvas.FillRect(9, 13, 23, 13, Shade(Ramp::Yellow, 22));
  canvas.FillRect(4, 44, 28, 47, Shade(Ramp::Orange, 8));
  // The vulture circles over the top of the butte, beating its wings on the far side.
  constexpr std::array<PointF, 4> kCircle = {{{16.5, 5.5}, {24.5, 7.5}, {16.5, 9.5}, {8.5, 7.5}}};
  // The four places lie on a flat ellipse around (16.5, 7.5), 8 wide and 2 high on either side of
  // the centre, which makes the circle look tilted.
  DrawVulture(canvas, kCircle[static_cast<std::size_t>(frame & 3)], (frame & 1) == 0);
}

void DrawSkiGate(Canvas& canvas, int frame) {
  for (const int x : {7, 24}) {
    // Stripes of four rows: rows 8..11 give 2, even and red, rows 12..15 give 3 and are grey.
    canvas.FillRect(x, 8, x + 1, 47, [](int, int y) {
      return (y / 4) % 2 == 0 ? Shade(Ramp::Red, 28) : Shade(Ramp::Grey, 30);
    });
  }
  // A quarter of a wave per frame, so four frames complete the wave and the animation loops
  // smoothly.
  const double phase = frame * std::numbers::pi / 2;
  std::vector<PointF> banner;
  banner.push_back({9, 9});
  for (int x = 9; x <= 24; x += 3) {
    banner.push_back({static_cast<double>(x), 9 + std::sin(phase + x * 0.5) * 1.2});
  }
  // The bottom edge runs back from right to left, so the points go once round the banner; in the
  // other direction the outline would cross itself.
  for (int x = 24; x >= 9; x -= 3) {
    banner.push_back({static_cast<double>(x), 22 + std::sin(phase + x * 0.5) * 1.5});
  }
  canvas.FillPolygon(banner, [&](int x, int y) {
    // The shade follows the same wave as the edges, so light and dark move along with the folds.
    // The level stays within 8..24, and the 4 or 6 added below keep it under 31.
    const int level = 16 + static_cast<int>(std::lround(std::sin(phase + x * 0.5) * 8));
    return y >= 14 && y <= 16 ? Shade(Ramp::Grey, level + 6) : Shade(Ramp::Blue, level + 4);
  });
  // Snow is painted only where the canvas is empty. Over the posts the paint returns 0, which has
  // to leave the pixel as it is for the mound to lie behind them.
  canvas.FillEllipse({16.5, 44}, 12, 3.5, [&](int x, int y) -> std::uint8_t {
    return canvas.At(x, y) == 0 ? Shade(Ramp::Grey, 28) : 0;
  });
}

void DrawSnowyRock(Canvas& canvas, int frame) {
  const std::array<PointF, 8> rock = {
      {{2, 48}, {4, 34}, {10, 24}, {16, 21}, {24, 25}, {29, 33}, {31, 41}, {31, 48}}};
  // Three faces lit from the upper left, broken by ledges and a crack so that the rock keeps
  // its shape however near it stands.
  canvas.FillPolygon(rock, [](int x, int y) {
    const int face = (x + y / 2) < 18 ? 18 : (x < 22 ? 11 : 6);
    const bool ledge = (y + x / 4) % 7 == 0;
    const bool crack = std::abs(x - 15 - (y - 30) / 3) < 1 && y > 30;
    return Shade(Ramp::Grey, ledge || crack ? face - 5 : face);
  });
  const std::array<PointF, 7> snow = {
      {{8, 27}, {10, 24}, {16, 21}, {24, 25}, {26, 28}, {20, 27}, {14, 29}}};
  canvas.FillPolygon(snow, Cylinder(Ramp::Grey, 8, 26, 22, 31, 4));
  canvas.FillRect(1, 46, 31, 48, Shade(Ramp::Grey, 29));
  // Snow blown off the top by the wind: a streamer of spindrift flies off to the right,
  // flapping as the gusts come, and flakes race along beside it.
  constexpr std::array<double, 4> kGust = {0, -1.5, -2.5, -1};
  const double gust = kGust[static_cast<std::size_t>(frame & 3)];
  const std::array<PointF, 7> streamer = {{{13, 23},
                                           {17, 19.5},
                                           {23, 18 + gust * 0.5},
                                           {32, 16 + gust},
                                           {32, 18.5 + gust},
                                           {25, 21 + gust * 0.5},
                                           {20, 23}}};
  canvas.FillPolygon(streamer, Barrel(Ramp::Grey, 16, 23, 24, 31, 4));
  for (int k = 0; k < 3; ++k) {
    const int x = 14 + ((frame & 3) * 5 + k * 7) % 19;
    const int y = 13 + (k * 5) % 7 - x / 8;
    canvas.FillRect(x, y, x + 2, y, Shade(Ramp::Grey, 31));
  }
}

void DrawLighthouse(Canvas& canvas, int frame) {
  const std::array<PointF, 4> tower = {{{10, 46}, {23, 46}, {20.5, 14}, {12.5, 14}}};
  canvas.FillPolygon(tower, [](int x, int y) {
    const bool red = (y / 6) % 2 == 0;
    // Repeats the sum that Cylinder does, for a tower 13 wide from column 10, because here the
    // ramp changes with the row and a Cylinder paint holds only one ramp.
    const int level = BandedLevel(LightAcross((x + 0.5 - 10) / 13.0 * 2 - 1), 8, 30, 4);
    return red ? Shade(Ramp::Red, level) : Shade(Ramp::Grey, level);
  });
  canvas.FillRect(11, 11, 21, 13, Shade(Ramp::Grey, 6));
  // The lamp is bright on frames 0 and 2, when a beam points left and then right, and dim on the
  // frames between. Together the four frames read as a turning light.
  const bool lit = frame == 0 || frame == 2;
  canvas.FillRect(13, 5, 19, 10, Shade(Ramp::Yellow, lit ? 31 : 16));
  canvas.FillRect(16, 5, 16, 10, Shade(Ramp::Grey, 6));
  canvas.FillPolygon(std::array<PointF, 3>{{{12, 5}, {21, 5}, {16.5, 1}}}, Shade(Ramp::Red, 18));
  if (frame == 0) {
    canvas.FillPolygon(std::array<PointF, 3>{{{13, 7.5}, {1, 3}, {1, 11}}},
                       Shade(Ramp::Yellow, 28));
  } else if (frame == 2) {
    canvas.FillPolygon(std::array<PointF, 3>{{{20, 7.5}, {32, 3}, {32, 11}}},
                       Shade(Ramp::Yellow, 28));
  }
  // Painted after the tower so that the rocks hide its straight foot at row 46.
  const std::array<PointF, 6> rocks = {{{3, 48}, {5, 43}, {12, 41}, {22, 42}, {29, 44}, {31, 48}}};
  canvas.FillPolygon(rocks, Cylinder(Ramp::Grey, 3, 31, 4, 16, 4));
}

void DrawParasol(Canvas& canvas, int frame) {
  canvas.FillRect(16, 12, 17, 47, Shade(Ramp::Grey, 24));
  const double lift = (frame & 1) == 0 ? 0 : 0.8;
  std::vector<PointF> dome;
  for (int k = 0; k <= 12; ++k) {
    // Runs from pi to 2 pi, where the sine is negative and so points up: the arc starts at (1.5,
    // 19), tops out at (16.5, 9) and ends at (31.5, 19), less the lift. The two points added after
    // the loop close it with a level rim at row 21.
    const double a = std::numbers::pi + k * std::numbers::pi / 12;
    dome.push_back({16.5 + 15 * std::cos(a), 19 + 10 * std::sin(a) - lift});
  }
  dome.push_back({31.5, 21});
  dome.push_back({1.5, 21});
  canvas.FillPolygon(dome, [](int x, int y) {
    const double a = std::atan2(y + 0.5 - 19, x + 0.5 - 16.5);
    // Cuts the dome into wedges of 30 degrees around (16.5, 19). Angles above the centre are
    // negative, so floor is needed: truncation would merge the wedges on either side of 0. The
    // test of the lowest bit below works for negative sectors too.
    const int sector = static_cast<int>(std::floor(a / (std::numbers::pi / 6)));
    const int level = x < 14 ? 30 : (x < 23 ? 24 : 18);
    return (sector & 1) == 0 ? Shade(Ramp::Red, level) : Shade(Ramp::Grey, level);
  });
  canvas.FillEllipse({16.5, 9 - lift}, 1.5, 1.5, Shade(Ramp::Grey, 28));
  // A striped deck chair beneath.
  canvas.FillPolygon(
      std::array<PointF, 4>{{{20, 47}, {24, 36}, {28, 37}, {25, 47}}},
      [](int, int y) { return (y & 2) == 0 ? Shade(Ramp::Blue, 26) : Shade(Ramp::Grey, 30); });
  canvas.Line({19, 47}, {29, 42}, 1.0, Shade(Ramp::Orange, 10));
}

void DrawStreetLamp(Canvas& canvas, int frame) {
  canvas.FillRect(15, 8, 17, 47, Cylinder(Ramp::Grey, 15, 18, 6, 22, 4));
  canvas.FillPolygon(ChamferedBox(13, 42, 19, 48, 1.5), Cylinder(Ramp::Grey, 13, 20, 4, 20, 4));
  canvas.FillRect(6, 6, 26, 7, Shade(Ramp::Grey, 18));
  constexpr std::array<int, 4> kGlow = {31, 27, 31, 22};
  const int glow = kGlow[static_cast<std::size_t>(frame & 3)];
  // Both lamp heads are built from one left column, so they stay alike; they span columns 3..10
  // and 22..29.
  for (const int x : {3, 22}) {
    canvas.FillPolygon(ChamferedBox(x, 5, x + 7, 9, 1.5), Shade(Ramp::Grey, 10));
    canvas.FillRect(x + 1, 10, x + 6, 11, Shade(Ramp::Yellow, glow));
    // The lower row is 8 levels dimmer, which makes the light fade downwards. The smallest glow,
    // 22, still leaves 14.
    canvas.FillRect(x + 2, 12, x + 5, 12, Shade(Ramp::Yellow, glow - 8));
  }
  canvas.FillRect(13, 20, 19, 29, Shade(Ramp::Blue, 18));
  canvas.FillRect(14, 21, 18, 28, Shade(Ramp::Grey, 30));
  canvas.FillRect(15, 23, 17, 26, Shade(Ramp::Blue, 14));
}

void DrawBillboard(Canvas& canvas, int frame) {
  for (const int x : {7, 24}) {
    canvas.FillRect(x, 30, x + 1, 47, Cylinder(Ramp::Grey, x, x + 2, 6, 20, 4));
  }
  // The grey board goes first, and the panel on top leaves its edge showing as a frame; the band
  // above the panel holds the bulbs.
  canvas.FillRect(1, 5, 31, 31, Shade(Ramp::Grey, 14));
  canvas.FillRect(2, 8, 30, 30, Gradient(Ramp::Magenta, 8, 30, 30, 14));
  canvas.FillEllipse({10, 19}, 6, 6, Sphere(Ramp::Yellow, {9, 18}, 6.5, 14, 31, 4));
  canvas.FillRect(18, 13, 28, 15, Shade(Ramp::Grey, 31));
  canvas.FillRect(18, 18, 28, 20, Shade(Ramp::Grey, 31));
  canvas.FillRect(18, 23, 25, 25, Shade(Ramp::Grey, 31));
  for (int x = 2; x <= 30; x += 2) {
    // One bulb in four is lit. On frame 0 these are columns 8, 16 and 24, on frame 1 columns 6,
    // 14, 22 and 30, so the lights run to the left and repeat after four frames.
    const bool on = ((x / 2 + frame) & 3) == 0;
    canvas.FillRect(x, 6, x, 6, Shade(Ramp::Yellow, on ? 31 : 10));
  }
}

void DrawTrafficLight(Canvas& canvas, int frame) {
  canvas.FillRect(15, 22, 17, 47, Cylinder(Ramp::Grey, 15, 18, 6, 22, 4));
  canvas.FillPolygon(ChamferedBox(10, 1, 22, 25, 2.5), Cylinder(Ramp::Grey, 10, 23, 2, 10, 4));
  struct Lamp {
    Ramp Colour;
    double Y;
  };
  constexpr std::array<Lamp, 3> kLamps = {{{Ramp::Red, 6}, {Ramp::Orange, 13}, {Ramp::Green, 20}}};
  // One row per frame, with columns in the order of kLamps: red, red with orange, green, orange.
  constexpr std::array<std::array<bool, 3>, 4> kStates = {
      {{true, false, false}, {true, true, false}, {false, false, true}, {false, true, false}}};
  for (std::size_t i = 0; i < kLamps.size(); ++i) {
    const bool on = kStates[static_cast<std::size_t>(frame & 3)][i];
    // A lamp that is off keeps a dark shade of its own colour, so all three stay visible on the
    // grey case.
    canvas.FillEllipse({16.5, kLamps[i].Y + 0.5}, 3.2, 3.2,
                       on ? Sphere(kLamps[i].Colour, {16, kLamps[i].Y}, 3.5, 22, 31, 3)
                          : Flat(Shade(kLamps[i].Colour, 4)));
  }
}

void DrawBirch(Canvas& canvas, int frame) {
  const double dx = SwayOf(frame);
  DrawTrunk(canvas, 16.5, 48, 10, dx, 4, 2.5, Ramp::Grey, 20, 31);
  for (int y = 14; y < 46; y += 5) {
    // The remainder staggers the bark marks: rows 14, 19 and 24 start at columns 17, 16 and 15,
    // and then the pattern repeats. The leaves painted next cover the highest marks.
    canvas.FillRect(15 + (y % 3), y, 16 + (y % 3), y, Shade(Ramp::Blue, 2));
  }
  // As with the leafy tree, one sphere shades all the blobs, so the crown is lit as a whole.
  const auto leaves = Sphere(Ramp::Yellow, {14 + dx, 10}, 16, 6, 31, 4);
  constexpr std::array<std::array<double, 3>, 5> kBlobs = {
      {{10, 18, 6}, {23, 16, 6}, {16.5, 11, 8}, {11, 6, 5}, {22, 7, 5}}};
  for (const auto& blob : kBlobs) {
    canvas.FillEllipse({blob[0] + dx, blob[1]}, blob[2], blob[2], leaves);
  }
  canvas.Line({16.5 + dx, 22}, {11 + dx, 16}, 1.0, Shade(Ramp::Grey, 26));
}

// Felled trunks stacked by the road, their cut ends towards it, and the woodmen's campfire
// beside them: its flames flicker and its smoke rises in puffs above the pile.
void DrawLogPile(Canvas& canvas, int frame) {
  struct Log {
    double X, Y;
  };
  // Three logs, then two, then one, each upper log lying over the gap between two below.
  constexpr std::array<Log, 6> kLogs = {
      {{5.5, 43.5}, {14, 43.5}, {22.5, 43.5}, {9.5, 36}, {18, 36}, {14, 28.5}}};
  for (const Log& log : kLogs) {
    canvas.FillEllipse({log.X, log.Y}, 4.6, 4.6, Shade(Ramp::Orange, 4));
    canvas.FillEllipse({log.X - 0.3, log.Y - 0.3}, 3.5, 3.5,
                       Sphere(Ramp::Yellow, {log.X, log.Y}, 4.2, 14, 26, 4));
    canvas.FillEllipse({log.X, log.Y}, 2.0, 2.0, [&](int x, int y) -> std::uint8_t {
      // The distance is taken from the pixel's centre. Beyond 1.3 it gives a darker ring, within
      // it the pale heart of the log.
      const double r = std::hypot(x + 0.5 - log.X, y + 0.5 - log.Y);
      return r > 1.3 ? Shade(Ramp::Orange, 16) : Shade(Ramp::Yellow, 20);
    });
  }
  canvas.FillRect(1, 47, 31, 48, Shade(Ramp::Green, 6));
  // Smoke: four puffs climbing from the fire and spreading as they rise, a quarter of the way
  // between two puffs each frame.
  for (int k = 0; k < 4; ++k) {
    // Runs from 0 at the fire to just under 1 at the top. After four frames a puff would be where
    // the next one started, so height and size carry on smoothly when the animation loops: puff 0
    // is at 0.1875 on frame 3, and puff 1 at 0.25 on frame 0.
    const double rise = (k + (frame & 3) / 4.0) / 4.0;
    const double y = 36 - rise * 32;
    const double x = 28.5 - rise * 6 + ((k & 1) == 0 ? 0.8 : -0.8);
    const double radius = 1.6 + rise * 2.2;
    canvas.FillEllipse({x, y}, radius, radius * 0.85, Shade(Ramp::Grey, 24 - k * 2));
  }
  // The fire in its ring of stones.
  constexpr std::array<double, 4> kFlame = {9, 7, 10, 6.5};
  const double flame = kFlame[static_cast<std::size_t>(frame & 3)];
  const double lean = (frame & 1) == 0 ? 0.8 : -0.8;
  canvas.FillPolygon(
      std::array<PointF, 4>{{{25.5, 46}, {28 + lean, 46 - flame}, {31.5, 46}, {28.5, 44}}},
      Shade(Ramp::Orange, 31));
  // The yellow core has 55 percent of the flame's height and the same lean, so it stays inside the
  // orange flame as both flicker. It must be painted after it.
  canvas.FillPolygon(std::array<PointF, 3>{{{27, 46}, {28.5 + lean, 46 - flame * 0.55}, {30, 46}}},
                     Shade(Ramp::Yellow, 31));
  // The stones come last and cover the flat base of the flames.
  canvas.FillRect(25, 46, 32, 47, Shade(Ramp::Grey, 12));
}

}  // namespace

// The values follow the field order of ThemeScenery, and DrawSpriteSheet gives each field its own
// row of the sheet. Palm serves two themes, so a change to its drawing shows in both Desert and
// Coast.
ThemeScenery SceneryOf(Theme theme) {
  switch (theme) {
    case Theme::Countryside:
      return {SceneryObject::LeafyTree, SceneryObject::Windmill, SceneryObject::Spectators};
    case Theme::Desert:
      return {SceneryObject::Cactus, SceneryObject::Palm, SceneryObject::Butte};
    case Theme::Alpine:
      return {SceneryObject::SnowyPine, SceneryObject::SkiGate, SceneryObject::SnowyRock};
    case Theme::Coast:
      return {SceneryObject::Palm, SceneryObject::Lighthouse, SceneryObject::Parasol};
    case Theme::City:
      return {SceneryObject::StreetLamp, SceneryObject::Billboard, SceneryObject::TrafficLight};
    case Theme::Forest:
      return {SceneryObject::Pine, SceneryObject::Birch, SceneryObject::LogPile};
  }
  // Reached only by a value outside the listed themes, which then gets the Countryside set.
  // Leaving out a default case lets compilers warn when a new theme is not handled.
  return {SceneryObject::LeafyTree, SceneryObject::Windmill, SceneryObject::Spectators};
}

// A new object needs a case here as well as a drawer. An object without a case paints nothing, and
// FinishObject then runs on the canvas as it was.
void DrawSceneryObject(Canvas& canvas, SceneryObject object, int frame) {
  switch (object) {
    case SceneryObject::LeafyTree:
      DrawLeafyTree(canvas, frame, Ramp::Green, 2, 26);
      break;
    case SceneryObject::Windmill:
      DrawWindmill(canvas, frame);
      break;
    case SceneryObject::Spectators:
      DrawSpectators(canvas, frame);
      break;
    case SceneryObject::Cactus:
      DrawCactus(canvas, frame);
      break;
    case SceneryObject::Palm:
      DrawPalm(canvas, frame);
      break;
    case SceneryObject::Butte:
      DrawButte(canvas, frame);
      break;
    case SceneryObject::SnowyPine:
      // Both pines come from the same drawer: this one has snow and full width, while the plain
      // one is narrowed to 0.85, which takes its lowest tier from 15 to 12.75 on each side.
      DrawConifer(canvas, frame, true, 1.0);
      break;
    case SceneryObject::SkiGate:
      DrawSkiGate(canvas, frame);
      break;
    case SceneryObject::SnowyRock:
      DrawSnowyRock(canvas, frame);
      break;
    case SceneryObject::Lighthouse:
      DrawLighthouse(canvas, frame);
      break;
    case SceneryObject::Parasol:
      DrawParasol(canvas, frame);
      break;
    case SceneryObject::StreetLamp:
      DrawStreetLamp(canvas, frame);
      break;
    case SceneryObject::Billboard:
      DrawBillboard(canvas, frame);
      break;
    case SceneryObject::TrafficLight:
      DrawTrafficLight(canvas, frame);
      break;
    case SceneryObject::Pine:
      DrawConifer(canvas, frame, false, 0.85);
      break;
    case SceneryObject::Birch:
      DrawBirch(canvas, frame);
      break;
    case SceneryObject::LogPile:
      DrawLogPile(canvas, frame);
      break;
  }
  // Done once here for every object, so the drawers must not do it themselves or the outline would
  // be added twice.
  FinishObject(canvas);
}

void DrawBendSign(Canvas& canvas, bool pointsRight) {
  for (const int x : {7, 24}) {
    canvas.FillRect(x, 29, x + 1, 47, Cylinder(Ramp::Grey, x, x + 2, 12, 26, 4));
  }
  canvas.FillRect(1, 12, 31, 29, Shade(Ramp::Grey, 31));
  canvas.FillRect(2, 13, 30, 28, Barrel(Ramp::Red, 13, 28, 18, 30, 4));
  // The chevrons are 8 apart but 9 wide, so the tip of one reaches into the notch of the next.
  for (const double x0 : {4.0, 12.0, 20.0}) {
    std::array<PointF, 6> chevron = {
        {{x0, 15}, {x0 + 4, 15}, {x0 + 9, 20.5}, {x0 + 4, 26}, {x0, 26}, {x0 + 5, 20.5}}};
    if (!pointsRight) {
      for (PointF& p : chevron) {
        // Mirrors about x = 16.5, the middle of the board: the left edge at 4 goes to 29 and the
        // tip at 13 goes to 20, so the chevron points left within the same space.
        p.X = 33 - p.X;
      }
    }
    canvas.FillPolygon(chevron, Shade(Ramp::Grey, 31));
  }
  FinishObject(canvas);
}

void DrawGradientSign(Canvas& canvas, bool rise) {
  canvas.FillRect(15, 30, 17, 47, Cylinder(Ramp::Grey, 15, 18, 12, 26, 4));
  canvas.FillPolygon(std::array<PointF, 3>{{{16.5, 2}, {32, 31}, {1, 31}}}, Shade(Ramp::Red, 28));
  // The smaller triangle leaves the red one showing as a border, so it must come second.
  canvas.FillPolygon(std::array<PointF, 3>{{{16.5, 8.5}, {27.5, 28}, {5.5, 28}}},
                     Shade(Ramp::Grey, 31));
  // The darkest blues serve as black, since even the darkest grey is still a mid grey.
  const std::uint8_t ink = Shade(Ramp::Blue, 2);
  if (rise) {
    // The wedge is high on the right, a climb when read from left to right; the other branch puts
    // the high side on the left.
    canvas.FillPolygon(std::array<PointF, 3>{{{8, 27}, {25, 27}, {25, 18}}}, ink);
  } else {
    canvas.FillPolygon(std::array<PointF, 3>{{{8, 18}, {25, 27}, {8, 27}}}, ink);
  }
  FinishObject(canvas);
}

}  // namespace tools::data::race_art
