#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/motion.h"
#include "engine/physics/solver.h"

namespace vorby {

class Joint;

/// Knows the live colliders and bodies, and steps them. Everything is ordered by serial, which is the order of
/// enabling, so that a run can be repeated. With no body a step does nothing, and a solver exists only while it has a
/// dynamic body to move.
class PhysicsWorld {
 public:
  static constexpr Vec3 kUsualGravity{0, -9.81f, 0};
  static PhysicsWorld& Get();

  Vec3 gravity = kUsualGravity;

  void Add(Collider& collider);
  void Remove(const Collider& collider);
  void EndContactsOf(const Collider& collider) { contacts_.EndAllOf(collider); }
  void Add(BodyBase& body);
  void Remove(const BodyBase& body);
  void Add(Joint& joint);
  void Remove(const Joint& joint);
  static void SetIgnored(Collider& collider, Ref<Collider> other, bool ignored);
  const std::map<int, Ref<Collider>>& colliders() const { return colliders_; }

  // The moments of a frame, in order.

  /// Puts dynamic bodies where physics has them.
  void BeginFrame();
  void Step();
  /// Puts dynamic bodies where they are at this frame's time.
  void ShowBetweenSteps();

 private:
  struct LiveBody {
    Ref<BodyBase> body;
    bool is2D = false;
    std::optional<physics::Motion> motion;  ///< while it is dynamic
  };
  /// A collider as it is at one moment of a step.
  struct Member {
    Collider* collider = nullptr;
    const LiveBody* owner = nullptr;
    physics::Shape shape;
  };

  void NoticeChanges();
  void Show(float share);
  std::vector<Member> Gather() const;
  /// Returns whether there was anything to move.
  bool Solve(bool is2D, const std::vector<Member>& members, physics::ContactSet& found);
  std::vector<physics::Solid> Solids(bool is2D, const std::vector<Member>& members,
                                     const std::vector<physics::Link>& links) const;
  /// Those of the enabled joints of one world whose bodies are there, taking hold where that is new.
  std::vector<physics::Link> Links(bool is2D);
  void Attach(Joint& joint, const LiveBody& own, const LiveBody* other) const;
  static physics::Pose PoseOf(const LiveBody& live);
  physics::Solid SolidOf(const LiveBody& live) const;
  void FindOverlaps(const std::vector<Member>& members, physics::ContactSet& found) const;
  static bool Ignores(const Member& a, const Member& b);
  static physics::Contact ContactOf(const Member& first, const Member& second);

  int lastSerial_ = 0;
  std::map<int, Ref<Collider>> colliders_;
  std::map<int, LiveBody> bodies_;
  std::map<int, Ref<Joint>> joints_;
  std::unique_ptr<physics::Solver> solver2D_, solver3D_;
  physics::Contacts contacts_;
  float secondsSinceStep_ = 0;
};

}  // namespace vorby
