// Zuzid Adoreza Zeroru's leaves: each carries one shape or a few, and is sorted by how many right angles they have
// between them. Plain values and functions, with no scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace vorby::reravezud::zuzid_adoreza_zeroru {

/// A flat shape: its corners in order round it, or none for a circle.
struct LeafShape {
  std::vector<Vec2> corners;  ///< in leaf units, about the leaf's middle
  float radius = 0;           ///< of a circle
  Vec2 centre;                ///< of a circle
};

struct Leaf {
  std::vector<LeafShape> shapes;
};

/// The leaves, the first five simple ones with a single shape. There is a leaf for every count from 0 to 8.
const std::vector<Leaf>& Leaves();
/// The small square that marks a right angle, inside the shape: from a point on the side before the corner, across,
/// to a point on the side after it.
struct RightAngleMark {
  Vec2 onSideBefore, across, onSideAfter;
};
/// A mark for each corner that is a right angle inside the shape (a corner that turns inwards is none), in the order
/// of the corners, small beside the shorter of its two sides.
std::vector<RightAngleMark> RightAngleMarks(const LeafShape& shape);
/// How many of a shape's corners are right angles inside it.
int RightAngles(const LeafShape& shape);
/// The leaf's shapes' right angles, all together.
int RightAngles(const Leaf& leaf);

/// The leaf with its shapes, flat, their right angles marked, in a square picture of that many pixels.
std::string LeafSvg(const Leaf& leaf, int side);
/// Leaf units from the middle to the edge of the picture.
inline constexpr float kLeafReach = 1.6f;

}  // namespace vorby::reravezud::zuzid_adoreza_zeroru
