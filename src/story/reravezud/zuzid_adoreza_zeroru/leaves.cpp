/*
 * Builds the fixed set of leaves, finds the right angles in their shapes and draws a leaf as SVG
 * text. Everything rests on `RightAngleMarks`: `RightAngles` counts its marks and `LeafSvg` draws
 * them, so the marks the pupil sees and the number the leaf is judged by come from the same test.
 * No count is stored with a leaf, so moving a corner can change the answer as well as the picture.
 */
#include "story/reravezud/zuzid_adoreza_zeroru/leaves.h"

#include <cmath>

#include "engine/core/strings.h"

namespace vorby::reravezud::zuzid_adoreza_zeroru {
namespace {

/// Within this, a corner is square.
constexpr float kSquare = 1e-3f;
/// A right angle's mark: its side in leaf units, and at most this share of the shorter side beside it.
constexpr float kMarkSide = 0.22f, kMarkShare = 0.35f;

// Scales about the origin first, then shifts, so `by` is in leaf units whatever the scale: (0.5,
// -0.5) at 0.7, moved by (0.5, -0.5), lands on (0.85, -0.85).
std::vector<Vec2> Moved(std::vector<Vec2> corners, Vec2 by, float scale = 1) {
  for (Vec2& c : corners) c = c * scale + by;
  return corners;
}

// Corners must follow one another round the outline, in either direction. `Leaves` copies these
// lists on its first call, so it must not be called before this file's constants are built.
const std::vector<Vec2> kSquareCorners{{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
const std::vector<Vec2> kOblong{{-0.75f, 0.4f}, {0.75f, 0.4f}, {0.75f, -0.4f}, {-0.75f, -0.4f}};
const std::vector<Vec2> kRightTriangle{{-0.5f, 0.5f}, {0.6f, -0.5f}, {-0.5f, -0.5f}};
const std::vector<Vec2> kEquilateral{{0, 0.6f}, {0.52f, -0.3f}, {-0.52f, -0.3f}};
const std::vector<Vec2> kRightTrapezium{{-0.6f, 0.45f}, {0.2f, 0.45f}, {0.6f, -0.45f}, {-0.6f, -0.45f}};
/// A square with one corner cut off: three right angles.
const std::vector<Vec2> kCutSquare{{-0.55f, 0.55f}, {0.15f, 0.55f}, {0.55f, 0.15f}, {0.55f, -0.55f}, {-0.55f, -0.55f}};
/// A house: a square with a roof, two right angles.
const std::vector<Vec2> kHouse{{0, 0.75f}, {0.5f, 0.2f}, {0.5f, -0.6f}, {-0.5f, -0.6f}, {-0.5f, 0.2f}};
/// An L: five right angles, and a sixth corner that turns inwards.
const std::vector<Vec2> kEll{{-0.55f, 0.65f}, {-0.05f, 0.65f}, {-0.05f, -0.15f},
                             {0.55f, -0.15f}, {0.55f, -0.65f}, {-0.55f, -0.65f}};
/// A T: six right angles and two that turn inwards.
const std::vector<Vec2> kTee{{-0.7f, 0.6f},   {0.7f, 0.6f},     {0.7f, 0.15f},   {0.22f, 0.15f},
                             {0.22f, -0.65f}, {-0.22f, -0.65f}, {-0.22f, 0.15f}, {-0.7f, 0.15f}};
// Runs anticlockwise from the top corner, while the lists above run clockwise; `RightAngleMarks`
// copes with both.
const std::vector<Vec2> kHexagon = [] {
  std::vector<Vec2> corners;
  for (int i = 0; i < 6; ++i) {
    const float a = kPi / 2 + i * kPi / 3;
    corners.push_back({0.55f * std::cos(a), 0.55f * std::sin(a)});
  }
  return corners;
}();

LeafShape Poly(const std::vector<Vec2>& corners, Vec2 at = {}, float scale = 1) { return {Moved(corners, at, scale)}; }
// The empty corner list is what makes this a circle: it yields no marks, and `LeafSvg` draws the
// radius instead of a polygon.
LeafShape Circle(Vec2 at, float radius) { return {{}, radius, at}; }

}  // namespace

// Built once, on the first call. The order matters: below a score of 100 `SpawnLeaf` draws from
// the first five, which have 4, 1, 0, 2 and 3 right angles. Some counts hang on a single leaf: 6
// on the lone T, 7 on the T with a triangle, 8 on the square with the oblong.
const std::vector<Leaf>& Leaves() {
  static const std::vector<Leaf> leaves = {
      // One shape each.
      {{Poly(kSquareCorners, {}, 1.3f)}},
      {{Poly(kRightTriangle, {}, 1.3f)}},
      {{Poly(kEquilateral, {}, 1.4f)}},
      {{Poly(kRightTrapezium, {}, 1.3f)}},
      {{Poly(kCutSquare, {}, 1.2f)}},
      // Harder shapes, and several at once.
      {{Poly(kEll, {}, 1.2f)}},
      {{Poly(kTee, {}, 1.1f)}},
      {{Poly(kHouse, {}, 1.2f)}},
      {{Poly(kSquareCorners, {-0.48f, 0.25f}, 0.75f), Poly(kOblong, {0.2f, -0.55f}, 0.8f)}},
      {{Poly(kRightTriangle, {-0.45f, 0.35f}, 0.7f), Poly(kRightTriangle, {0.5f, -0.5f}, 0.7f)}},
      {{Circle({-0.45f, 0.4f}, 0.35f), Poly(kHexagon, {0.35f, -0.35f}, 0.9f)}},
      {{Poly(kOblong, {0, 0.45f}, 0.8f), Poly(kRightTriangle, {0, -0.45f}, 0.75f)}},
      {{Poly(kTee, {-0.1f, 0.35f}, 0.7f), Poly(kRightTriangle, {0.45f, -0.55f}, 0.6f)}},
      {{Poly(kCutSquare, {-0.42f, 0.35f}, 0.7f), Poly(kRightTrapezium, {0.35f, -0.45f}, 0.75f)}},
      {{Circle({0.45f, 0.45f}, 0.3f), Poly(kSquareCorners, {-0.3f, -0.2f}, 0.9f)}},
      {{Poly(kEquilateral, {-0.45f, 0.35f}, 0.8f), Poly(kRightTriangle, {0.4f, -0.4f}, 0.7f),
        Poly(kSquareCorners, {0.45f, 0.45f}, 0.5f)}},
  };
  return leaves;
}

std::vector<RightAngleMark> RightAngleMarks(const LeafShape& shape) {
  const std::vector<Vec2>& c = shape.corners;
  const int n = static_cast<int>(c.size());
  if (n < 3) return {};
  // The way round, so that a corner that turns the other way is one that turns inwards.
  float doubledArea = 0;
  // Twice the signed area, negative for a clockwise outline: the unit square above gives -2.
  for (int i = 0; i < n; ++i) doubledArea += c[i].x * c[(i + 1) % n].y - c[(i + 1) % n].x * c[i].y;
  std::vector<RightAngleMark> marks;
  for (int i = 0; i < n; ++i) {
    const Vec2 in = c[i] - c[(i + n - 1) % n], out = c[(i + 1) % n] - c[i];
    const float dot = in.x * out.x + in.y * out.y, turn = in.x * out.y - in.y * out.x;
    // At the L's inner corner `in` is (0, -0.8) and `out` (0.6, 0), so the turn is +0.48 against a
    // negative area, and the corner is passed over though it is square.
    const bool convex = (turn > 0) == (doubledArea > 0);
    // Scaling by both lengths makes this a limit on the cosine, about 0.06 degrees either way at
    // any size. With `>=`, a repeated corner, whose side has no length, is skipped before the
    // divisions below.
    if (!convex || std::abs(dot) >= kSquare * Length(in) * Length(out)) continue;
    // The T at scale 1.1 has arms 0.495 thick, so its marks there shrink to 0.17; a square of side
    // 1.3 keeps the full 0.22.
    const float side = std::min(kMarkSide, kMarkShare * std::min(Length(in), Length(out)));
    const Vec2 back = in * (-side / Length(in)), on = out * (side / Length(out));
    // With the corner itself, these three points make a small square.
    marks.push_back({c[i] + back, c[i] + back + on, c[i] + on});
  }
  return marks;
}

int RightAngles(const LeafShape& shape) { return static_cast<int>(RightAngleMarks(shape).size()); }

// The sum must stay a single digit, and at most 8 to have a box: `NumberIn` would read 10 as 1.
int RightAngles(const Leaf& leaf) {
  int right = 0;
  for (const LeafShape& shape : leaf.shapes) right += RightAngles(shape);
  return right;
}

std::string LeafSvg(const Leaf& leaf, int side) {
  // A side of 256 gives 80 pixels to a leaf unit, with the middle at 128.
  const float size = static_cast<float>(side), scale = size / 2 / kLeafReach, middle = size / 2;
  const auto x = [&](float u) { return middle + u * scale; };
  // Leaf units count upwards and SVG downwards, hence the minus: 1.58, the leaf's tip, comes out
  // at 1.6 pixels from the top.
  const auto y = [&](float v) { return middle - v * scale; };
  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", side);
  // The leaf: two curves from its tip to its stalk, and a vein down the middle.
  svg += fmt::format(
      R"(<path d="M{0:.1f},{1:.1f} C{2:.1f},{3:.1f} {2:.1f},{4:.1f} {0:.1f},{5:.1f} C{6:.1f},{4:.1f} {6:.1f},{3:.1f} {0:.1f},{1:.1f} Z" fill="#5CC46E"/>)",
      x(0), y(1.58f), x(1.5f), y(1.05f), y(-0.95f), y(-1.52f), x(-1.5f));
  svg += fmt::format(R"(<path d="M{0:.1f},{1:.1f} L{0:.1f},{2:.1f}" stroke="#3FA65A" stroke-width="{3:.1f}"/>)", x(0),
                     y(1.3f), y(-1.6f), 0.04f * scale);
  // Later shapes cover earlier ones where they overlap, as SVG paints in order.
  for (const LeafShape& shape : leaf.shapes) {
    const std::string style =
        fmt::format(R"(fill="#FFF9EE" stroke="#24204A" stroke-width="{:.1f}" stroke-linejoin="miter")", 0.055f * scale);
    if (shape.corners.empty()) {
      svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" {}/>)", x(shape.centre.x), y(shape.centre.y),
                         shape.radius * scale, style);
      continue;
    }
    std::string points;
    for (const Vec2 c : shape.corners) points += fmt::format("{:.2f},{:.2f} ", x(c.x), y(c.y));
    svg += fmt::format(R"(<polygon points="{}" {}/>)", points, style);
    // Drawn after the polygon, whose fill would otherwise hide them.
    for (const RightAngleMark& mark : RightAngleMarks(shape)) {
      svg += fmt::format(
          R"(<polyline points="{:.2f},{:.2f} {:.2f},{:.2f} {:.2f},{:.2f}" fill="none" stroke="#24204A" stroke-width="{:.1f}"/>)",
          x(mark.onSideBefore.x), y(mark.onSideBefore.y), x(mark.across.x), y(mark.across.y), x(mark.onSideAfter.x),
          y(mark.onSideAfter.y), 0.04f * scale);
    }
  }
  return svg + "</svg>";
}

}  // namespace vorby::reravezud::zuzid_adoreza_zeroru
