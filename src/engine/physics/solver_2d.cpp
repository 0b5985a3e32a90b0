// The 2D solver, on Box2D.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/solver.h"

namespace vorby::physics {
namespace {

// Moves solids through one physics step in a Box2D world and returns the contacts met on the way.
// A step first matches a lasting body to each solid by serial, then brings the joints into line
// with those bodies, and then runs the world in one to eight substeps. Forces go in before each
// substep, while a listener drops ignored contacts and records the others. Afterwards the dynamic
// solids read back their pose and motion. Bodies must be settled before joints, because joints are
// compared by body address and vanish with their bodies.
constexpr int kVelocityIterations = 8, kPositionIterations = 3;
constexpr float kMostSubsteps = 8;

b2Vec2 ToBox2D(Vec3 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

/// The turn about z in degrees, whichever way round the object faces.
float FlatAngle(const Pose& pose) { return AngleOf((pose.rotation * Vec3{1, 0, 0}).xy()); }
Quat FlatTurn(float degrees) { return Quat::About({0, 0, 1}, degrees); }

/// Box2D cannot hold a sliver.
bool IsThickEnough(const Polygon& piece) { return Area(piece) > b2_linearSlop * Length(Bounds(piece).size()); }

/// Box2D's copy of a solid, in its world for as long as it exists.
class Copy {
 public:
  Copy(b2Body& ground, const Solid& solid, Blueprint blueprint) : ground_(ground), blueprint_(std::move(blueprint)) {
    b2BodyDef definition;
    definition.type = solid.kind == Solid::Kind::Dynamic     ? b2_dynamicBody
                      : solid.kind == Solid::Kind::Kinematic ? b2_kinematicBody
                                                             : b2_staticBody;
    definition.position = ToBox2D(solid.pose.position);
    definition.angle = FlatAngle(solid.pose) * kRadiansPerDegree;
    definition.fixedRotation = solid.frozenRotation.z;
    body_ = ground.GetWorld()->CreateBody(&definition);
    // Fixtures come before the mass, which rescales what they weigh, and the mass before the hold,
    // which is anchored at the centre of mass.
    for (const Solid::Part& part : blueprint_.parts()) AddFixtures(part);
    if (solid.kind != Solid::Kind::Dynamic) return;
    SetMass(solid.mass);
    HoldFrozenAxes(solid.frozenPosition);
  }
  // This takes `hold_` and any scene joints on the body along, and `Joints` hears of them through
  // `SayGoodbye`.
  ~Copy() { ground_.GetWorld()->DestroyBody(body_); }

  const Blueprint& blueprint() const { return blueprint_; }
  b2Body& body() const { return *body_; }

  void BeginStep(const Solid& solid) {
    constexpr float kUnturned = 1e-5f;
    const b2Vec2 way = ToBox2D(solid.pose.position) - body_->GetPosition();
    // Box2D's angle keeps counting past a full turn, so the difference is wrapped to the shorter
    // way round: from 350 to 10 degrees is 20, not -340.
    const float turn = std::remainder(FlatAngle(solid.pose) * kRadiansPerDegree - body_->GetAngle(), 2 * kPi);
    // A short move becomes the velocity that closes the gap within one step, so the body pushes
    // what it meets. With no gap that velocity is zero, which stops last step's motion. A longer
    // move falls through and is a jump.
    if (solid.kind == Solid::Kind::Kinematic && way.Length() <= kLongestPush) {
      return SetMotion((1 / kPhysicsStepSeconds) * way, turn / kPhysicsStepSeconds);
    }
    // The angle has been through a quaternion and back, so it needs a tolerance that the position
    // does not.
    if (way != b2Vec2_zero || std::abs(turn) > kUnturned) {
      // Adding the turn keeps the running count: a body at 370 degrees told to face 15 goes to
      // 375. Setting 15 would look like a whole turn to a hinge with limits.
      body_->SetTransform(ToBox2D(solid.pose.position), body_->GetAngle() + turn);
      // The old hold is anchored where the body was and would drag it back.
      HoldFrozenAxes(solid.frozenPosition);
    }
    SetMotion(ToBox2D(solid.velocity), solid.spin.z);
    // Box2D sweeps every body against fixed things, but only a bullet against other bodies.
    body_->SetBullet(Length(solid.velocity) * kPhysicsStepSeconds > thinnest_);
    // Read after any jump, so that `EndStep` sees just the turn that the world made.
    angleBefore_ = body_->GetAngle();
  }

  void BeginSubstep(const Solid& solid) {
    // Box2D clears forces at the end of its step, so they are given anew for each substep.
    body_->ApplyForceToCenter(ToBox2D(solid.force), /*wake=*/true);
    body_->ApplyTorque(solid.torque.z, /*wake=*/true);
  }

  void EndStep(Solid& solid) const {
    if (solid.kind != Solid::Kind::Dynamic) return;
    solid.pose.position = Vec3(FromBox2D(body_->GetPosition()), solid.pose.position.z);
    // Only the change is applied, about the world's z. Taking the body's angle as the whole
    // rotation would lose a tilt or a flip about another axis.
    solid.pose.rotation = FlatTurn((body_->GetAngle() - angleBefore_) / kRadiansPerDegree) * solid.pose.rotation;
    solid.velocity = FromBox2D(body_->GetLinearVelocity());
    solid.spin = {0, 0, body_->GetAngularVelocity()};
  }

 private:
  void AddFixtures(const Solid::Part& part) {
    const Vec2 size = Bounds(part.shape).size();
    thinnest_ = std::min({thinnest_, size.x / 2, size.y / 2});
    if (const auto* circle = std::get_if<Circle>(&part.shape)) {
      b2CircleShape shape;
      shape.m_p = ToBox2D(circle->centre);
      shape.m_radius = std::max(circle->radius, b2_linearSlop);
      return AddFixture(part, shape);
    }
    for (const Polygon& piece : ConvexPieces(std::get<Polygon>(part.shape), b2_maxPolygonVertices)) {
      // With a slop of 0.005, a piece 1 long and 0.004 thick has too little area and gets no
      // fixture.
      if (!IsThickEnough(piece)) continue;
      std::vector<b2Vec2> corners;
      for (Vec2 point : piece.points) corners.push_back(ToBox2D(point));
      b2PolygonShape shape;
      shape.Set(corners.data(), static_cast<int>(corners.size()));
      AddFixture(part, shape);
    }
  }

  void AddFixture(const Solid::Part& part, const b2Shape& shape) {
    b2FixtureDef definition;
    // Box2D clones the shape, so the caller's may live on the stack.
    definition.shape = &shape;
    // Equal density shares the weight out by area; `SetMass` then scales the total.
    definition.density = 1;
    definition.friction = part.friction;
    definition.restitution = part.bounciness;
    definition.restitutionThreshold = kSlowestBounce;
    definition.userData.pointer = part.serial;
    body_->CreateFixture(&definition);
  }

  void SetMass(float mass) {
    b2MassData data;
    body_->GetMassData(&data);
    // Inertia grows in step with mass: 2 at mass 4 becomes 3 at mass 6. Without fixtures there is
    // nothing to scale, so the mass itself serves as inertia.
    data.I = data.mass > 0 ? data.I * mass / data.mass : mass;
    data.mass = mass;
    body_->SetMassData(&data);
  }

  /// Box2D has no frozen axes, so a pin or a rail holds the body where it is now.
  void HoldFrozenAxes(BodyBase::Axes frozen) {
    b2World& world = *ground_.GetWorld();
    if (hold_) world.DestroyJoint(std::exchange(hold_, nullptr));
    if (frozen.x && frozen.y) {
      b2RevoluteJointDef pin;
      pin.Initialize(&ground_, body_, body_->GetWorldCenter());
      hold_ = world.CreateJoint(&pin);
    } else if (frozen.x || frozen.y) {
      b2WheelJointDef rail;
      // The swapped flags give the free direction: a frozen y yields (1, 0), a rail along x. A
      // wheel joint still lets the body spin, which a prismatic one would not.
      rail.Initialize(&ground_, body_, body_->GetWorldCenter(), b2Vec2(frozen.y, frozen.x));
      hold_ = world.CreateJoint(&rail);
    }
  }

  void SetMotion(b2Vec2 velocity, float spin) {
    body_->SetLinearVelocity(velocity);
    body_->SetAngularVelocity(spin);
  }

  b2Body& ground_;
  Blueprint blueprint_;
  b2Body* body_ = nullptr;
  b2Joint* hold_ = nullptr;
  float thinnest_ = b2_maxFloat;  ///< half the least width of any part
  float angleBefore_ = 0;
};

/// Looks at each contact between finding and resolving it.
class Listener : public b2ContactListener {
 public:
  explicit Listener(const Solver::Ignores& ignores) : ignores_(ignores) {}
  // A pair that stays in contact can appear once for each substep.
  std::vector<Touch> touches;

  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    b2Fixture &a = *contact->GetFixtureA(), &b = *contact->GetFixtureB();
    const int first = static_cast<int>(a.GetUserData().pointer), second = static_cast<int>(b.GetUserData().pointer);
    // Box2D enables the contact again at its next update, so the question is asked afresh each
    // time.
    if (ignores_(first, second)) return contact->SetEnabled(false);
    b2WorldManifold where;
    contact->GetWorldManifold(&where);
    // With one point both indices are 0 and the middle is that point; with two it lies halfway
    // between them.
    const b2Vec2 middle = 0.5f * (where.points[0] + where.points[contact->GetManifold()->pointCount - 1]);
    // Box2D's normal runs from the first to the second, so it is turned round here. The velocity
    // is the second's relative to the first.
    touches.push_back({first, second, FromBox2D(middle), FromBox2D(-where.normal),
                       FromBox2D(b.GetBody()->GetLinearVelocity() - a.GetBody()->GetLinearVelocity())});
  }

 private:
  const Solver::Ignores& ignores_;
};

/// Box2D's joints for the scene's, rebuilt whenever a joint or a body that it holds changes.
class Joints : public b2DestructionListener {
 public:
  explicit Joints(b2World& world) : world_(world) { world.SetDestructionListener(this); }

  /// `bodyOf` gives Box2D's body for a serial, the ground for 0.
  template <class BodyOf>
  void Update(const std::vector<Link>& links, BodyOf bodyOf) {
    std::map<int, Held> kept;
    for (const Link& link : links) {
      b2Body &first = bodyOf(link.first), &second = bodyOf(link.second);
      // Taking the entry out leaves in `held_`, after the loop, just the joints whose links are
      // gone.
      auto old = held_.extract(link.serial);
      if (old && old.mapped().Holds(link, first, second)) {
        kept.insert(std::move(old));
        continue;
      }
      if (old && old.mapped().joint) world_.DestroyJoint(old.mapped().joint);
      kept[link.serial] = {link, &first, &second, Make(link, first, second)};
    }
    for (auto& [serial, gone] : held_) {
      if (gone.joint) world_.DestroyJoint(gone.joint);
    }
    held_.swap(kept);
  }

  /// Box2D destroys the joints of a body that it destroys.
  void SayGoodbye(b2Joint* joint) override {
    for (auto& [serial, held] : held_) {
      // Cleared rather than erased, so that `Update` makes the joint anew and does not destroy it
      // twice.
      if (held.joint == joint) held.joint = nullptr;
    }
  }
  void SayGoodbye(b2Fixture*) override {}

 private:
  struct Held {
    Link link;
    b2Body *first = nullptr, *second = nullptr;
    b2Joint* joint = nullptr;

    bool Holds(const Link& other, b2Body& a, b2Body& b) const {
      // The address alone would not do, since a new body may get the memory of an old one; by then
      // the old one's joint is null.
      return joint && link == other && first == &a && second == &b;
    }
  };

  b2Joint* Make(const Link& link, b2Body& first, b2Body& second) {
    const float turn = AngleOf((link.turn * Vec3{1, 0, 0}).xy()) * kRadiansPerDegree;
    const auto fill = [&](b2JointDef& definition, b2Vec2& anchorA, b2Vec2& anchorB, float& reference) {
      definition.bodyA = &first;
      definition.bodyB = &second;
      definition.collideConnected = link.collideConnected;
      anchorA = ToBox2D(link.anchorFirst);
      anchorB = ToBox2D(link.anchorSecond);
      // Limits count from here: with a turn of 30 degrees and limits of -10 and 10, the second
      // body may stand 20 to 40 degrees from the first.
      reference = turn;
    };
    if (link.kind == Link::Kind::Fixed) {
      b2WeldJointDef weld;
      fill(weld, weld.localAnchorA, weld.localAnchorB, weld.referenceAngle);
      return world_.CreateJoint(&weld);
    }
    b2RevoluteJointDef hinge;
    fill(hinge, hinge.localAnchorA, hinge.localAnchorB, hinge.referenceAngle);
    hinge.enableLimit = link.limited;
    hinge.lowerAngle = link.lowest * kRadiansPerDegree;
    hinge.upperAngle = link.highest * kRadiansPerDegree;
    return world_.CreateJoint(&hinge);
  }

  b2World& world_;
  std::map<int, Held> held_;
};

class Solver2D : public Solver {
 public:
  Solver2D() {
    // Nothing sleeps, because whatever a body rests on can be moved or resized without telling it.
    world_.SetAllowSleeping(false);
    const b2BodyDef fixed;
    // It has no fixtures, so nothing collides with it; it only anchors joints and holds.
    ground_ = world_.CreateBody(&fixed);
  }

  std::vector<Touch> Step(std::vector<Solid>& solids, const std::vector<Link>& links, const Ignores& ignores) override {
    std::vector<Copy*> copies;
    float fastest = 0;
    for (const Solid& solid : solids) {
      copies.emplace_back(&CopyOf(solid))->BeginStep(solid);
      // Includes what the force will add during the step, so that a hard push from rest also gets
      // enough substeps.
      fastest = std::max(fastest, Length(solid.velocity + solid.force * (kPhysicsStepSeconds / solid.mass)));
    }
    DropDeparted(copies_, solids);
    // A link to a serial without a copy makes `at` throw.
    joints_.Update(links, [this](int serial) -> b2Body& { return serial ? copies_.at(serial)->body() : *ground_; });

    Listener listener(ignores);
    world_.SetContactListener(&listener);
    // Box2D slows down whatever would go too far in one of its steps.
    const float substeps = std::min(std::floor(fastest * kPhysicsStepSeconds / b2_maxTranslation) + 1, kMostSubsteps);
    for (int substep = 0; substep < substeps; ++substep) {
      for (size_t i = 0; i < solids.size(); ++i) copies[i]->BeginSubstep(solids[i]);
      world_.Step(kPhysicsStepSeconds / substeps, kVelocityIterations, kPositionIterations);
    }
    // The listener is local, so the world must let go of it before this returns.
    world_.SetContactListener(nullptr);
    for (size_t i = 0; i < solids.size(); ++i) copies[i]->EndStep(solids[i]);
    return std::move(listener.touches);
  }

 private:
  Copy& CopyOf(const Solid& solid) {
    std::unique_ptr<Copy>& copy = copies_[solid.serial];
    Blueprint blueprint(solid, {solid.pose.position, FlatTurn(FlatAngle(solid.pose))});
    // A new serial starts with a null copy. A changed blueprint replaces the body, and joints on
    // the old one are remade in the same step.
    if (!copy || !copy->blueprint().Matches(blueprint)) {
      copy = std::make_unique<Copy>(*ground_, solid, std::move(blueprint));
    }
    return *copy;
  }

  // Declared first and so destroyed last, since the copies destroy their bodies through it. It has
  // no gravity; the solids' own forces must bring any.
  b2World world_{b2Vec2_zero};
  b2Body* ground_ = nullptr;
  /// Before the copies, so that it hears of the joints that go with their bodies.
  Joints joints_{world_};
  std::map<int, std::unique_ptr<Copy>> copies_;
};

}  // namespace

std::unique_ptr<Solver> MakeSolver2D() { return std::make_unique<Solver2D>(); }

}  // namespace vorby::physics
