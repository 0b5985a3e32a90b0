/*
 * Registers a joint with the PhysicsWorld while it is enabled, and fills in its kind, limits or
 * axis when the world builds the links for a step.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"

namespace vorby {

void Joint::OnEnable() {
  // Makes the next step take a fresh hold, instead of pulling the bodies back to the old one.
  attached_ = false;
  PhysicsWorld::Get().Add(*this);
}

void Joint::OnDisable() { PhysicsWorld::Get().Remove(*this); }

void HingeJoint2D::Describe(physics::Link& link) const {
  link.kind = physics::Link::Kind::Hinge;
  link.limited = useLimits;
  link.lowest = lowerAngle;
  link.highest = upperAngle;
}

void FixedJoint2D::Describe(physics::Link& link) const { link.kind = physics::Link::Kind::Fixed; }

void HingeJoint::Describe(physics::Link& link) const {
  link.kind = physics::Link::Kind::Hinge;
  link.axis = Normalised(axis);
}

void FixedJoint::Describe(physics::Link& link) const { link.kind = physics::Link::Kind::Fixed; }

void FreeAllAxes(BodyBase& body) {
  body.frozenPosition = {};
  body.frozenRotation = {};
}

}  // namespace vorby
