/*
 * Answers ray and bounds queries by building the collider's world shape afresh from its fields and
 * transform, so a changed field counts at the next call. Solid colliders go through the shape
 * cast, flat ones through a crossing with their object's plane. Enabling and disabling pass the
 * collider to and from the physics world, which also ends its contacts when it is destroyed.
 */
#include "engine/physics/collider.h"

#include "engine/physics/geometry.h"
#include "engine/physics/physics_world.h"

namespace vorby {
namespace {

// The direction is normalised first, so the distance is in world units however long the given
// direction is.
std::optional<float> HitSolid(const Collider& collider, const Ray& ray) {
  const auto hit = physics::Cast(physics::ShapeOf(collider), {ray.origin, Normalised(ray.direction)});
  return hit ? std::optional(hit->distance) : std::nullopt;
}

std::optional<float> HitFlat(const Collider& collider, const Ray& ray) {
  const Vec3 direction = Normalised(ray.direction);
  // A ray that runs level with the plane would divide by zero below. A shape without width is
  // refused here because the overlap test's rounding margin could still find it.
  if (direction.z == 0 || collider.bounds().size().x == 0) return std::nullopt;
  // From depth -10 along (0, 0, 1), a collider at depth 5 is met at distance 15; a negative result
  // lies behind the origin.
  const float distance = (collider.position().z - ray.origin.z) / direction.z;
  const physics::Circle spot{(ray.origin + direction * distance).xy()};
  if (distance < 0 || !physics::Overlap(physics::ShapeOf(collider), spot)) return std::nullopt;
  return distance;
}

Rect BoundsOf(const Collider& collider) { return physics::Bounds(physics::ShapeOf(collider)); }

}  // namespace

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }
void Collider::OnDestroy() { PhysicsWorld::Get().EndContactsOf(*this); }

std::optional<float> BoxCollider::Hit(const Ray& ray) const { return HitSolid(*this, ray); }
std::optional<float> SphereCollider::Hit(const Ray& ray) const { return HitSolid(*this, ray); }
std::optional<float> CircleCollider2D::Hit(const Ray& ray) const { return HitFlat(*this, ray); }
std::optional<float> PolygonCollider2D::Hit(const Ray& ray) const { return HitFlat(*this, ray); }

Rect BoxCollider::bounds() const { return BoundsOf(*this); }
Rect SphereCollider::bounds() const { return BoundsOf(*this); }
Rect CircleCollider2D::bounds() const { return BoundsOf(*this); }
Rect PolygonCollider2D::bounds() const { return BoundsOf(*this); }

Ref<BoxCollider> AddBox(Ref<Node> node, Vec2 size, Vec2 centre) {
  auto box = node->Add<BoxCollider>();
  box->size = Vec3(size, 1);
  box->centre = centre;
  return box;
}

Ref<BoxCollider> AddTriggerBox(Ref<Node> node, Vec2 size, Vec2 centre) {
  auto box = AddBox(node, size, centre);
  box->isTrigger = true;
  return box;
}

Ref<SphereCollider> AddSphere(Ref<Node> node, float radius) {
  auto sphere = node->Add<SphereCollider>();
  sphere->radius = radius;
  return sphere;
}

Ref<CircleCollider2D> AddCircle2D(Ref<Node> node, float radius) {
  auto circle = node->Add<CircleCollider2D>();
  circle->radius = radius;
  return circle;
}

Ref<PolygonCollider2D> AddBox2D(Ref<Node> node, Vec2 size, Vec2 centre) {
  auto box = node->Add<PolygonCollider2D>();
  const Vec2 half = size / 2;
  // Anticlockwise from the lower left: a size of (2, 1) gives (-1, -0.5), (1, -0.5), (1, 0.5),
  // (-1, 0.5). The centre stays out of the points, since the world shape adds it.
  box->points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
  box->centre = centre;
  return box;
}

Ref<PolygonCollider2D> AddPolygon2D(Ref<Node> node, std::vector<Vec2> points) {
  auto polygon = node->Add<PolygonCollider2D>();
  polygon->points = std::move(points);
  return polygon;
}

}  // namespace vorby
