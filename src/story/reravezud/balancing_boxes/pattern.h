// Balancing Boxes' maths: the stack of crates on one side of the mast, the places where their mirror images belong,
// and the shapes that the crates carry. No scene: a column is counted from the mast outwards, a row from the deck up.
#pragma once

#include <array>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::reravezud::balancing_boxes {

inline constexpr int kColumns = 4, kRows = 4;
/// Shapes 0 to 8 stand in the patterns; 9 is only ever offered as a wrong choice.
inline constexpr int kPatternShapes = 9, kShapes = 10;
inline constexpr int kEmpty = -10;

/// The cells of one side of the mast, 4 × row + column, each a shape or `kEmpty`.
using Pattern = std::array<int, kColumns * kRows>;

/// A place where a mirror crate belongs.
struct Target {
  int column = 0, row = 0, shape = 0;
  bool filled = false;
};

/// Crates stacked from the deck up with no gaps, each cell that may hold one holding one by a quarter's chance, six or
/// more in all.
Pattern DrawPattern(RandomSource& random);
/// One target for each crate of the pattern, in cell order: the reflection of the cell in the mast.
std::vector<Target> TargetsFor(const Pattern& pattern);
/// The open targets that a falling crate can reach: on the deck, or on a filled one.
std::vector<Target> Reachable(const std::vector<Target>& targets);
/// A shape that is needed now; one needed in two places is drawn twice as often.
int NeededShape(const std::vector<Target>& targets, RandomSource& random);
/// Three different shapes, the needed one first.
std::array<int, 3> OfferedShapes(int needed, RandomSource& random);
/// The places on the deck, from left to right, at which the three offered crates are shown.
std::array<int, 3> ShuffledPlaces(RandomSource& random);

/// The corners of a shape's picture, anticlockwise, within a square of side 1 about its centre.
const std::vector<Vec2>& ShapeCorners(int shape);
/// Reflected in the vertical line through x = `mirror`.
std::vector<Vec2> Reflected(const std::vector<Vec2>& corners, float mirror = 0);
/// Whether two outlines have the same corners, whatever corner each starts from and whichever way it runs.
bool SameOutline(const std::vector<Vec2>& a, const std::vector<Vec2>& b, float tolerance = 1e-3f);

}  // namespace vorby::reravezud::balancing_boxes
