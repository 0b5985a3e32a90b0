/*
 * Answers ray and overlap queries by testing every registered collider in turn, and ties bodies to
 * the physics world as they are enabled and disabled. The 3D and 2D queries share the same
 * helpers, told apart by a flag, so neither finds the other's colliders.
 */
#include "engine/physics/body.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace vorby {
namespace {

/// The live colliders of one of the two worlds whose objects are in those groups.
std::vector<Ref<Collider>> CollidersIn(bool is2D, uint32_t groups) {
  std::vector<Ref<Collider>> found;
  for (const auto& [serial, collider] : PhysicsWorld::Get().colliders()) {
    // Bit n of the mask stands for group n: 5, binary 101, takes groups 0 and 2 but not 1. With
    // any mask but kAllGroups the group must be below 32, as a longer shift is undefined.
    const bool wanted = groups == kAllGroups || (groups >> collider->group() & 1);
    if (wanted && collider->is2D() == is2D) found.push_back(collider);
  }
  return found;
}

std::vector<RayHit> Hits(bool is2D, Ray ray, float length, uint32_t groups) {
  // At unit length, the hit's distance can be compared with `length` and scaled back into a point:
  // a direction of (0, 0, 5) and a distance of 3 give the origin plus (0, 0, 3).
  ray.direction = Normalised(ray.direction);
  std::vector<RayHit> hits;
  for (Ref<Collider> collider : CollidersIn(is2D, groups)) {
    const auto hit = physics::Cast(physics::ShapeOf(*collider), ray);
    if (!hit || hit->distance > length) continue;
    hits.push_back({collider, ray.origin + ray.direction * hit->distance, hit->normal, hit->distance});
  }
  // Stable, so colliders at equal distances keep the order in which the world lists them.
  std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  return hits;
}

// Relies on the order that Hits leaves: the front one is the closest.
std::optional<RayHit> Nearest(const std::vector<RayHit>& hits) {
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> Overlapping(bool is2D, const physics::Shape& shape, uint32_t groups) {
  std::vector<Ref<Collider>> found = CollidersIn(is2D, groups);
  std::erase_if(found, [&](Ref<Collider> collider) { return !physics::Overlap(shape, physics::ShapeOf(*collider)); });
  return found;
}

}  // namespace

void BodyBase::AddForce(Vec3 force) { force_ += force; }
void BodyBase::AddTorque(Vec3 torque) { torque_ += torque; }

void BodyBase::AddImpulse(Vec3 impulse) {
  // Takes effect on the velocity at once, unlike a force, which is summed: an impulse of 10 on a
  // mass of 2 adds 5. The test also keeps a mass of 0 out of the division.
  if (!kinematic && mass > 0) velocity += impulse / mass;
}

void BodyBase::OnEnable() { PhysicsWorld::Get().Add(*this); }
void BodyBase::OnDisable() { PhysicsWorld::Get().Remove(*this); }

Ref<Body> AddKinematicBody(Ref<Node> node) {
  auto body = node->Add<Body>();
  body->kinematic = true;
  return body;
}

Ref<Body> AddFlatBody(Ref<Node> node) {
  auto body = node->Add<Body>();
  body->frozenPosition.z = true;
  // All three axes, so it does not turn within its plane either.
  body->frozenRotation = {true, true, true};
  return body;
}

Vec3 Gravity() { return PhysicsWorld::Get().gravity; }
void SetGravity(Vec3 gravity) { PhysicsWorld::Get().gravity = gravity; }

void IgnoreCollisions(Ref<Collider> a, Ref<Collider> b, bool ignore) {
  // Set from both sides, so the pair reads the same whichever collider is asked.
  PhysicsWorld::SetIgnored(*a, b, ignore);
  PhysicsWorld::SetIgnored(*b, a, ignore);
}

std::optional<RayHit> Raycast(Ray ray, float length, uint32_t groups) {
  // Gathers and sorts every hit first, so it costs no less than RaycastAll.
  return Nearest(RaycastAll(ray, length, groups));
}

std::vector<RayHit> RaycastAll(Ray ray, float length, uint32_t groups) { return Hits(false, ray, length, groups); }

std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, uint32_t groups) {
  return Overlapping(false, physics::Sphere{centre, radius}, groups);
}

std::optional<RayHit> Raycast2D(Vec2 origin, Vec2 direction, float length, uint32_t groups) {
  return Nearest(Hits(true, {origin, direction}, length, groups));
}

std::vector<Ref<Collider>> OverlapCircle2D(Vec2 centre, float radius, uint32_t groups) {
  return Overlapping(true, physics::Circle{centre, radius}, groups);
}

}  // namespace vorby
