/*
 * Draws the random stack, lists where its mirror crates belong and picks the shapes to offer.
 * DrawPattern's grid goes through TargetsFor into a list of targets; NeededShape narrows that list
 * with Reachable and draws one shape, which OfferedShapes puts beside two others. Progress is held
 * in the `filled` flags, which this code reads but does not set, so the caller has to set them as
 * crates land.
 */
#include "story/reravezud/balancing_boxes/pattern.h"

#include <algorithm>
#include <cmath>

namespace vorby::reravezud::balancing_boxes {
namespace {

constexpr int kFewestCrates = 6;
/// Out of 100, the draws that put a crate in a cell that may hold one.
constexpr int kCrateChance = 25;
constexpr int kShuffleSwaps = 20;

// The first corner lies at `turnDegrees` and the rest follow anticlockwise: 90 puts a corner on
// top, while 22.5 gives the octagon a flat top.
std::vector<Vec2> Regular(int sides, float radius, float turnDegrees) {
  std::vector<Vec2> corners;
  for (int i = 0; i < sides; ++i) {
    const float a = (turnDegrees + 360.f * static_cast<float>(i) / static_cast<float>(sides)) * kRadiansPerDegree;
    corners.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return corners;
}

}  // namespace

// Redraws the whole grid until it holds enough crates. One pass averages 4 × (1/4 + 1/16 + 1/64 +
// 1/256), about 1.3 crates, so most passes are thrown away.
Pattern DrawPattern(RandomSource& random) {
  Pattern cells{};
  for (int count = 0; count < kFewestCrates;) {
    cells.fill(kEmpty);
    count = 0;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        // Row 0 is tested first, which keeps the index from going negative; cell 6 (row 1, column
        // 2) looks at cell 2.
        const bool mayHoldOne = row == 0 || cells[kColumns * (row - 1) + column] != kEmpty;
        if (mayHoldOne && random.Range(0, 100) < kCrateChance) {
          cells[kColumns * row + column] = random.Range(0, kPatternShapes);
          ++count;
        }
      }
    }
  }
  return cells;
}

std::vector<Target> TargetsFor(const Pattern& pattern) {
  std::vector<Target> targets;
  for (int cell = 0; cell < kColumns * kRows; ++cell) {
    if (pattern[cell] != kEmpty) targets.push_back({cell % kColumns, cell / kColumns, pattern[cell]});
  }
  return targets;
}

std::vector<Target> Reachable(const std::vector<Target>& targets) {
  std::vector<Target> reachable;
  for (const Target& target : targets) {
    if (target.filled) continue;
    const bool onAFilledOne = std::any_of(targets.begin(), targets.end(), [&](const Target& below) {
      return below.filled && below.column == target.column && below.row == target.row - 1;
    });
    if (target.row == 0 || onAFilledOne) reachable.push_back(target);
  }
  return reachable;
}

// With nothing reachable the result is 0, which is also a real shape, so the result alone does not
// tell that the boat is full.
int NeededShape(const std::vector<Target>& targets, RandomSource& random) {
  const std::vector<Target> reachable = Reachable(targets);
  return reachable.empty() ? 0 : random.Pick(reachable).shape;
}

std::array<int, 3> OfferedShapes(int needed, RandomSource& random) {
  std::array<int, 3> offered{needed, needed, needed};
  for (int i = 1; i < 3; ++i) {
    // Draws again while the shape is among the first i: with 4 needed, draws of 4, 7, 7, 9 give
    // {4, 7, 9}.
    do {
      offered[i] = random.Range(0, kShapes);
    } while (std::find(offered.begin(), offered.begin() + i, offered[i]) != offered.begin() + i);
  }
  return offered;
}

std::array<int, 3> ShuffledPlaces(RandomSource& random) {
  std::array<int, 3> order{0, 1, 2};
  for (int i = 0; i < kShuffleSwaps; ++i) std::swap(order[random.Range(0, 3)], order[random.Range(0, 3)]);
  return order;
}

// The table is built once, so the reference stays valid; a number out of range is clamped, and 12
// gives shape 9.
const std::vector<Vec2>& ShapeCorners(int shape) {
  // Most of them are not their own mirror images, so that the reflection shows.
  static const std::vector<Vec2> kPictures[kShapes] = {
      {{-0.42f, -0.4f}, {0.42f, -0.4f}, {-0.42f, 0.4f}},                     // a right-angled triangle
      {{-0.45f, -0.36f}, {0.45f, -0.36f}, {0.18f, 0.42f}},                   // a scalene triangle
      {{-0.38f, -0.38f}, {0.38f, -0.38f}, {0.38f, 0.38f}, {-0.38f, 0.38f}},  // a square
      {{-0.45f, -0.26f}, {0.45f, -0.26f}, {0.45f, 0.26f}, {-0.45f, 0.26f}},  // an oblong
      {{-0.46f, -0.3f}, {0.2f, -0.3f}, {0.46f, 0.3f}, {-0.2f, 0.3f}},        // a parallelogram
      {{-0.44f, -0.36f}, {0.44f, -0.36f}, {0.02f, 0.36f}, {-0.44f, 0.36f}},  // a right-angled trapezium
      {{0, -0.45f}, {0.3f, 0.12f}, {0, 0.38f}, {-0.3f, 0.12f}},              // a kite
      Regular(5, 0.44f, 90),                                                 // a pentagon
      Regular(6, 0.44f, 0),                                                  // a hexagon
      Regular(8, 0.44f, 22.5f),                                              // an octagon
  };
  return kPictures[std::clamp(shape, 0, kShapes - 1)];
}

// The order of the corners is kept, so an anticlockwise outline comes back clockwise.
std::vector<Vec2> Reflected(const std::vector<Vec2>& corners, float mirror) {
  std::vector<Vec2> reflected;
  for (const Vec2& corner : corners) reflected.push_back({2 * mirror - corner.x, corner.y});
  return reflected;
}

bool SameOutline(const std::vector<Vec2>& a, const std::vector<Vec2>& b, float tolerance) {
  if (a.size() != b.size() || a.empty()) return false;
  const int n = static_cast<int>(a.size());
  const auto near = [&](Vec2 p, Vec2 q) {
    return std::abs(p.x - q.x) <= tolerance && std::abs(p.y - q.y) <= tolerance;
  };
  for (int start = 0; start < n; ++start) {
    // A step of n - 1 walks backwards modulo n: with four corners, start 1 runs 1, 0, 3, 2.
    // Reflected outlines need this direction.
    for (const int step : {1, n - 1}) {
      bool same = true;
      for (int i = 0; i < n && same; ++i) same = near(a[i], b[(start + step * i) % n]);
      if (same) return true;
    }
  }
  return false;
}

}  // namespace vorby::reravezud::balancing_boxes
