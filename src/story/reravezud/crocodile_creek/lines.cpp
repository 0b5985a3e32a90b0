/*
 * Builds each picture from two unit vectors at right angles, so its lines are parallel or square
 * by construction, and sorts a given pair by its cross and dot products. The two lists are made at
 * their first call and shared from then on.
 */
#include "story/reravezud/crocodile_creek/lines.h"

#include <cmath>

namespace vorby::reravezud::crocodile_creek {
namespace {

Vec2 Along(float degrees) { return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)}; }
Vec2 Across(float degrees) { return Along(degrees + 90); }

/// Two lines of the same length, `gap` apart, centred on the bubble.
LinePair Parallel(float degrees, float length, float gap, float stagger = 0) {
  const Vec2 u = Along(degrees), n = Across(degrees);
  // Stagger slides the lines opposite ways along their own direction, which leaves the gap as it
  // is. Parallel(0, 1.4, 0.6) gives lines from x -0.7 to 0.7 at heights 0.3 and -0.3.
  const Vec2 a = n * (gap / 2) + u * (stagger / 2), b = n * (-gap / 2) - u * (stagger / 2);
  return {{a - u * (length / 2), a + u * (length / 2)}, {b - u * (length / 2), b + u * (length / 2)}};
}

/// Two lines that meet at a corner: `first` along the turn, `second` square to it.
LinePair Corner(float degrees, float first, float second) {
  const Vec2 u = Along(degrees), n = Across(degrees);
  // Puts the middle of the two free ends on the bubble's centre: arms of 1.2 at no turn start from
  // (-0.6, -0.6).
  const Vec2 corner = -(u * first + n * second) / 2;
  return {{corner, corner + u * first}, {corner, corner + n * second}};
}

/// A line standing square on the middle of another.
LinePair Tee(float degrees, float base, float stem) {
  const Vec2 u = Along(degrees), n = Across(degrees);
  const Vec2 foot = -n * (stem / 2);
  return {{foot - u * (base / 2), foot + u * (base / 2)}, {foot, foot + n * stem}};
}

/// Two lines that cross square in the middle of both.
LinePair Cross(float degrees, float length) {
  const Vec2 u = Along(degrees), n = Across(degrees);
  return {{-u * (length / 2), u * (length / 2)}, {-n * (length / 2), n * (length / 2)}};
}

float CrossOf(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float DotOf(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float LengthOf(Vec2 a) { return std::sqrt(DotOf(a, a)); }

}  // namespace

LineKind KindOf(const LinePair& pair, float tolerance) {
  const Vec2 a = pair.first.to - pair.first.from, b = pair.second.to - pair.second.from;
  const float lengths = LengthOf(a) * LengthOf(b);
  // A line without length has no direction, and the division below would be by zero.
  if (lengths <= 0) return LineKind::Neither;
  const float sine = std::abs(CrossOf(a, b)) / lengths, cosine = std::abs(DotOf(a, b)) / lengths;
  const float limit = std::sin(tolerance * kRadiansPerDegree);
  if (sine <= limit) return LineKind::Parallel;
  if (cosine <= limit) return LineKind::Perpendicular;
  return LineKind::Neither;
}

const std::vector<LinePair>& ParallelPictures() {
  // The help pages take entries 0, 2 and 4 by index, here and in the perpendicular list, so a new
  // order changes their examples.
  static const std::vector<LinePair> pictures = {
      Parallel(0, 1.4f, 0.6f),          Parallel(90, 1.4f, 0.6f),  Parallel(20, 1.3f, 0.55f, 0.3f),
      Parallel(60, 1.3f, 0.7f),         Parallel(115, 1.3f, 0.5f), Parallel(150, 1.2f, 0.75f, -0.3f),
      Parallel(-15, 1.4f, 0.45f, 0.4f), Parallel(75, 1.1f, 0.9f),  Parallel(135, 1.4f, 0.55f),
  };
  return pictures;
}

const std::vector<LinePair>& PerpendicularPictures() {
  static const std::vector<LinePair> pictures = {
      Tee(0, 1.3f, 1.1f),   Corner(0, 1.2f, 1.2f),   Cross(30, 1.5f),
      Tee(200, 1.3f, 1.0f), Corner(70, 1.1f, 1.3f),  Tee(135, 1.2f, 1.0f),
      Cross(0, 1.5f),       Corner(-35, 1.3f, 1.0f), Tee(80, 1.4f, 0.9f),
  };
  return pictures;
}

}  // namespace vorby::reravezud::crocodile_creek
