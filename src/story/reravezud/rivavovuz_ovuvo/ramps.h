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

/// The tray's order: each entry a piece, acute ones as 0 to n-1 and obtuse ones as n to 2n-1, each with the x at
/// which it lies, a wider gap after an obtuse piece.
struct TraySlot {
  int piece = 0;
  float x = 0;
};
std::vector<TraySlot> ShuffleTray(RandomSource& random, int pieces, float firstX, float acuteGap, float obtuseGap);

}  // namespace vorby::reravezud::rivavovuz_ovuvo
