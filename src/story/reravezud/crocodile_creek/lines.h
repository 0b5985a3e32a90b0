// The pictures that the crocodiles think of: two straight lines, either parallel or perpendicular, worked out from
// an angle and an arrangement so that each picture is exactly what it claims to be.
#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace vorby::reravezud::crocodile_creek {

enum class LineKind { Parallel, Perpendicular, Neither };

/// A straight line from `from` to `to`, in a bubble whose radius is 1.
struct Segment {
  Vec2 from, to;
};

struct LinePair {
  Segment first, second;
};

/// Parallel when the directions do not cross, perpendicular when they meet square, to within `tolerance` degrees.
LineKind KindOf(const LinePair& pair, float tolerance = 0.5f);

/// The parallel pictures: pairs at several slopes and spacings.
const std::vector<LinePair>& ParallelPictures();
/// The perpendicular pictures: corners, T shapes and crosses, at several turns.
const std::vector<LinePair>& PerpendicularPictures();

}  // namespace vorby::reravezud::crocodile_creek
