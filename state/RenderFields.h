// The fields of the game state that belong to the view renderer: the road walk, the sprite
// list, the tunnel values, the dashboard window and the mirror's working values.
#pragma once

#include <array>
#include <cstdint>

namespace state {

// The state of one projection walk along the track, rebuilt at the start of every view and
// every mirror.
struct RoadWalkValues {
  std::uint16_t RoadDepth = 0;   // depth of the current step in track steps (7..600, mirror 23..)
  std::uint16_t WalkOffset = 0;  // byte offset of the current step's word in the ring
  std::int32_t WalkLateral = 0;  // 16.16 lateral units from the eye to the road's left edge
  std::int32_t WalkTurn = 0;     // 16.16 lateral units per step
  std::int32_t WalkHeight = 0;   // 16.16 height units of the eye above the road
  std::int32_t WalkRise = 0;     // 16.16 height units per step
  std::uint16_t CoveredTop = 0;  // highest screen row covered so far by nearer road
  std::int16_t PrevLeft = 0;     // left road edge column at the far end of the last road band
  std::int16_t PrevRight = 0;    // right road edge column there
};

enum class SpriteKind : std::uint8_t {
  None = 0,
  RoadsideObject = 1,
  TunnelSprite = 2,
  CarSlice = 3
};

inline constexpr int kSpriteListSize = 255;

// One thing standing on the road, recorded by the walk and drawn after it. Picture entries
// (roadside objects and car slices) use the first block, tunnels the second. Rows and heights
// are 16-bit: when the eye is high above the road, near steps project far below the screen and
// their rows must keep their true value so that the road's clip hides them.
struct SpriteEntry {
  std::int16_t DrawX = 0;        // left column on screen
  std::uint16_t DrawWidth = 0;   // width on screen in columns
  std::uint16_t DrawTop = 0;     // top row on screen
  std::uint16_t DrawHeight = 0;  // height on screen in rows
  std::uint8_t ClipRow = 0;      // covered top of the walk when recorded
  std::uint16_t SrcX = 0;        // source rectangle in the sprite sheet
  std::uint8_t SrcY = 0;
  std::uint8_t SrcWidth = 0;
  std::uint8_t SrcHeight = 0;
  SpriteKind Kind = SpriteKind::None;

  std::int16_t MouthX = 0;       // left road edge column at the tunnel's mouth
  std::int16_t MouthTop = 0;     // roof row at the mouth
  std::uint16_t MouthWidth = 0;  // road width in columns at the mouth
  std::int16_t ExitX = 0;        // the same three at the tunnel's exit
  std::int16_t ExitTop = 0;
  std::uint16_t ExitWidth = 0;
  std::uint8_t ExitClip = 0;   // covered top when the exit was reached
  std::uint8_t MouthClip = 0;  // covered top when the mouth was reached
};

// A car seen in the mirror: a body block with two wheel blocks.
struct MirrorSprite {
  std::int16_t MirrorX = 0;        // left column of the body, never negative once stored
  std::uint16_t MirrorWidth = 0;   // body width in columns
  std::uint16_t MirrorTop = 0;     // top row of the body (16-bit for the same reason as DrawTop)
  std::uint16_t MirrorHeight = 0;  // body height in rows
  std::uint16_t MirrorDepth = 0;   // depth of the step where the car was met
  std::uint8_t MirrorClip = 0;     // covered top when the car was met
};

// The mouth of the tunnel being walked through.
struct TunnelMouthValues {
  std::int16_t Left = 0;   // left road edge column
  std::int16_t Width = 0;  // road width in columns
  std::int16_t Top = 0;    // roof row
  std::uint8_t Clip = 0;   // covered top at the mouth's step
};

// Where the dashboard picture is solid on one screen row: columns Left..Right. A row without a
// solid pixel holds Left 320 and Right 319, so the whole row shows the road.
struct DashboardRow {
  std::uint16_t Left = 0;
  std::uint16_t Right = 0;
};

inline constexpr int kDashboardTopRow = 146;
inline constexpr int kDashboardRows = 200 - kDashboardTopRow;

struct RenderFields {
  RoadWalkValues RoadWalk{};

  std::array<SpriteEntry, kSpriteListSize> SpriteList{};
  std::array<MirrorSprite, kSpriteListSize> MirrorSprites{};  // the mirror's form of the list
  std::uint8_t SpriteCount = 0;
  std::uint16_t NextSliceOffset = 0;  // offset at which the walk next looks for car slices

  std::uint8_t PaletteNormal = 1;  // 1 while the DAC holds the normal race palette
  std::uint8_t StepInTunnel = 0;   // 1 while the walk's current step lies in a tunnel stretch
  TunnelMouthValues TunnelMouth{};

  std::array<DashboardRow, kDashboardRows> DashboardWindow{};  // rows 146..199

  std::uint8_t MirrorNear = 0;  // 1 while the car being projected is met at its front
};

}  // namespace state
