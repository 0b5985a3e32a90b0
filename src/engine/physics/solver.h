// The part of physics that the libraries do: moving solid things and pushing them apart. A solver is told everything
// afresh at each step and keeps its own copy up to date, so a scene can change whatever it likes in between.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/geometry.h"

namespace vorby::physics {

/// A placement in the world, without scale.
struct Pose {
  Vec3 position;
  Quat rotation;
};

/// Colliders that move as one: those of a body, or a single one that has no body.
struct Solid {
  enum class Kind { Fixed, Kinematic, Dynamic };
  struct Part {
    int serial = 0;  ///< its collider's
    Shape shape;     ///< in the world
    float friction = 0, bounciness = 0;
  };

  int serial = 0;  ///< its body's, or its collider's
  Kind kind = Kind::Fixed;
  Pose pose;
  std::vector<Part> parts;

  // Only for a dynamic one.
  float mass = 1;
  Vec3 velocity;
  Vec3 spin;  ///< radians a second
  Vec3 force, torque;
  BodyBase::Axes frozenPosition, frozenRotation;
};

/// Two parts that met during a step.
struct Touch {
  int first = 0, second = 0;  ///< their serials
  Vec3 point;
  Vec3 normal;            ///< from the second towards the first
  Vec3 relativeVelocity;  ///< of the second as the first sees it, before they met
};

/// Two solids held together by a joint. Anchors and the turn are in each solid's own frame, as they were when the
/// joint took hold.
struct Link {
  enum class Kind { Hinge, Fixed };
  int serial = 0;  ///< its joint's
  Kind kind = Kind::Hinge;
  int first = 0, second = 0;  ///< the solids' serials; 0 for the world
  Vec3 anchorFirst, anchorSecond;
  Quat turn;           ///< of the second relative to the first
  Vec3 axis{0, 0, 1};  ///< a hinge's, in the first solid's frame
  bool collideConnected = false;
  bool limited = false;
  float lowest = 0, highest = 0;  ///< degrees of turn from `turn`

  bool operator==(const Link&) const = default;
};

class Solver {
 public:
  /// Whether the parts with these serials pass through each other.
  using Ignores = std::function<bool(int, int)>;

  virtual ~Solver() = default;
  /// Takes one physics step, and updates the pose, velocity and spin of each dynamic solid. Every solid that a link
  /// names is among `solids`.
  virtual std::vector<Touch> Step(std::vector<Solid>& solids, const std::vector<Link>& links,
                                  const Ignores& ignores) = 0;
};

std::unique_ptr<Solver> MakeSolver2D();
std::unique_ptr<Solver> MakeSolver3D();

// What both solvers go by.

/// Slower impacts do not bounce, so that things come to rest.
inline constexpr float kSlowestBounce = 0.5f;
/// A kinematic body that has moved further in one step was put there, and pushes nothing on the way.
inline constexpr float kLongestPush = 2;

/// What a solver built its copy of a solid from.
class Blueprint {
 public:
  Blueprint() = default;
  /// The shapes are kept as they lie relative to `frame`.
  Blueprint(const Solid& solid, const Pose& frame);
  /// Whether a copy that was built from the other will do.
  bool Matches(const Blueprint& other) const;
  const std::vector<Solid::Part>& parts() const { return parts_; }

 private:
  Solid::Kind kind_ = Solid::Kind::Fixed;
  float mass_ = 0;
  std::array<bool, 3> frozen_{};
  std::vector<Solid::Part> parts_;
};

/// Erases the copies of solids that are there no longer.
template <class Copy>
void DropDeparted(std::map<int, Copy>& copies, const std::vector<Solid>& solids) {
  if (copies.size() == solids.size()) return;
  std::map<int, Copy> kept;
  for (const Solid& solid : solids) kept.insert(copies.extract(solid.serial));
  copies.swap(kept);
}

}  // namespace vorby::physics
