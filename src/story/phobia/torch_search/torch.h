// The torch's pool of light, and the ghosts that get in its way.
#pragma once

#include "engine/render/shapes.h"

namespace vorby::phobia::torch_search {

/// The pool of light, with the crosshair at its middle. It stays inside its bounds.
class TorchRestrictions : public Component {
 public:
  float torchSpeed = 0;  ///< units a second
  Rect bounds;
  /// An oval that covers the stage from anywhere: its dark border leaves only the pool clear.
  Ref<Panel> darkness;
  /// The torch itself, which points at the pool, and the ray between them.
  Ref<Node> handle;
  Ref<Line> ray;
  /// The pool's width, which it eases towards; 0 is dark.
  float size = 0;

  void Steer(Vec2 direction);
  /// Takes that size at once, without easing.
  void SetSizeAtOnce(float newSize);
  /// How well something at that place is lit, from 0 to 1.
  float LightAt(Vec3 place) const;
  void Update() override;

 private:
  float radius_ = 0;
};

/// A ghost that drifts from one waypoint to another.
class GhostMovement : public Component {
 public:
  float ghostSpeed = 0;  ///< units a second
  std::vector<Vec2> waypoints;

  bool Covers(Vec3 point) const;
  void Start() override { SetWaypoint(); }
  void Update() override;

 private:
  void SetWaypoint();

  int currentWaypoint_ = 0;
};

}  // namespace vorby::phobia::torch_search
