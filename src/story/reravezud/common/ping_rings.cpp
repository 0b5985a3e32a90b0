/*
 * `PingRings` nests the rings, each on a child of the one before, and `Ping` sets them going with
 * a flag and a start time. From then on each ring's `Update` works out its size, corners and fade
 * from the time passed, and destroys its object at the end. The deepest starts first, so with
 * equal lifetimes no ring ends while one nested in it is still growing.
 */
#include "story/reravezud/common/ping_rings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace vorby::reravezud {
namespace {

constexpr float kStartRadius = 0.1f;
/// A ring gains corners over its first second, from the fewest to the most.
constexpr int kFewestPoints = 25, kMorePoints = 75;

}  // namespace

Routine CircleLineRenderer::Ping() {
  const std::vector<Ref<CircleLineRenderer>> rings = object()->GetAllInChildren<CircleLineRenderer>();
  for (auto ring = rings.rbegin(); ring != rings.rend(); ++ring) {
    if (!*ring) continue;
    (*ring)->ping = true;
    (*ring)->timer = SceneTime();
    co_await Seconds(interval);
  }
}

void CircleLineRenderer::Update() {
  if (ping) {
    const float elapsed = SceneTime() - timer, t = std::clamp(elapsed / lifefime, 0.f, 1.f);
    radius = kStartRadius + (pingRadius - kStartRadius) * t;
    // The 75 come on top of the 25: 62 corners after half a second, and about 85 when the default
    // `lifefime` of 0.8 runs out.
    points = static_cast<int>(kFewestPoints + kMorePoints * std::clamp(elapsed, 0.f, 1.f));
    // The alpha loses `t` itself, not a share of it, so a ring that starts at alpha 0.5 is
    // invisible from halfway.
    if (const Ref<Line> line = Get<Line>()) line->colour = colour.WithAlpha(std::max(0.f, colour.a - t));
    if (elapsed > lifefime || TimeScale() == 0) {
      Destroy(object());
      return;
    }
  }
  if (radius != previousRadius_ || points != previousPoints_) Redraw();
}

void CircleLineRenderer::Redraw() {
  const Ref<Line> line = Get<Line>();
  if (!line) return;
  line->points.clear();
  for (int i = 0; i <= points; ++i) {
    // Clockwise from the top, and back to the first corner.
    const float a =
        static_cast<float>(i % std::max(points, 1)) * 360.f / static_cast<float>(points) * kRadiansPerDegree;
    line->points.push_back({radius * std::sin(a), radius * std::cos(a), 0});
  }
  previousRadius_ = radius;
  previousPoints_ = points;
}

// The inner rings sit at their parent's origin, so all share the centre `at`. Asking for 0 rings
// returns a null reference.
Ref<CircleLineRenderer> PingRings(Ref<Node> parent, Vec3 at, const PingOptions& options) {
  Ref<CircleLineRenderer> root;
  Ref<Node> holder = parent;
  for (int i = 0; i < options.rings; ++i) {
    const Ref<Object> ringObject = NewObject(holder, "Ring", i == 0 ? at : Vec3{});
    const Ref<Line> line = ringObject->Add<Line>();
    line->inWorld = false;
    line->width = options.width;
    line->colour = options.colour;
    const Ref<CircleLineRenderer> ring = ringObject->Add<CircleLineRenderer>();
    ring->colour = options.colour;
    ring->pingRadius = options.reach;
    if (!root) root = ring;
    holder = ringObject;
  }
  return root;
}

}  // namespace vorby::reravezud
