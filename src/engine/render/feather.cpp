/*
 * Softens edges by placing clear vertices about a pixel outside solid ones and letting the colour
 * fade between them. `FeatheredPath` drops points that nearly coincide, then has a `Ribbon` lay
 * ribs along the line: a cap, the corners and a cap, or for a closed line the corners and a joint
 * back to the first rib. `AddRim` puts a second ring of vertices around a finished fill.
 */
#include "engine/render/feather.h"

#include "engine/render/geometry.h"

namespace vorby {
namespace {

constexpr float kSamePlace = 0.1f;       // pixels
constexpr float kRoundnessError = 0.1f;  // pixels
constexpr float kLongestRimCorner = 2;   // pixels

void AddQuad(std::vector<int>& indices, int a, int b, int c, int d) {
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

/// From a corner to where two edges meet when each is moved out by its normal.
Vec2 Mitre(Vec2 normal, Vec2 other) { return (normal + other) / std::max(1 + Dot(normal, other), 1e-3f); }

/// Builds a line as a row of ribs across it, each joined to the one before.
class Ribbon {
 public:
  // The ribs open like a fan: at 180 degrees both sides meet behind the point, at 90 they lie
  // straight across. `End` closes the fan again in front.
  void Start(const PathPoint& point, Vec2 heading) { Cap(point, heading, 180, 90); }
  void End(const PathPoint& point, Vec2 heading) { Cap(point, heading, 90, 0); }

  void Corner(const PathPoint& point, Vec2 arriving, Vec2 leaving) {
    const Vec2 before = LeftOf(Normalised(arriving)), after = LeftOf(Normalised(leaving));
    // For normals (0, 1) and (1, 0) this is (1, 1), so the inner edges of a right angle cross
    // there. On a straight line it is the normal itself.
    const Vec2 mitre = Mitre(before, after);
    const float turn = std::atan2(Turn(before, after), Dot(before, after)) / kRadiansPerDegree;
    const int steps = StepsFor(point, turn);
    if (steps == 1) {
      Rib(point, mitre, -mitre);
      return;
    }
    // The inner sides meet at the mitre, unless that lies beyond the end of either stretch.
    const float setBack = (point.width + 1) / 2 * std::abs(std::tan(turn * kRadiansPerDegree / 2));
    // At width 9 a right angle sets the inner side back 5 pixels, so both stretches must be longer
    // than that. Otherwise the inner side turns with the outer one.
    const bool meet = setBack < std::min(Length(arriving), Length(leaving));
    for (int i = 0; i <= steps; ++i) {
      const Vec2 left = Rotated(before, turn * i / steps);
      Rib(point, meet && turn > 0 ? mitre : left, meet && turn < 0 ? -mitre : -left);
    }
  }

  void Close() { Join(static_cast<int>(made_.vertices.size()) - kPerRib, 0); }
  Triangles Take() { return std::move(made_); }

 private:
  static constexpr int kPerRib = 4;

  static int StepsFor(const PathPoint& point, float degrees) {
    // The largest angle at which a chord strays from the circle by no more than the error. Width
    // 15 gives the root of 1.6 / 16, about 18 degrees, so a quarter turn takes 5 steps.
    const float step = std::sqrt(16 * kRoundnessError / (point.width + 1)) / kRadiansPerDegree;
    return std::max(1, static_cast<int>(std::ceil(std::abs(degrees) / std::max(step, 3.f))));
  }

  void Cap(const PathPoint& point, Vec2 heading, float fromDegrees, float toDegrees) {
    const int steps = StepsFor(point, toDegrees - fromDegrees);
    for (int i = 0; i <= steps; ++i) {
      const float angle = Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps);
      Rib(point, Rotated(heading, angle), Rotated(heading, -angle));
    }
  }

  /// A line thinner than a pixel is drawn a pixel wide, and fainter.
  void Rib(const PathPoint& point, Vec2 left, Vec2 right) {
    // Width 5 is solid to 2 pixels from the centre and clear at 3, half faded at the true edge of
    // 2.5. Width 0.4 has no core and keeps 0.4 of its alpha.
    const float core = std::max(point.width - 1, 0.f) / 2;
    const Colour solid = point.colour.WithAlpha(point.colour.a * std::min(point.width, 1.f));
    const Vec2 centre = point.position.xy();
    const int first = static_cast<int>(made_.vertices.size());
    made_.vertices.insert(made_.vertices.end(), {{centre + left * (core + 1), kClear},
                                                 {centre + left * core, solid},
                                                 {centre + right * core, solid},
                                                 {centre + right * (core + 1), kClear}});
    if (first > 0) Join(first - kPerRib, first);
  }

  void Join(int rib, int next) {
    for (int i = 0; i + 1 < kPerRib; ++i) AddQuad(made_.indices, rib + i, rib + i + 1, next + i + 1, next + i);
  }

  Triangles made_;
};

}  // namespace

Triangles FeatheredPath(std::span<const PathPoint> points, bool closed) {
  std::vector<PathPoint> path;
  const auto together = [](const PathPoint& a, const PathPoint& b) {
    return Distance(a.position, b.position) < kSamePlace;
  };
  std::unique_copy(points.begin(), points.end(), std::back_inserter(path), together);
  if (path.empty()) return {};
  while (closed && path.size() > 1 && together(path.front(), path.back())) path.pop_back();

  const size_t count = path.size();
  // Indices wrap, so with 4 points both 0 and 4 give the closing side. A lone point gets a made-up
  // heading, and its two caps form a dot.
  const auto stretchTo = [&](size_t i) {
    return count == 1 ? Vec2{1, 0} : (path[i % count].position - path[(i + count - 1) % count].position).xy();
  };
  Ribbon ribbon;
  if (closed && count > 2) {
    for (size_t i = 0; i < count; ++i) ribbon.Corner(path[i], stretchTo(i), stretchTo(i + 1));
    ribbon.Close();
  } else {
    ribbon.Start(path.front(), Normalised(stretchTo(1)));
    for (size_t i = 1; i + 1 < count; ++i) ribbon.Corner(path[i], stretchTo(i), stretchTo(i + 1));
    ribbon.End(path.back(), Normalised(stretchTo(count - 1)));
  }
  return ribbon.Take();
}

void AddRim(Triangles& shape) {
  const int count = static_cast<int>(shape.vertices.size());
  const auto at = [&](int i) { return shape.vertices[(i + count) % count].position.xy(); };
  float area = 0;
  for (int i = 1; i + 1 < count; ++i) area += Turn(at(i) - at(0), at(i + 1) - at(0));
  // The sign of the area tells which way the outline runs. An outline without area has no outside,
  // and an empty one stops here too.
  if (area == 0) return;

  const auto outwardsAfter = [&](int i) { return LeftOf(Normalised(at(i + 1) - at(i))) * (area > 0 ? -1.f : 1.f); };
  for (int i = 0; i < count; ++i) {
    // A right angle needs 1.41 pixels, but a spike of 30 degrees would reach 3.9 and is held to 2.
    const Vec2 out = MoveTowards(Vec2{}, Mitre(outwardsAfter(i - 1), outwardsAfter(i)), kLongestRimCorner);
    shape.vertices.push_back({at(i) + out, kClear});
    // The outer vertex of corner i is number `count + i`, so a quad may name one that the next
    // turn of the loop adds.
    const int next = (i + 1) % count;
    AddQuad(shape.indices, i, next, count + next, count + i);
  }
}

}  // namespace vorby
