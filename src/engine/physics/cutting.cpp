/*
 * Splits a polygon along a line and turns each part into an object of its own, with picture,
 * collider and body. The cut is worked out in the sprite's local space, before anything is
 * created, so a miss leaves the scene untouched. Each part is then centred on its own middle and
 * given a share of the original's motion and mass. A fading component, added on request, later
 * destroys the piece.
 */
#include "engine/physics/cutting.h"

#include <algorithm>
#include <numeric>

#include "engine/core/time.h"
#include "engine/render/geometry.h"
#include "engine/scene/scene.h"

namespace vorby {
namespace {

/// A corner of the polygon, or a place where the line crosses one of its edges.
struct RingPoint {
  Vec2 point;
  bool crossing = false;
  // An index into the ring, with meaning for crossings only.
  size_t partner = 0;  ///< the crossing at the other end of the cut through the inside
  float along = 0;     ///< how far along the line
};

/// Twice the signed area, and the centre of the area.
std::pair<float, Vec2> AreaAndCentre(const std::vector<Vec2>& polygon) {
  float twiceArea = 0;
  Vec2 sum;
  for (size_t i = 0; i < polygon.size(); ++i) {
    // For the unit square from (0, 0), the turns add up to 2 and the weighted sum is (3, 3);
    // divided by 3 * 2, that gives the centre (0.5, 0.5).
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float turn = Turn(a, b);
    twiceArea += turn;
    sum += (a + b) * turn;
  }
  // A shape with no area would divide by zero, so a corner stands in for the centre.
  if (twiceArea == 0) return {0, polygon.empty() ? Vec2{} : polygon[0]};
  return {twiceArea, sum / (3 * twiceArea)};
}

}  // namespace

// The ring of corners gains a point wherever the line crosses an edge. Taken in order along the line, the crossings
// pair off into cuts through the inside of the polygon, so walking the ring and jumping across each cut that it
// meets goes round one piece.
std::vector<std::vector<Vec2>> SplitPolygon(const std::vector<Vec2>& polygon, Vec2 from, Vec2 to) {
  const Vec2 direction = Normalised(to - from);
  if (polygon.size() < 3 || direction == Vec2{}) return {};
  const auto side = [&](Vec2 point) { return Turn(direction, point - from); };

  std::vector<RingPoint> ring;
  std::vector<size_t> crossings;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    ring.push_back({a});
    const float sideA = side(a), sideB = side(b);
    // A corner exactly on the line counts as left of it, so every corner has one side and the
    // changes of side round the ring are even in number. It also keeps the divisor below from
    // being zero.
    if ((sideA >= 0) == (sideB >= 0)) continue;
    // With distances 3 and -1 the crossing lies 3/4 of the way from a to b.
    const Vec2 point = Lerp(a, b, sideA / (sideA - sideB));
    // The index is noted before the push, so it is that of the crossing about to be added.
    crossings.push_back(ring.size());
    ring.push_back({point, true, 0, Dot(point - from, direction)});
  }
  if (crossings.size() < 2) return {};
  std::stable_sort(crossings.begin(), crossings.end(),
                   [&](size_t a, size_t b) { return ring[a].along < ring[b].along; });
  // In order along the line, the first crossing of each pair enters the polygon and the second
  // leaves it.
  for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
    ring[crossings[i]].partner = crossings[i + 1];
    ring[crossings[i + 1]].partner = crossings[i];
  }

  const float whole = std::abs(AreaAndCentre(polygon).first);
  std::vector<std::vector<Vec2>> pieces;
  std::vector<bool> visited(ring.size());
  // Walks begin at corners only, because a crossing belongs to the pieces on both sides of its
  // cut. For a square with corners A, B, C, D, cut at P on AB and Q on CD, the first walk gives A,
  // P, Q, D and the next B, C, Q, P. Pieces keep the winding of the original.
  for (size_t start = 0; start < ring.size(); ++start) {
    if (ring[start].crossing || visited[start]) continue;
    std::vector<Vec2> piece;
    size_t at = start;
    for (size_t steps = 0; steps <= ring.size(); ++steps) {
      piece.push_back(ring[at].point);
      visited[at] = true;
      if (ring[at].crossing) {
        at = ring[at].partner;
        piece.push_back(ring[at].point);
        visited[at] = true;
      }
      at = (at + 1) % ring.size();
      if (at == start) break;
    }
    // A line through a corner leaves slivers of no area.
    constexpr float kLeastShare = 1e-4f;
    // Both sides are doubled areas, so their ratio is the true share: out of an area of 100, a
    // piece of 0.01 or less is dropped.
    if (std::abs(AreaAndCentre(piece).first) > kLeastShare * whole) pieces.push_back(std::move(piece));
  }
  if (pieces.size() < 2) return {};
  return pieces;
}

std::vector<CutPiece> Cut(Ref<Sprite> sprite, Vec2 from, Vec2 to, const CutOptions& options) {
  const Ref<Object> original = sprite->object();
  const Ref<PolygonCollider2D> outline = original->Get<PolygonCollider2D>();
  const Rect area = sprite->pictureArea();
  std::vector<Vec2> shape;
  if (outline) {
    // The collider's centre is added so that the outline shares the local space of the picture's
    // area.
    for (const Vec2 point : outline->points) shape.push_back(outline->centre.xy() + point);
  } else {
    const auto corners = CornersOf(area);
    shape.assign(corners.begin(), corners.end());
  }
  const float depth = original->position().z;
  // The line is taken at the object's own depth and brought into its local space, so rotation and
  // scale need no further care in the split.
  const Vec2 localFrom = original->ToLocal({from, depth}).xy(), localTo = original->ToLocal({to, depth}).xy();
  const std::vector<std::vector<Vec2>> parts = SplitPolygon(shape, localFrom, localTo);
  if (parts.empty()) return {};

  const Ref<Body2D> body = original->Get<Body2D>();
  const Vec2 across = Normalised(LeftOf(to - from));
  const float totalArea = std::abs(AreaAndCentre(shape).first);
  std::vector<CutPiece> pieces;
  for (const std::vector<Vec2>& part : parts) {
    const auto [twiceArea, centre] = AreaAndCentre(part);
    // The piece takes the original's parent, rotation and scale, so local corner offsets mean the
    // same on both. Only its position differs: it sits at the part's centre of area.
    const Ref<Object> object = NewObject(original->parent(), original->name() + " piece", original->localPosition());
    object->SetSiblingIndex(original->siblingIndex() + 1);
    object->SetLocalRotation(original->localRotation());
    object->SetLocalScale(original->localScale());
    object->SetLayer(original->layer());
    const Vec3 worldCentre = original->ToWorld({centre, 0});
    object->SetPosition(worldCentre);

    std::vector<Vec2> points;
    for (const Vec2 point : part) points.push_back(point - centre);
    CutPiece piece{.object = object};
    piece.mesh = object->Add<Mesh>();
    piece.mesh->picture = sprite->picture;
    piece.mesh->colour = sprite->colour;
    piece.mesh->Fill(points);
    // The picture lies where it lay on the whole.
    for (size_t i = 0; i < part.size(); ++i) piece.mesh->vertices[i].uv = Over(part[i] - area.min, area.size());
    piece.collider = object->Add<PolygonCollider2D>();
    piece.collider->points = points;
    if (outline) {
      piece.collider->friction = outline->friction;
      piece.collider->bounciness = outline->bounciness;
      piece.collider->isTrigger = outline->isTrigger;
      piece.collider->pickable = outline->pickable;
    }

    piece.body = object->Add<Body2D>();
    // Tells on which side of the line the centre lies. For a line along +x, a piece below it gets
    // -1 and is pushed down.
    const float away = Turn(to - from, worldCentre.xy() - from) >= 0 ? 1.f : -1.f;
    Vec3 velocity = Vec3{across * (away * options.apart), 0};
    if (body) {
      const Vec2 arm = (worldCentre - body->position()).xy();
      const float spin = body->angularVelocity.z * kRadiansPerDegree;
      // A point on a turning body moves at right angles to its arm: at 90 degrees a second, an arm
      // of (2, 0) adds about 3.14 upwards.
      velocity += body->velocity + Vec3{LeftOf(arm) * spin, 0};
      piece.body->angularVelocity = body->angularVelocity;
      // Mass is shared by area, so a quarter of the shape gets a quarter of the mass.
      piece.body->mass = body->mass * std::abs(twiceArea) / std::max(totalArea, 1e-9f);
      piece.body->gravityScale = body->gravityScale;
      piece.body->drag = body->drag;
      piece.body->angularDrag = body->angularDrag;
    }
    piece.body->velocity = velocity;
    if (options.fadeAfter >= 0) {
      const Ref<FadeAway> fade = object->Add<FadeAway>();
      fade->after = options.fadeAfter;
      fade->seconds = options.fadeSeconds;
    }
    pieces.push_back(piece);
  }
  // Comes last, after all pieces have read its transform, body and collider.
  original->SetActive(false);
  return pieces;
}

void FadeAway::Update() {
  age_ += DeltaTime();
  // With a delay of 2 and a length of 1, age 2.25 gives a share of 0.25 and an opacity of 0.75.
  // During the delay the share is negative and clamps to full opacity, which is set again at each
  // update. A length of zero makes the object vanish as soon as the delay is over.
  const float share = seconds > 0 ? (age_ - after) / seconds : (age_ >= after ? 1.f : 0.f);
  object()->SetOpacity(1 - std::clamp(share, 0.f, 1.f));
  if (share >= 1) Destroy(object());
}

}  // namespace vorby
