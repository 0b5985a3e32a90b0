/*
 * Holds the grid's rules apart from the scene: which column the view starts at, which platforms
 * are asked for, whether an outline is valid and what the keypad has typed so far. Platforms are
 * stored in level columns, while placed and typed corners count from the view's column, so
 * functions that compare the two take that column as an argument. CoordinateEntry is the one part
 * with state, and moves from x to y as digits arrive.
 */
#include "story/reravezud/diraru_dodo/grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "texts/units.h"

namespace vorby::reravezud::diraru_dodo {
namespace {

/// The view's left edge moves on to the next column once it is this close to it, in grid steps.
constexpr float kColumnLead = 0.3f;
constexpr float kHalfStage = 16;
/// A platform is in view when its corners lie from this many columns past the left edge...
constexpr int kFirstSeen = 3;
/// ...to this many.
constexpr int kLastSeen = 10;
// Compared with squared distances, so it stands for 0.00001 of a grid step.
constexpr float kNearlyTouching = 1e-10f;

using Form = std::array<Vec2, kMostCorners>;

// Four forms for each platform, in level grid steps. Corners must run in order round an outline
// that CheckIntersections finds simple, or CreateShape would refuse it, and may span at most 7
// columns, or PlatformInView could never hold them all.
constexpr std::array<std::array<Form, 4>, kShapesToBuild> kForms{{
    {{{{{8, 2}, {11, 4}, {11, 3}, {10, 2}}},
      {{{8, 2}, {11, 2}, {11, 4}, {10, 3}}},
      {{{8, 2}, {11, 2}, {11, 3}, {9, 3}}},
      {{{8, 2}, {11, 2}, {11, 4}, {9, 3}}}}},
    {{{{{19, 0}, {22, 0}, {22, 1}, {21, 1}}},
      {{{16, 0}, {21, 0}, {21, 1}, {20, 1}}},
      {{{16, 0}, {18, 1}, {19, 1}, {21, 0}}},
      {{{14, 0}, {19, 0}, {19, 3}, {14, 3}}}}},
    {{{{{26, 2}, {29, 3}, {29, 1}, {27, 1}}},
      {{{26, 1}, {29, 3}, {29, 2}, {28, 1}}},
      {{{27, 2}, {29, 3}, {29, 1}, {27, 1}}},
      {{{25, 2}, {26, 2}, {26, 1}, {30, 4}}}}},
    {{{{{34, 0}, {35, 0}, {35, 2}, {34, 2}}},
      {{{32, 3}, {36, 2}, {35, 2}, {35, 1}}},
      {{{32, 2}, {32, 3}, {35, 3}, {35, 0}}},
      {{{32, 2}, {32, 3}, {37, 3}, {37, 2}}}}},
}};

bool Within(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

float SquaredDistance(Vec2 a, Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

/// 0 when the sides meet nowhere, 1 when they cross, 2 when they lie along one line.
int Meet(Vec2 aStart, Vec2 aEnd, Vec2 bStart, Vec2 bEnd) {
  // Each side's line is written as a * x + b * y = c. For (0, 0) to (2, 2) and (2, 0) to (0, 2),
  // det is 8 and the lines meet at (8 / 8, 8 / 8) = (1, 1).
  const float a1 = aEnd.y - aStart.y, b1 = aStart.x - aEnd.x, c1 = b1 * aStart.y + a1 * aStart.x;
  const float a2 = bEnd.y - bStart.y, b2 = bStart.x - bEnd.x, c2 = b2 * bStart.y + a2 * bStart.x;
  const float det = a1 * b2 - b1 * a2;
  if (det == 0) {
    // For upright sides this divides by zero, the comparison below fails, and the test on x
    // decides instead.
    const float slope = (aEnd.y - aStart.y) / (aEnd.x - aStart.x);
    const float offset = aEnd.y - slope * aEnd.x;
    if (bEnd.y == offset + slope * bEnd.x) return 2;
    return bEnd.x == bStart.x && bStart.x == aEnd.x ? 2 : 0;
  }
  const Vec2 at{(b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det};
  const bool onBoth = Within(at.x, aStart.x, aEnd.x) && Within(at.y, aStart.y, aEnd.y) &&
                      Within(at.x, bStart.x, bEnd.x) && Within(at.y, bStart.y, bEnd.y);
  // Neighbouring sides share a corner, so a meeting at an end does not count as a crossing.
  const bool awayFromEnds = std::min({SquaredDistance(at, aStart), SquaredDistance(at, aEnd),
                                      SquaredDistance(at, bStart), SquaredDistance(at, bEnd)}) >= kNearlyTouching;
  return onBoth && awayFromEnds ? 1 : 0;
}

}  // namespace

int ViewColumn(float cameraX, float stepX) {
  // With a step of 2, camera x 21 gives 2.5 + 0.3, so column 2, and 21.5 gives 2.75 + 0.3, so
  // column 3.
  return static_cast<int>(std::floor((cameraX - kHalfStage) / stepX + kColumnLead));
}

std::array<Corners, kShapesToBuild> PresetShapes(RandomSource& random) {
  std::array<Corners, kShapesToBuild> shapes;
  for (int i = 0; i < kShapesToBuild; ++i) {
    const Form& form = kForms[i][random.Range(0, 4)];
    shapes[i].assign(form.begin(), form.end());
  }
  return shapes;
}

std::string CornerText(Vec2 corner) {
  return Coordinates(NumberMarks(FloatText(corner.x)), NumberMarks(FloatText(corner.y)));
}

InView PlatformInView(const Corners& levelCorners, int column) {
  InView view{.inView = true};
  for (const Vec2 corner : levelCorners) {
    const int x = static_cast<int>(corner.x);
    // At column 1 the platform must lie within x 4 to 11. A corner exactly on 11 is in view and
    // still shows the right arrow.
    view.inView = view.inView && x >= column + kFirstSeen && x <= column + kLastSeen;
    // Any corner at or past an edge shows its arrow, so that the arrow always points to the rest of the platform.
    view.right = view.right || x >= column + kLastSeen;
    view.left = view.left || x <= column + kFirstSeen;
  }
  return view;
}

// Order does not matter and extra corners go unnoticed, so callers compare the count as well.
bool AllPlaced(const Corners& levelCorners, const Corners& placed, int column) {
  return std::all_of(levelCorners.begin(), levelCorners.end(), [&](Vec2 corner) {
    return std::find(placed.begin(), placed.end(), Vec2{corner.x - column, corner.y}) != placed.end();
  });
}

Outline CheckIntersections(Corners p) {
  // Too few corners to enclose anything are reported as crossed, which callers already refuse.
  if (p.size() < 3) return Outline::Crossed;
  p.push_back(p.front());
  const size_t n = p.size();
  int result = 0;
  for (size_t i = 1; i < n; ++i) {
    // Starting at i pairs each side with its next neighbour and all later ones, so no pair is
    // tested twice.
    for (size_t j = i; j + 1 < n; ++j) {
      const int meet = Meet(p[i - 1], p[i], p[j], p[j + 1]);
      // Sides along one line outrank a crossing, whichever is found first. The cast below relies
      // on Outline being numbered as Meet's results are.
      if (meet == 2) result = 2;
      if (meet == 1 && result == 0) result = 1;
    }
  }
  return static_cast<Outline>(result);
}

bool Buried(const std::vector<std::vector<float>>& rows, int x, int y, int column) {
  if (y >= kHighestY) return false;
  // Tiles are placed in half steps, so a corner at x 3 with column 2 is at 10 and its neighbours
  // are at 9 and 11. It is buried when both are there in the row below and the row above.
  const int u = 2 * (x + column);
  int count = 0;
  for (const int row : {y, y + 1}) {
    if (row < 0 || row >= static_cast<int>(rows.size())) continue;
    for (const float tile : rows[row]) {
      const int place = static_cast<int>(tile);
      count += place == u - 1 || place == u + 1;
      // Stopping early relies on each row being sorted from left to right.
      if (place > u + 2) break;
    }
  }
  return count == 4;
}

std::string CoordinateEntry::display() const { return display_.empty() ? Coordinates("X", "Y") : display_; }

void CoordinateEntry::Digit(int d) {
  // Each further digit replaces y, so a mistyped one is mended by typing again.
  if (typingY_) {
    if (d > kHighestY) return;
    y_ = d;
    display_ = Coordinates(std::to_string(x_), std::to_string(y_));
  } else if (x_ == 1) {
    // A leading 1 may still become 10 to 13, so 1 then 2 gives 12 and larger digits are ignored.
    if (d > 3) return;
    display_ = Coordinates("1" + std::to_string(d), "Y");
    x_ = 10 + d;
    typingY_ = true;
    skipShown_ = false;
    greyLow_ = false;
    greyHigh_ = true;
  } else if (x_ == 0) {
    display_ = Coordinates(std::to_string(d), "Y");
    x_ = d;
    if (d == 1) {
      // After a 1 the entry waits: a digit up to 3 extends it, and Skip settles for x = 1.
      skipShown_ = true;
      greyLow_ = greyHigh_ = true;
    } else {
      typingY_ = true;
      greyLow_ = false;
      greyHigh_ = true;
    }
  }
}

void CoordinateEntry::Set(int x, int y) {
  // Clears what an earlier entry left in the flags before the new corner is filled in.
  Reset();
  x_ = x;
  y_ = y;
  typingY_ = true;
  display_ = CornerText({static_cast<float>(x), static_cast<float>(y)});
}

void CoordinateEntry::Skip() {
  typingY_ = true;
  skipShown_ = false;
}

}  // namespace vorby::reravezud::diraru_dodo
