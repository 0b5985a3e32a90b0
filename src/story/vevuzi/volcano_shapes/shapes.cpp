/*
 * Supplies the corner lists of the gates' shapes, tests whether a polygon is regular and works out
 * the run's multiplier after a gate. Regular outlines are computed from their number of sides,
 * while irregular ones are scaled from a fixed table.
 */
#include "story/vevuzi/volcano_shapes/shapes.h"

#include <algorithm>
#include <cmath>

namespace vorby::vevuzi::volcano_shapes {
namespace {

constexpr float kTurn = 6.28318531f;

// The list is taken by value, so scaling it leaves the shared static table as it was.
Corners Scaled(std::vector<Vec2> unit, float radius) {
  for (Vec2& corner : unit) corner = corner * radius;
  return unit;
}

}  // namespace

Corners RegularShape(int sides, float radius) {
  Corners corners;
  // A flat foot: the first side lies level at the bottom.
  const float start = -kTurn / 4 - kTurn / (2.f * sides);
  for (int i = 0; i < sides; ++i) {
    // Four sides start at -135 degrees and go on to -45, 45 and 135, so the first two corners
    // share a height.
    const float angle = start + kTurn * static_cast<float>(i) / static_cast<float>(sides);
    corners.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return corners;
}

Corners IrregularShape(int which, float radius) {
  static const std::vector<Vec2> kShapes[kIrregularKinds] = {
      {{0, -1}, {0.55f, 0.2f}, {0, 1}, {-0.55f, 0.2f}},                                       // a kite
      {{-1, -0.55f}, {1, -0.55f}, {1, 0.55f}, {-1, 0.55f}},                                   // a rectangle
      {{-0.8f, -0.8f}, {0.9f, -0.8f}, {-0.8f, 0.9f}},                                         // a right-angled triangle
      {{0, 0.95f}, {0.85f, -0.85f}, {0, -0.3f}, {-0.85f, -0.85f}},                            // an arrowhead
      {{-0.9f, -0.7f}, {0.6f, -0.9f}, {0.95f, 0.3f}, {0.1f, 0.9f}, {-0.8f, 0.5f}},            // a lopsided pentagon
      {{-1, -0.5f}, {0.2f, -0.5f}, {0.2f, -1}, {1, 0}, {0.2f, 1}, {0.2f, 0.5f}, {-1, 0.5f}},  // an arrow
  };
  return Scaled(kShapes[std::clamp(which, 0, kIrregularKinds - 1)], radius);
}

const char* IrregularName(int which) {
  // Kept in the same order as kShapes, so that one index means the same shape in both.
  static const char* const kNames[kIrregularKinds] = {"a kite",       "a rectangle",         "a right-angled triangle",
                                                      "an arrowhead", "a lopsided pentagon", "an arrow"};
  return kNames[std::clamp(which, 0, kIrregularKinds - 1)];
}

bool IsRegular(const Corners& corners) {
  const size_t n = corners.size();
  if (n < 3) return false;
  std::vector<float> sides, turns;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % n], c = corners[(i + 2) % n];
    sides.push_back(std::hypot(b.x - a.x, b.y - a.y));
    const Vec2 in = b - a, out = c - b;
    // The signed turn at b: a square gives about 1.57 four times, while the arrowhead's notch
    // turns the other way from its tips.
    turns.push_back(std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y));
  }
  const auto same = [](const std::vector<float>& values) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low < 0.01f * std::max(1.f, std::abs(*high));
  };
  // Both tests are needed: a rectangle has equal turns but unequal sides.
  return same(sides) && same(turns);
}

// A right gate takes 1.2 to 1.45; a wrong one takes 3 to 1.5, but 1.2 only down to the floor of 1.
float AfterGate(float multiplier, bool right) { return right ? multiplier + 0.25f : std::max(multiplier * 0.5f, 1.f); }

}  // namespace vorby::vevuzi::volcano_shapes
