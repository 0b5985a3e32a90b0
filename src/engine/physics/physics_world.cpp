/*
 * Runs each frame's physics over the colliders, bodies and joints added here, kept in maps by
 * serial. A step takes in what the game has moved, pairs colliders with their owning bodies, lets
 * a 2D and a 3D solver move the dynamic ones, then tests triggers at the new places and hands all
 * contacts to `contacts_`. Between steps objects are shown only part of the way, so BeginFrame
 * must put them at the end of the last step before Step runs. Throughout, a LiveBody counts as
 * dynamic when it has a `motion`.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/run_state.h"
#include "engine/physics/joint.h"
#include "engine/runtime.h"

namespace vorby {
namespace {

using physics::Solid;

constexpr float kLeastMass = 1e-4f;

const FrameHook kBeginFrame(Phase::FrameStart, [] { PhysicsWorld::Get().BeginFrame(); });
const FrameHook kStep(Phase::Physics, [] { PhysicsWorld::Get().Step(); });
const FrameHook kShow(Phase::Pointer, [] { PhysicsWorld::Get().ShowBetweenSteps(); });
const FrameHook kResetGravity(Phase::SceneChange, [] { PhysicsWorld::Get().gravity = PhysicsWorld::kUsualGravity; });

Vec3 Without(Vec3 v, BodyBase::Axes frozen) { return {frozen.x ? 0 : v.x, frozen.y ? 0 : v.y, frozen.z ? 0 : v.z}; }
// Dividing, rather than subtracting a share, means that no drag of zero or more can turn the
// motion round: where drag times step is 0.25 a speed of 10 becomes 8, and where it is 4 it
// becomes 2.
Vec3 Slowed(Vec3 v, float drag) { return v / (1 + drag * kPhysicsStepSeconds); }

bool IsButton(const Collider& loose) { return !loose.isTrigger && loose.layer() >= Layer::Hud; }

int DepthInTree(const Node& node) {
  int depth = 0;
  for (Ref<Object> above = node.parent(); above; above = above->parent()) ++depth;
  return depth;
}

/// The ground that a collider has covered in a step.
struct Sweep {
  size_t member = 0;
  Rect bounds;
  Vec3 leap;  ///< its travel, when that is so long that it could have passed through something

  Sweep(size_t index, const physics::Shape& shape, Vec3 travel) : member(index), bounds(physics::Bounds(shape)) {
    if (Length(travel) <= std::min(bounds.size().x, bounds.size().y) / 2) return;
    leap = travel;
    // The collider came from its present place minus the leap, so the bounds grow backwards: with
    // x from 5 to 6, a leap of 3 gives 2 to 6, and a leap of -3 gives 5 to 9.
    bounds.min -= Vec2{std::max(leap.x, 0.f), std::max(leap.y, 0.f)};
    bounds.max -= Vec2{std::min(leap.x, 0.f), std::min(leap.y, 0.f)};
  }
};

/// Visits the pairs whose bounds meet, the earlier member first.
template <class Visit>
void ForEachNearPair(std::vector<Sweep> sweeps, Visit visit) {
  std::stable_sort(sweeps.begin(), sweeps.end(),
                   [](const Sweep& a, const Sweep& b) { return a.bounds.min.x < b.bounds.min.x; });
  for (auto a = sweeps.begin(); a != sweeps.end(); ++a) {
    for (auto b = a + 1; b != sweeps.end() && b->bounds.min.x <= a->bounds.max.x; ++b) {
      if (b->bounds.min.y > a->bounds.max.y || a->bounds.min.y > b->bounds.max.y) continue;
      // Sorting by left edge has lost the order of members. It is restored because members run by
      // serial, and contact keys hold the lower serial first.
      a->member < b->member ? visit(*a, *b) : visit(*b, *a);
    }
  }
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() { return RunWide<PhysicsWorld>(); }

void PhysicsWorld::Add(Collider& collider) {
  // Colliders, bodies and joints share one counter, so a solid named after a loose collider is
  // never mistaken for a body's. The first serial is 1, which leaves 0 to mean the world in a
  // Link.
  collider.serial_ = ++lastSerial_;
  colliders_[collider.serial_] = &collider;
}

void PhysicsWorld::Remove(const Collider& collider) { colliders_.erase(collider.serial_); }

void PhysicsWorld::Add(BodyBase& body) {
  body.serial_ = ++lastSerial_;
  bodies_[body.serial_] = {.body = &body, .is2D = dynamic_cast<Body2D*>(&body) != nullptr};
}

void PhysicsWorld::Remove(const BodyBase& body) { bodies_.erase(body.serial_); }

void PhysicsWorld::Add(Joint& joint) {
  joint.serial_ = ++lastSerial_;
  joints_[joint.serial_] = &joint;
}

void PhysicsWorld::Remove(const Joint& joint) { joints_.erase(joint.serial_); }

void PhysicsWorld::SetIgnored(Collider& collider, Ref<Collider> other, bool ignored) {
  std::erase_if(collider.ignored_, [other](Ref<Collider> known) { return !known || known == other; });
  if (ignored) collider.ignored_.push_back(other);
}

void PhysicsWorld::BeginFrame() {
  // Must come before Show, which would otherwise overwrite whatever the game has done to a
  // placement since the last one.
  NoticeChanges();
  Show(1);
}

void PhysicsWorld::Step() {
  secondsSinceStep_ -= kPhysicsStepSeconds;
  // When the last body has gone, open contacts still need a pass: nothing is gathered, so the
  // update is given an empty set.
  if (bodies_.empty() && contacts_.empty()) return;
  NoticeChanges();
  physics::ContactSet found;
  std::vector<Member> members = Gather();
  const bool moved2D = Solve(true, members, found), moved3D = Solve(false, members, found);
  // Both solves have read these by now. Clearing them makes a force last for one step.
  for (auto& [serial, live] : bodies_) live.body->force_ = live.body->torque_ = {};
  if (moved2D || moved3D) {
    Show(1);
    for (Member& member : members) member.shape = physics::ShapeOf(*member.collider);
  }
  FindOverlaps(members, found);
  contacts_.Update(found);
}

void PhysicsWorld::ShowBetweenSteps() {
  // Step takes off a whole step, so this can be negative until the frame's time is added. If a
  // step were 0.02 s, with 0.015 s left over and a frame of 0.01 s, it would go to -0.005, then
  // 0.005, and bodies would be shown a quarter of the way.
  secondsSinceStep_ = std::clamp(secondsSinceStep_ + DeltaTime(), 0.f, kPhysicsStepSeconds);
  NoticeChanges();
  Show(secondsSinceStep_ / kPhysicsStepSeconds);
}

void PhysicsWorld::NoticeChanges() {
  for (auto& [serial, live] : bodies_) {
    if (live.body->kinematic) {
      live.motion.reset();
    } else if (live.motion) {
      live.motion->NoticeChanges(*live.body);
    } else {
      live.motion.emplace(*live.body);
    }
  }
}

void PhysicsWorld::Show(float share) {
  // Parents go first, because moving one carries its children along.
  std::vector<std::pair<int, LiveBody*>> moving;
  for (auto& [serial, live] : bodies_) {
    if (live.motion) moving.emplace_back(DepthInTree(*live.body), &live);
  }
  std::stable_sort(moving.begin(), moving.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, live] : moving) live->motion->Show(*live->body, share);
}

std::vector<PhysicsWorld::Member> PhysicsWorld::Gather() const {
  std::unordered_map<const Object*, const LiveBody*> bodies2D, bodies3D;
  bool buttonsCount = false;
  for (const auto& [serial, live] : bodies_) {
    (live.is2D ? bodies2D : bodies3D).emplace(live.body->object().get(), &live);
    buttonsCount |= live.body->layer() >= Layer::Hud;
  }

  std::vector<Member> members;
  members.reserve(colliders_.size());
  for (const auto& [serial, collider] : colliders_) {
    const auto& bodies = collider->is2D() ? bodies2D : bodies3D;
    if (bodies.empty()) continue;
    const LiveBody* owner = nullptr;
    // The nearest body at or above the collider owns it, so a body nested under another takes the
    // colliders below itself.
    for (Ref<Object> above = collider->object(); above && !owner; above = above->parent()) {
      if (const auto found = bodies.find(above.get()); found != bodies.end()) owner = found->second;
    }
    if (!owner && !buttonsCount && IsButton(*collider)) continue;
    members.push_back({collider.get(), owner, physics::ShapeOf(*collider)});
  }
  return members;
}

bool PhysicsWorld::Solve(bool is2D, const std::vector<Member>& members, physics::ContactSet& found) {
  std::unique_ptr<physics::Solver>& solver = is2D ? solver2D_ : solver3D_;
  const auto needsSolver = [is2D](const auto& entry) { return entry.second.is2D == is2D && entry.second.motion; };
  if (std::none_of(bodies_.begin(), bodies_.end(), needsSolver)) {
    solver.reset();
    return false;
  }
  if (!solver) solver = is2D ? physics::MakeSolver2D() : physics::MakeSolver3D();

  // Members were gathered in serial order, so a binary search finds one. The serial must belong to
  // a member, as a missing one is not detected.
  const auto member = [&members](int serial) -> const Member& {
    return *std::partition_point(members.begin(), members.end(),
                                 [serial](const Member& m) { return m.collider->serial_ < serial; });
  };
  const std::vector<physics::Link> links = Links(is2D);
  std::vector<Solid> solids = Solids(is2D, members, links);
  for (const physics::Touch& touch :
       solver->Step(solids, links, [&](int a, int b) { return Ignores(member(a), member(b)); })) {
    // A solver may report a pair either way round, but contacts keep the lower serial first. A
    // touch of 9 and 4 with normal (0, 1, 0) becomes a contact of 4 and 9 with normal (0, -1, 0),
    // and the relative velocity flips with it.
    const auto [first, second] = std::minmax(touch.first, touch.second);
    const float sign = first == touch.first ? 1 : -1;
    physics::Contact contact = ContactOf(member(first), member(second));
    contact.point = touch.point;
    contact.normal = touch.normal * sign;
    contact.relativeVelocity = touch.relativeVelocity * sign;
    found.try_emplace({first, second, false}, contact);
  }
  for (const Solid& solid : solids) {
    if (solid.kind != Solid::Kind::Dynamic) continue;
    LiveBody& live = bodies_.at(solid.serial);
    live.motion->StepTo(solid.pose);
    live.body->velocity = Without(solid.velocity, solid.frozenPosition);
    live.body->angularVelocity = Without(solid.spin, solid.frozenRotation) / kRadiansPerDegree;
  }
  return true;
}

std::vector<Solid> PhysicsWorld::Solids(bool is2D, const std::vector<Member>& members,
                                        const std::vector<physics::Link>& links) const {
  std::vector<Solid> solids;
  // Holds indices rather than pointers, because `solids` moves its elements as it grows. For the
  // same reason a reference from solidOf is good only until the next solid is added.
  std::unordered_map<const LiveBody*, size_t> places;
  const auto solidOf = [&](const LiveBody& live) -> Solid& {
    const auto [place, isNew] = places.emplace(&live, solids.size());
    return isNew ? solids.emplace_back(SolidOf(live)) : solids[place->second];
  };
  // A dynamic body moves even when there is nothing solid about it.
  for (const auto& [serial, live] : bodies_) {
    if (live.is2D == is2D && live.motion) solidOf(live);
  }
  for (const physics::Link& link : links) {
    for (const int serial : {link.first, link.second}) {
      if (serial) solidOf(bodies_.at(serial));
    }
  }
  for (const Member& member : members) {
    const Collider& collider = *member.collider;
    if (collider.isTrigger || collider.is2D() != is2D) continue;
    Solid& solid = member.owner ? solidOf(*member.owner)
                                : solids.emplace_back(Solid{.serial = collider.serial_, .pose = {collider.position()}});
    solid.parts.push_back({collider.serial_, member.shape, collider.friction, collider.bounciness});
  }
  return solids;
}

std::vector<physics::Link> PhysicsWorld::Links(bool is2D) {
  const auto liveOf = [&](Ref<BodyBase> body) -> const LiveBody* {
    if (!body) return nullptr;
    const auto found = bodies_.find(body->serial_);
    const bool here = found != bodies_.end() && found->second.body == body && found->second.is2D == is2D;
    return here ? &found->second : nullptr;
  };
  std::vector<physics::Link> links;
  for (const auto& [serial, joint] : joints_) {
    if (joint->is2D() != is2D) continue;
    const Ref<BodyBase> ownBody = joint->Get<BodyBase>();
    if (!ownBody && !std::exchange(joint->complained_, true)) log::Error("The joint on {} has no body", joint->name());
    const LiveBody* own = liveOf(ownBody);
    const LiveBody* other = liveOf(joint->connectedBody);
    if (!own) continue;
    // The joint keeps its hold while the connected body is switched off, so when that returns it
    // resumes with the old anchors.
    if (joint->connectedBody && !other) continue;
    if (!joint->attached_ || joint->attachedTo_ != joint->connectedBody) Attach(*joint, *own, other);
    // The body that it held has gone, or been switched off.
    if (joint->holdsBody_ && !other) continue;
    physics::Link link{.serial = serial,
                       .first = own->body->serial_,
                       .second = other ? other->body->serial_ : 0,
                       .anchorFirst = joint->ownAnchor_,
                       .anchorSecond = joint->otherAnchor_,
                       .turn = joint->turn_,
                       .collideConnected = joint->collideConnected};
    joint->Describe(link);
    links.push_back(link);
  }
  return links;
}

// Poses carry no scale, so anchors are taken to the world first and then into each body's frame:
// for an unturned body at (2, 0, 0), the world point (2, 1, 0) becomes (0, 1, 0).
void PhysicsWorld::Attach(Joint& joint, const LiveBody& own, const LiveBody* other) const {
  const physics::Pose first = PoseOf(own);
  const Vec3 point = joint.ToWorld(joint.anchor);
  const Quat back = first.rotation.Inverse();
  joint.ownAnchor_ = back * (point - first.position);
  if (other) {
    const physics::Pose second = PoseOf(*other);
    const Vec3 held = joint.connectedAnchor ? other->body->ToWorld(*joint.connectedAnchor) : point;
    joint.otherAnchor_ = second.rotation.Inverse() * (held - second.position);
    joint.turn_ = back * second.rotation;
  } else {
    // The world's frame is the unturned origin, so a point in it needs no conversion, and its turn
    // relative to the body is just the inverse of the body's.
    joint.otherAnchor_ = joint.connectedAnchor.value_or(point);
    joint.turn_ = back;
  }
  joint.attached_ = true;
  joint.attachedTo_ = joint.connectedBody;
  joint.holdsBody_ = other != nullptr;
}

physics::Pose PhysicsWorld::PoseOf(const LiveBody& live) {
  return live.motion ? live.motion->pose() : physics::Pose{live.body->position(), live.body->rotation()};
}

Solid PhysicsWorld::SolidOf(const LiveBody& live) const {
  const BodyBase& body = *live.body;
  if (!live.motion) return {body.serial_, Solid::Kind::Kinematic, {body.position(), body.rotation()}};
  const float mass = std::max(body.mass, kLeastMass);
  // Gravity goes in as a force, so it is multiplied by the same raised mass that the solver gets:
  // at mass 2 and gravityScale 1, the usual -9.81 becomes -19.62, and bodies of different mass
  // fall alike.
  return {.serial = body.serial_,
          .kind = Solid::Kind::Dynamic,
          .pose = live.motion->pose(),
          .mass = mass,
          .velocity = Without(Slowed(body.velocity, body.drag), body.frozenPosition),
          .spin = Without(Slowed(body.angularVelocity, body.angularDrag), body.frozenRotation) * kRadiansPerDegree,
          .force = Without(body.force_ + gravity * (body.gravityScale * mass), body.frozenPosition),
          .torque = body.torque_,
          .frozenPosition = body.frozenPosition,
          .frozenRotation = body.frozenRotation};
}

void PhysicsWorld::FindOverlaps(const std::vector<Member>& members, physics::ContactSet& found) const {
  std::vector<Sweep> sweeps;
  for (const Member& member : members) {
    const bool isDynamic = member.owner && member.owner->motion;
    sweeps.emplace_back(sweeps.size(), member.shape, isDynamic ? member.owner->motion->travel() : Vec3{});
  }
  ForEachNearPair(std::move(sweeps), [&](const Sweep& first, const Sweep& second) {
    const Member &a = members[first.member], &b = members[second.member];
    // Pairs of solid colliders are left to the solvers. Two colliders without a body share the
    // null owner and are skipped like two of one body, so at least one side must have a body.
    if (a.owner == b.owner || !(a.collider->isTrigger || b.collider->isTrigger) || Ignores(a, b)) return;
    const physics::ContactKey key{a.collider->serial_, b.collider->serial_, true};
    // With the second taken as still, the first moves by the difference: leaps of 3 and -1 along x
    // make 4, and equal leaps cancel out.
    const Vec3 leap = first.leap - second.leap;
    // A pair already in contact is judged by its end place alone. Its way may begin inside, so
    // testing that would keep a contact which a fast body has just left.
    const bool overlap = leap == Vec3{} || contacts_.Has(key) ? physics::Overlap(a.shape, b.shape)
                                                              : physics::OverlapOnTheWay(a.shape, leap, b.shape);
    if (overlap) found.emplace(key, ContactOf(a, b));
  });
}

// SetIgnored writes to one collider's list only, so both are searched.
bool PhysicsWorld::Ignores(const Member& a, const Member& b) {
  const auto lists = [](const Collider& one, const Collider* other) {
    return std::find(one.ignored_.begin(), one.ignored_.end(), other) != one.ignored_.end();
  };
  return lists(*a.collider, b.collider) || lists(*b.collider, a.collider);
}

physics::Contact PhysicsWorld::ContactOf(const Member& first, const Member& second) {
  const auto side = [](const Member& member) {
    return physics::Contact::Side{member.collider, member.owner ? member.owner->body : Ref<BodyBase>()};
  };
  return {{side(first), side(second)}, first.collider->isTrigger || second.collider->isTrigger};
}

}  // namespace vorby
