// Joints hold a body to another body, or to a place in the world, and the physics library keeps them together.
//
//     auto link = segment->Add<HingeJoint>();
//     link->anchor = {0, 0.5};          // the top of the segment
//     link->connectedBody = above;      // or none, to hang it from where it is
//
// A joint belongs to the body on its own object. It takes hold at the first physics step after it is switched on, or
// after `connectedBody` changes, so a chain can be cut and joined again at any time. Switched off or
// destroyed, it lets go at the next step. Bodies that a joint holds together do not collide with each other.
#pragma once

#include <optional>

#include "engine/physics/body.h"

namespace vorby {

class Joint : public Component {
 public:
  /// None holds the body to the place in the world where the anchor was when the joint took hold.
  Ref<BodyBase> connectedBody;
  /// Where it holds, in its object's local units.
  Vec3 anchor;
  /// Where it holds on the connected body, in that body's local units (in the world's when there is none). Without
  /// one it holds the bodies as they lie when it takes hold; with one it draws the anchor there.
  std::optional<Vec3> connectedAnchor;

  /// True for one that joins bodies of the 2D world.
  virtual bool is2D() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Joint() = default;

 private:
  friend class PhysicsWorld;
  /// Where it took hold: the anchor on the connected body in its local units (in the world when there is none), and
  /// the turn of the joint's own body as that body saw it.
  struct Hold {
    Ref<BodyBase> to;
    Vec3 anchor;
    Quat turn;
  };
  int serial_ = 0;  ///< new each time it is enabled
  std::optional<Hold> hold_;
};

/// Lets its body turn only about `axis` through the anchor, as a rope's links or a door's hinges do.
class HingeJoint : public Joint {
 public:
  /// In its object's local space.
  Vec3 axis{0, 0, 1};
  bool is2D() const override { return false; }
};

/// Holds its body rigidly to the other, as if they were one.
class FixedJoint : public Joint {
 public:
  bool is2D() const override { return false; }
};

}  // namespace vorby
