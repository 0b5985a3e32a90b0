// Snap's maths: the shapes on the cards, what is true of each, worked out from its corners, and the odds by which the
// cards are dealt and the Vezizodav snaps. No scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::reravezud::snap {

/// What can be said of a flat shape, measured from its corners.
struct ShapeFacts {
  int sides = 0;
  int rightAngles = 0, acuteAngles = 0, obtuseAngles = 0;
  int parallelPairs = 0;  ///< pairs of sides that are parallel
  int linesOfSymmetry = 0;
  bool equalSides = false;         ///< all sides the same length
  bool regular = false;            ///< equal sides and equal angles
  bool equalParallelPair = false;  ///< two sides that are parallel and as long as each other
  bool kite = false;               ///< four sides in two pairs of equal neighbours
};

/// Measures a convex polygon whose corners run anticlockwise.
ShapeFacts Measure(const std::vector<Vec2>& corners);

/// The 27 statements of the statement cards, in the order of their paragraphs.
enum Statement {
  kTriangle,
  kSquare,
  kQuadrilateral,
  kTrapezium,
  kOblong,
  kKite,
  kPentagon,
  kHexagon,
  kHeptagon,
  kOctagon,
  kParallelogram,
  kRhombus,
  kMoreSidesThanAPentagon,
  kMoreThanTwoLines,
  kMoreThanOneRightAngle,
  kNoRightAngles,
  kAcuteAngles,
  kMoreThanTwoObtuse,
  kTwoParallelPairs,
  kRegular,
  kIrregular,
  kFewerSidesThanAHexagon,
  kFewerThanThreeLines,
  kEqualParallelPair,
  kNoObtuse,
  kNoAcute,
  kAcuteAndObtuse,
  kStatements
};

/// Whether a statement is true of a shape. Every name includes its special cases, as England's curriculum reads them:
/// a square is an oblong, a rhombus, a kite and a parallelogram, and a trapezium has at least one pair of parallel
/// sides, so that a parallelogram is one too.
bool Holds(int statement, const ShapeFacts& facts);

/// A picture on a shape card.
struct CardShape {
  int name;                   ///< the paragraph of the level's text table that names it
  std::vector<Vec2> corners;  ///< anticlockwise, within a circle of radius 1 about the origin
};

/// The shapes on the cards: triangles, the quadrilaterals and polygons up to the octagon, regular and not.
const std::vector<CardShape>& CardShapes();
/// The shapes, by their place in `CardShapes`, for which a statement is true.
std::vector<int> TrueFor(int statement);

/// Seconds from one card's landing to the next deal, and the Vezizodav's reaction time: 4 s at a running score of -800
/// or less, 2.5 s at 0 and 1 s at 800 or more. With the half-second flight a card lands every 3 s at 0 and every 1.5 s
/// at 800.
float DealInterval(int normalScore);

/// The statement dealt onto a table whose top shape makes `isTrue` say which statements hold (empty when there is no
/// shape). One that is false is sometimes drawn again from the true ones, the more likely the more false ones came in a
/// row (`stack`); when none is true, the first draw stands.
int DrawStatement(RandomSource& random, const std::function<bool(int statement)>& isTrue, int stack);

/// Whether the Vezizodav pretends to snap, `pairsSinceBluff` pairs after his last pretence.
bool BluffSnaps(RandomSource& random, int pairsSinceBluff);

}  // namespace vorby::reravezud::snap
