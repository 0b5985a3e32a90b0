// Shapes that the pointer can touch, rays can hit and bodies can meet.
//
// Two colliders meet only when both are 3D or both 2D, and at least one belongs to a body (on its own object or an
// ancestor). A kinematic body is enough for triggers: give one to whatever is moved by its transform.
// Shapes that merely touch do not set off a trigger. The exit from one that was switched off comes at the next physics
// step, and from one that is destroyed just before it goes. Buttons (solid colliders with no body, on `Layer::Hud` or
// above) meet nothing, unless there is a body on those layers too.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace vorby {

/// Its fields, in local units, can be changed at any time.
class Collider : public Component {
 public:
  Vec3 centre;
  /// A trigger reports what enters it and stops nothing.
  bool isTrigger = false;
  /// Whether the pointer touches it, and so cannot touch what lies behind.
  bool pickable = true;
  float friction = 0.4f;
  float bounciness = 0;

  virtual bool is2D() const = 0;
  /// How far along a ray of the world it is first hit. A 2D collider lies flat at its object's depth.
  virtual std::optional<float> Hit(const Ray& ray) const = 0;
  /// The upright rectangle around it in the world.
  virtual Rect bounds() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider() : Component(Kind::Collider) {}

 private:
  friend class PhysicsWorld;
  int serial_ = 0;  ///< new each time it is enabled
  std::vector<Ref<Collider>> ignored_;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};
  bool is2D() const override { return false; }
  std::optional<float> Hit(const Ray& ray) const override;
  Rect bounds() const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  bool is2D() const override { return false; }
  std::optional<float> Hit(const Ray& ray) const override;
  Rect bounds() const override;
};

class CircleCollider2D : public Collider {
 public:
  float radius = 0.5f;
  bool is2D() const override { return true; }
  std::optional<float> Hit(const Ray& ray) const override;
  Rect bounds() const override;
};

/// Any simple polygon, convex or not.
class PolygonCollider2D : public Collider {
 public:
  std::vector<Vec2> points;
  bool is2D() const override { return true; }
  std::optional<float> Hit(const Ray& ray) const override;
  Rect bounds() const override;
};

/// Each adds a collider to the node's own object. The box is one unit deep.
Ref<BoxCollider> AddBox(Ref<Node> node, Vec2 size, Vec2 centre = {});
Ref<BoxCollider> AddTriggerBox(Ref<Node> node, Vec2 size, Vec2 centre = {});
Ref<SphereCollider> AddSphere(Ref<Node> node, float radius);
Ref<CircleCollider2D> AddCircle2D(Ref<Node> node, float radius);
Ref<PolygonCollider2D> AddBox2D(Ref<Node> node, Vec2 size, Vec2 centre = {});
/// Any simple outline, such as that of a filled mesh.
Ref<PolygonCollider2D> AddPolygon2D(Ref<Node> node, std::vector<Vec2> points);

}  // namespace vorby
