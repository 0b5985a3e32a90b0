// Bodies, gravity and questions to the two physics worlds.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace vorby {

/// Moves its object and the colliders on and below it. Its fields, and its object's placement, can be changed at any
/// time and take effect at the next physics step.
class BodyBase : public Component {
 public:
  /// Moved only by its transform; it pushes other bodies and is never pushed.
  bool kinematic = false;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  Vec3 velocity;
  Vec3 angularVelocity;  ///< degrees a second
  struct Axes {
    bool x = false, y = false, z = false;
  };
  Axes frozenPosition, frozenRotation;

  /// Acts for the next physics step only.
  void AddForce(Vec3 force);
  void AddImpulse(Vec3 impulse);
  void AddTorque(Vec3 torque);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  int serial_ = 0;  ///< new each time it is enabled
  Vec3 force_, torque_;
};

class Body : public BodyBase {};
class Body2D : public BodyBase {};

/// A 3D body that follows its transform, so that triggers notice its colliders.
Ref<Body> AddKinematicBody(Ref<Node> node);
/// A 3D body that stays at its depth and does not tumble: what a flat game's falling things need.
Ref<Body> AddFlatBody(Ref<Node> node);

/// For both worlds; back to 9.81 down at each scene load.
Vec3 Gravity();
void SetGravity(Vec3 gravity);
void IgnoreCollisions(Ref<Collider> a, Ref<Collider> b, bool ignore = true);

inline constexpr uint32_t kAllGroups = ~0u;

struct RayHit {
  Ref<Collider> collider;
  Vec3 point, normal;
  float distance = 0;
};

// These see the colliders, triggers too, where they are now, also while the game is frozen. A ray does not hit a
// collider that it starts inside. `groups` has a bit for each group of objects to consider.
std::optional<RayHit> Raycast(Ray ray, float length = 1e4f, uint32_t groups = kAllGroups);
/// Nearest first.
std::vector<RayHit> RaycastAll(Ray ray, float length = 1e4f, uint32_t groups = kAllGroups);
std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, uint32_t groups = kAllGroups);
std::optional<RayHit> Raycast2D(Vec2 origin, Vec2 direction, float length = 1e4f, uint32_t groups = kAllGroups);
std::vector<Ref<Collider>> OverlapCircle2D(Vec2 centre, float radius, uint32_t groups = kAllGroups);

}  // namespace vorby
