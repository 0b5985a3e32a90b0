// Joints: bodies held to one another, or to the world, by the physics library.
#pragma once

#include <optional>

#include "engine/physics/body.h"

namespace vorby {

namespace physics {
struct Link;
}

/// Holds the body on its own object to `connectedBody`, or to the world when that is empty, while it is enabled.
/// It takes its hold where the bodies are at the first physics step after it is enabled or given another body, so
/// neither jumps; disabling it frees both at the next step. Its object must carry a body of the joint's world.
class Joint : public Component {
 public:
  /// Giving it another body at any time holds that one instead. A body that is gone counts as none.
  Ref<BodyBase> connectedBody;
  /// Where it holds its own body, in its object's local units.
  Vec3 anchor;
  /// Where it holds the connected body, in that body's object's local units. Without one it is wherever the anchor
  /// is when it takes hold; with one the two points are drawn together, as when a chain is hung from a hook.
  std::optional<Vec3> connectedAnchor;
  bool collideConnected = false;

  void OnEnable() override;
  void OnDisable() override;

  virtual bool is2D() const = 0;

 protected:
  Joint() = default;

 private:
  friend class PhysicsWorld;
  /// Fills in what the solver needs beyond the bodies and anchors.
  virtual void Describe(physics::Link& link) const = 0;

  int serial_ = 0;
  bool attached_ = false, complained_ = false;
  Ref<BodyBase> attachedTo_;
  bool holdsBody_ = false;        ///< not the world
  Vec3 ownAnchor_, otherAnchor_;  ///< in each body's frame, as taken when it was attached
  Quat turn_;                     ///< of the other body relative to its own, then
};

/// Lets the two bodies turn about the anchor, as links of a chain do.
class HingeJoint2D : public Joint {
 public:
  bool useLimits = false;
  /// Degrees of the other body's turn relative to its own, from where it was when attached.
  float lowerAngle = 0, upperAngle = 0;

  bool is2D() const override { return true; }

 private:
  void Describe(physics::Link& link) const override;
};

/// Holds the two bodies as if they were one.
class FixedJoint2D : public Joint {
 public:
  bool is2D() const override { return true; }

 private:
  void Describe(physics::Link& link) const override;
};

/// Lets the bodies of the 3D world turn only about `axis` through the anchor, as a rope's links or a door's hinges do.
class HingeJoint : public Joint {
 public:
  /// In its object's local space.
  Vec3 axis{0, 0, 1};

  bool is2D() const override { return false; }

 private:
  void Describe(physics::Link& link) const override;
};

/// Holds two bodies of the 3D world as if they were one.
class FixedJoint : public Joint {
 public:
  bool is2D() const override { return false; }

 private:
  void Describe(physics::Link& link) const override;
};

/// Frees a body of its frozen axes, so that it can fall and tumble.
void FreeAllAxes(BodyBase& body);

}  // namespace vorby
