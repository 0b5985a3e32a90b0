// Rivavovuz Ovuvo's puzzles: two sets of ramp pieces, the acute ones to chain from the smallest angle to the largest
// and the obtuse ones from the largest to the smallest, and the island's height at which a creature launched off the
// end of the acute chain lands on the end of the obtuse one.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::reravezud::rivavovuz_ovuvo {

/// Pieces in each set, and the length of a ramp piece, from its start to its end point.
inline constexpr int kPieces = 4;
inline constexpr float kPieceLength = 2;
/// How thick a piece's plank is, below its running surface; and, at its start, the dashed line of the level ground
/// and the arc that turns from it up to the plank.
inline constexpr float kPlankDepth = 0.52f, kGroundLine = 1.2f, kArcRadius = 0.9f;
/// A creature leaves the last acute piece at this speed and falls with this acceleration, in units and seconds.
inline constexpr float kLaunchSpeed = 15, kFallAcceleration = 30;
/// The lowest island that counts, and how far below the start of the last obtuse piece the flight must pass.
inline constexpr float kLowestIsland = 3.2f, kClearance = 1.75f;
/// Attempts at a puzzle before the last one is kept.
inline constexpr int kMostAttempts = 500;

/// Piece i of the acute set draws its angle from these degrees, both included; piece j of the obtuse set likewise.
Vec2 AcuteRange(int i);
Vec2 ObtuseRange(int j);

/// Where a piece's end point lies from its start, for a ramp at that angle to the x axis.
Vec2 Offset(float degrees);

struct Puzzle {
  std::vector<float> acute, obtuse;  ///< degrees, by the pieces' numbers less one
  float islandY = 0;                 ///< the height of the island's start point
  int attempts = 0;
  /// Whether the last attempt met the rules, rather than being kept at the limit.
  bool accepted = false;
};

/// Draws angles until the island that they need stands high enough and the flight clears the obtuse chain; with
/// `near` the near start point and `islandX` the x of the island's start point.
Puzzle Spawn(RandomSource& random, Vec2 near, float islandX, int pieces = kPieces);

/// Where a creature launched at `from` along the unit direction `d` is after t seconds.
Vec2 Flight(Vec2 from, Vec2 d, float t);

/// How far a piece at that angle stretches along the tray either side of its start, its plank, its angle mark and a
/// little room, in a piece's own units.
struct Stretch {
  float left = 0, right = 0;
};
Stretch TrayStretch(float degrees);

/// The tray's order, drawn at random: each entry a piece, acute ones as 0 to n-1 and obtuse ones as n to 2n-1 (with
/// `stretches` in that order), each with the x of its start, so that the pieces' stretches share the tray from `from`
/// to `to` with equal gaps between them and at either end.
struct TraySlot {
  int piece = 0;
  float x = 0;
};
std::vector<TraySlot> ShuffleTray(RandomSource& random, const std::vector<Stretch>& stretches, float from, float to);

}  // namespace vorby::reravezud::rivavovuz_ovuvo
