// Crossing Conundrum's map: a chain of platform pieces over water, laid anew for each game, with upper platforms
// that only a ladder reaches, gaps that only a bridge crosses, patrolling robots and ten gems.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::reravezud::crossing_conundrum {

/// Heights in the world: the main platforms' tops, the upper platforms' tops and the water's surface.
inline constexpr float kGround = 4, kUpper = kGround + 5, kWaterTop = 2.4f;
inline constexpr float kPieceWidth = 12;
/// Main pieces after the starting one, and what the map holds.
inline constexpr int kMainPieces = 7, kRobots = 5, kGems = 10;
/// Upper pieces 0 to 2 are no platform; 3 to 7 stand on a ladder's spot.
inline constexpr int kUpperKinds = 8, kFirstUpperWithLadder = 3;

/// A stretch of x, from `from` to `to`.
struct Span {
  float from = 0, to = 0;
  bool Holds(float x) const { return x >= from && x <= to; }
};

/// A main piece as laid: where it starts, and which of the kinds it is.
struct Piece {
  int kind = 0;
  float x = 0;  ///< its left end; the next starts `kPieceWidth` on
};

/// An upper platform over the place where one main piece meets the next.
struct Upper {
  int kind = 0;
  float x = 0;  ///< its middle, and its ladder's line
  float halfWidth = 0;
};

/// Where a word dropped builds: a ladder from the ground up to an upper platform, or a bridge across a gap. Its
/// line, from `from` to `to`, is the picture that shows which word belongs there.
struct Spot {
  bool ladder = false;
  Vec2 from, to;
};

struct Robot {
  Vec2 at;          ///< its feet when it starts to patrol
  float reach = 1;  ///< how far it walks either way
  bool hasGem = false;
};

struct Map {
  std::vector<Piece> pieces;  ///< the starting piece first
  std::vector<Upper> uppers;  ///< those that are platforms
  int upperDraws = 0;         ///< how many upper pieces were drawn, blanks too
  std::vector<Spot> spots;
  std::vector<Robot> robots;
  std::vector<Vec2> gems;  ///< those lying on platforms; the rest are inside robots
  float width = 0;         ///< from x 0 to the last piece's end

  /// The stretches of main ground, the gaps excluded, in world x.
  std::vector<Span> Ground() const;
};

/// The solid stretches of a main piece kind, in the piece's own x; what lies between two is a gap.
const std::vector<Span>& GroundOf(int kind);
int MainKinds();

/// Lays a map: seven main pieces after the starting one, an upper piece drawn over each meeting, five robots on the
/// robots' points and ten gems, one on each of ten pieces, the rest inside robots.
Map Generate(RandomSource& random);

}  // namespace vorby::reravezud::crossing_conundrum
