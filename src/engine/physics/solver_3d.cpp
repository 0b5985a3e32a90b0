// The 3D solver, on Bullet.
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/solver.h"

namespace vorby::physics {
namespace {

/// Half the least thickness that a shape is given.
constexpr float kThinnest = 0.005f;
/// Half the depth of a box that a flat game has scaled to none: with none, things would slip past behind it.
constexpr float kUsualHalfDepth = 0.5f;
/// How far resting things sink into each other, which keeps their contact from flickering.
constexpr float kRestingOverlap = 0.004f;
constexpr int kMostSubsteps = 8;
constexpr size_t kMostSolids = 2000;
/// Solids that have just gone are still in Bullet's world while their successors are added.
constexpr unsigned kMostCopies = 2 * kMostSolids + 1;
constexpr float kWorldReach = 1e5f;
constexpr int kContactIterations = 10, kJointIterations = 40;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btTransform ToBullet(const Pose& pose) {
  const Quat& turn = pose.rotation;
  return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(pose.position));
}
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btVector3 FreeAxes(BodyBase::Axes frozen) { return btVector3(!frozen.x, !frozen.y, !frozen.z); }

/// One of Bullet's shapes and where it lies in its solid.
struct Piece {
  std::unique_ptr<btConvexShape> shape;
  btTransform place = btTransform::getIdentity();
  btVector3 halfSize;
};

/// A sheared box becomes the upright one with the same sides.
Piece MakePiece(const Box& box) {
  const auto& [right, up, forward] = box.halfAxes;
  btVector3 x = ToBullet(Normalised(right)), z = ToBullet(Normalised(Cross(right, up)));
  if (z.isZero()) {
    // It has no face, so one of its other axes must say which way it is turned.
    if (x.isZero()) x = ToBullet(Normalised(Cross(up, forward)));
    if (x.isZero()) x = {1, 0, 0};
    z = ToBullet(Normalised(forward - FromBullet(x) * Dot(forward, FromBullet(x))));
    btVector3 unused;
    if (z.isZero()) btPlaneSpace1(x, unused, z);
  }
  const btVector3 y = z.cross(x);
  Piece piece;
  piece.place = btTransform(btMatrix3x3(x, y, z).transpose(), ToBullet(box.centre));
  piece.halfSize = {Length(right), Length(up), Length(forward) < kThinnest ? kUsualHalfDepth : Length(forward)};
  piece.halfSize.setMax({kThinnest, kThinnest, kThinnest});
  piece.shape = std::make_unique<btBoxShape>(piece.halfSize);
  return piece;
}

Piece MakePiece(const Sphere& sphere) {
  const float radius = std::max(sphere.radius, kThinnest);
  Piece piece{.shape = std::make_unique<btSphereShape>(radius), .halfSize = {radius, radius, radius}};
  piece.place.setOrigin(ToBullet(sphere.centre));
  return piece;
}

/// Bullet's copy of a solid, in its world for as long as it exists.
class Copy {
 public:
  Copy(btDiscreteDynamicsWorld& world, const Solid& solid, Blueprint blueprint)
      : world_(world), blueprint_(std::move(blueprint)), kind_(solid.kind), from_(solid.pose), to_(solid.pose) {
    btCollisionShape* shape = MakeShape();
    const float mass = kind_ == Solid::Kind::Dynamic ? solid.mass : 0;
    btVector3 inertia(mass, mass, mass);
    if (!pieces_.empty()) shape->calculateLocalInertia(mass, inertia);
    body_ = std::make_unique<btRigidBody>(mass, nullptr, shape, inertia);
    body_->setUserPointer(this);
    Place(solid.pose);
    if (kind_ == Solid::Kind::Kinematic) body_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Nothing sleeps, because whatever a body rests on can be moved or resized without telling it.
    if (kind_ != Solid::Kind::Fixed) body_->setActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(body_.get());
  }
  ~Copy() { world_.removeRigidBody(body_.get()); }

  const Blueprint& blueprint() const { return blueprint_; }
  /// Different for every copy that is ever made, so that a joint can tell when its body was made anew.
  uint64_t id() const { return id_; }
  btRigidBody& body() { return *body_; }
  /// A frame given in the solid's frame, in Bullet's frame of the body, which is centred on its mass.
  btTransform InBody(const Pose& frame) const { return centre_.inverse() * ToBullet(frame); }
  const Solid::Part& PartAt(int childIndex) const { return blueprint_.parts()[compound_ ? childIndex : 0]; }

  void BeginStep(const Solid& solid) {
    from_ = std::exchange(to_, solid.pose);
    const float moved = Distance(from_.position, to_.position);
    if (kind_ == Solid::Kind::Dynamic) {
      Place(to_);
      body_->setLinearFactor(FreeAxes(solid.frozenPosition));
      body_->setAngularFactor(FreeAxes(solid.frozenRotation));
      body_->setLinearVelocity(ToBullet(solid.velocity));
      body_->setAngularVelocity(ToBullet(solid.spin));
    } else if (moved > (kind_ == Solid::Kind::Kinematic ? kLongestPush : 0)) {
      from_ = to_;
      Place(to_);
      world_.updateSingleAabb(body_.get());
    }
  }

  /// Into how many parts the step must be cut for it to meet even the thinnest wall.
  float SubstepsNeeded(const Solid& solid) const {
    if (kind_ != Solid::Kind::Dynamic || pieces_.empty()) return 1;
    const Vec3 velocity = solid.velocity + solid.force * (kPhysicsStepSeconds / solid.mass);
    return std::ceil(Length(velocity) * kPhysicsStepSeconds / thinnest_);
  }

  /// Prepares the substep that ends at this share of the step.
  void BeginSubstep(const Solid& solid, float share) {
    if (kind_ == Solid::Kind::Kinematic) {
      const Pose pose{Lerp(from_.position, to_.position, share), Slerp(from_.rotation, to_.rotation, share)};
      body_->setWorldTransform(ToBullet(pose) * centre_);
    } else if (kind_ == Solid::Kind::Dynamic) {
      body_->applyCentralForce(ToBullet(solid.force));
      body_->applyTorque(ToBullet(solid.torque));
      // Sweeping dulls a bounce, so it is kept for what is too fast even for the substeps.
      body_->setCcdMotionThreshold(SubstepsNeeded(solid) > kMostSubsteps ? thinnest_ : 0);
      body_->setCcdSweptSphereRadius(thinnest_ / 2);
    }
  }

  void EndStep(Solid& solid) const {
    if (kind_ != Solid::Kind::Dynamic) return;
    // Adding the change, rather than taking the place, leaves a frozen axis exactly as it was.
    const btTransform before = ToBullet(solid.pose) * centre_ * centre_.inverse();
    const btTransform after = body_->getWorldTransform() * centre_.inverse();
    solid.pose.position += FromBullet(after.getOrigin() - before.getOrigin());
    const btQuaternion turn = after.getRotation();
    if (!FreeAxes(solid.frozenRotation).isZero()) solid.pose.rotation = {turn.x(), turn.y(), turn.z(), turn.w()};
    solid.velocity = FromBullet(body_->getLinearVelocity());
    solid.spin = FromBullet(body_->getAngularVelocity());
  }

 private:
  btCollisionShape* MakeShape() {
    btVector3 moment(0, 0, 0);
    float volume = 0;
    for (const Solid::Part& part : blueprint_.parts()) {
      const Box* box = std::get_if<Box>(&part.shape);
      const Piece& piece = pieces_.emplace_back(box ? MakePiece(*box) : MakePiece(std::get<Sphere>(part.shape)));
      const btVector3& half = piece.halfSize;
      const float pieceVolume = half.x() * half.y() * half.z();
      volume += pieceVolume;
      moment += piece.place.getOrigin() * pieceVolume;
      thinnest_ = std::min(thinnest_, half[half.minAxis()]);
    }
    if (pieces_.empty()) return &nothing_;
    if (pieces_.size() == 1) {
      centre_ = pieces_[0].place;
      return pieces_[0].shape.get();
    }
    centre_.setOrigin(moment / volume);
    compound_ = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const Piece& piece : pieces_) compound_->addChildShape(centre_.inverse() * piece.place, piece.shape.get());
    return compound_.get();
  }

  void Place(const Pose& pose) {
    body_->setCenterOfMassTransform(ToBullet(pose) * centre_);
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
  }

  static inline uint64_t lastId_ = 0;
  btDiscreteDynamicsWorld& world_;
  uint64_t id_ = ++lastId_;
  Blueprint blueprint_;
  Solid::Kind kind_;
  Pose from_, to_;                                   ///< where the last step and this one were told it is
  btTransform centre_ = btTransform::getIdentity();  ///< of mass, in the solid
  float thinnest_ = kWorldReach;                     ///< half the least width of any piece
  std::vector<Piece> pieces_;
  btEmptyShape nothing_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
};

/// Bullet's world, with a look at each contact between finding and resolving it.
class World : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void Advance(float seconds, const Solver::Ignores& ignores, std::vector<Touch>& touches) {
    ignores_ = &ignores;
    touches_ = &touches;
    stepSimulation(seconds, /*maxSubSteps=*/0);
  }

  void performDiscreteCollisionDetection() override {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
      btPersistentManifold* manifold = getDispatcher()->getManifoldByIndexInternal(i);
      if (manifold->getNumContacts() > 0 && !IsForecast(manifold)) Review(*manifold);
    }
  }

 private:
  bool IsForecast(btPersistentManifold* manifold) const {
    return m_predictiveManifolds.findLinearSearch(manifold) < m_predictiveManifolds.size();
  }

  void Review(btPersistentManifold& manifold) {
    const btRigidBody &bodyA = *btRigidBody::upcast(manifold.getBody0()),
                      &bodyB = *btRigidBody::upcast(manifold.getBody1());
    const btManifoldPoint& first = manifold.getContactPoint(0);
    const Solid::Part& a = static_cast<const Copy*>(bodyA.getUserPointer())->PartAt(first.m_index0);
    const Solid::Part& b = static_cast<const Copy*>(bodyB.getUserPointer())->PartAt(first.m_index1);
    if ((*ignores_)(a.serial, b.serial)) return manifold.clearManifold();

    btVector3 sum(0, 0, 0);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      btManifoldPoint& point = manifold.getContactPoint(i);
      point.m_combinedFriction = std::sqrt(a.friction * b.friction);
      point.m_combinedRestitution = std::max(a.bounciness, b.bounciness);
      sum += point.getPositionWorldOnB();
    }
    touches_->push_back({a.serial, b.serial, FromBullet(sum / static_cast<float>(manifold.getNumContacts())),
                         FromBullet(first.m_normalWorldOnB),
                         FromBullet(bodyB.getLinearVelocity() - bodyA.getLinearVelocity())});
  }

  const Solver::Ignores* ignores_ = nullptr;
  std::vector<Touch>* touches_ = nullptr;
};

btDefaultCollisionConstructionInfo SmallPools() {
  constexpr int kPooledContacts = 512;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

class Solver3D : public Solver {
 public:
  Solver3D() {
    // Bullet's general test gives a ball a slightly wrong normal on a long wall, which bends every bounce.
    boxAndSphere_.m_swapped = true;
    dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereAndBox_);
    dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxAndSphere_);
    world_.setGravity({0, 0, 0});
    world_.setForceUpdateAllAabbs(false);
    btContactSolverInfo& tuning = world_.getSolverInfo();
    tuning.m_linearSlop = kRestingOverlap;
    tuning.m_restitutionVelocityThreshold = kSlowestBounce;
    tuning.m_splitImpulsePenetrationThreshold = 0;  // pushing things apart never speeds them up
  }

  ~Solver3D() override {
    for (auto& [serial, hold] : holds_) world_.removeConstraint(hold.constraint.get());
  }

  std::vector<Touch> Step(std::vector<Solid>& solids, const std::vector<Link>& links, const Ignores& ignores) override {
    if (solids.size() > kMostSolids) throw std::length_error("there are too many solid 3D colliders");
    // Out of the world while the bodies are brought up to date, since Bullet may not lose a body that is still held.
    for (auto& [serial, hold] : holds_) world_.removeConstraint(hold.constraint.get());
    std::vector<Copy*> copies;
    float needed = 1;
    for (const Solid& solid : solids) {
      Copy& copy = *copies.emplace_back(&CopyOf(solid));
      copy.BeginStep(solid);
      needed = std::max(needed, copy.SubstepsNeeded(solid));
    }
    DropDeparted(copies_, solids);
    HoldTogether(links);
    // A long chain stretches under its load unless the joints are worked out more thoroughly than contacts need.
    world_.getSolverInfo().m_numIterations = links.empty() ? kContactIterations : kJointIterations;

    std::vector<Touch> touches;
    const float substeps = std::min<float>(needed, kMostSubsteps);
    for (int substep = 1; substep <= substeps; ++substep) {
      for (size_t i = 0; i < solids.size(); ++i) copies[i]->BeginSubstep(solids[i], substep / substeps);
      world_.Advance(kPhysicsStepSeconds / substeps, ignores, touches);
    }
    for (size_t i = 0; i < solids.size(); ++i) copies[i]->EndStep(solids[i]);
    return touches;
  }

 private:
  /// A joint as Bullet has it, and the copies that it was made for.
  struct Hold {
    Link link;
    uint64_t first = 0, second = 0;
    std::unique_ptr<btTypedConstraint> constraint;
  };

  void HoldTogether(const std::vector<Link>& links) {
    std::map<int, Hold> kept;
    for (const Link& link : links) {
      Copy& first = *copies_.at(link.first);
      Copy* second = link.second ? copies_.at(link.second).get() : nullptr;
      Hold hold = holds_.count(link.serial) ? std::move(holds_.at(link.serial)) : Hold{};
      const uint64_t firstId = first.id(), secondId = second ? second->id() : 0;
      if (!hold.constraint || !(hold.link == link) || hold.first != firstId || hold.second != secondId) {
        hold = {link, firstId, secondId, MakeConstraint(link, first, second)};
      }
      world_.addConstraint(hold.constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/!link.collideConnected);
      kept.emplace(link.serial, std::move(hold));
    }
    holds_.swap(kept);
  }

  /// Bullet's hinge turns about the z axis of its frames.
  static std::unique_ptr<btTypedConstraint> MakeConstraint(const Link& link, Copy& first, Copy* second) {
    const Vec3 across = Cross({0, 0, 1}, link.axis);
    const float degrees = std::acos(std::clamp(link.axis.z, -1.f, 1.f)) / kRadiansPerDegree;
    const Quat toAxis = Length(across) > 1e-6f ? Quat::About(across, degrees)
                        : link.axis.z < 0      ? Quat::About({1, 0, 0}, 180)
                                               : Quat{};
    const Pose inFirst{link.anchorFirst, toAxis}, inSecond{link.anchorSecond, link.turn.Inverse() * toAxis};
    btRigidBody& a = first.body();
    btRigidBody& b = second ? second->body() : btTypedConstraint::getFixedBody();
    const btTransform inA = first.InBody(inFirst);
    const btTransform inB = second ? second->InBody(inSecond) : ToBullet(inSecond);
    if (link.kind == Link::Kind::Fixed) return std::make_unique<btFixedConstraint>(a, b, inA, inB);
    return std::make_unique<btHingeConstraint>(a, b, inA, inB);
  }

  Copy& CopyOf(const Solid& solid) {
    std::unique_ptr<Copy>& copy = copies_[solid.serial];
    Blueprint blueprint(solid, solid.pose);
    if (!copy || !copy->blueprint().Matches(blueprint)) {
      copy = std::make_unique<Copy>(world_, solid, std::move(blueprint));
    }
    return *copy;
  }

  btSphereBoxCollisionAlgorithm::CreateFunc sphereAndBox_, boxAndSphere_;
  btDefaultCollisionConfiguration configuration_{SmallPools()};
  btCollisionDispatcher dispatcher_{&configuration_};
  // Bullet's usual tree compares addresses, so it would not give the same run twice.
  bt32BitAxisSweep3 broadphase_{btVector3(1, 1, 1) * -kWorldReach, btVector3(1, 1, 1) * kWorldReach, kMostCopies,
                                nullptr, /*disableRaycastAccelerator=*/true};
  btSequentialImpulseConstraintSolver constraints_;
  World world_{&dispatcher_, &broadphase_, &constraints_, &configuration_};
  std::map<int, std::unique_ptr<Copy>> copies_;
  std::map<int, Hold> holds_;  ///< by the serial of its joint
};

}  // namespace

std::unique_ptr<Solver> MakeSolver3D() { return std::make_unique<Solver3D>(); }

}  // namespace vorby::physics
