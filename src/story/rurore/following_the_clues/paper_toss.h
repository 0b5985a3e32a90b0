// The bonus throw: a paper plane is flung out of a circle at cut-outs of Vezizodav.
#pragma once

#include <functional>

#include "engine/render/sprite.h"

namespace vorby::rurore::following_the_clues {

/// A cut-out, centred on its object.
class Target : public Component {
 public:
  int points = 0;
  Vec2 size;
};

/// Moves a target up and down on its rope.
class DartBoard : public Component {
 public:
  float lowest = 0, highest = 0;  ///< local heights
  float speed = 1;                ///< units a second

  void Update() override;

 private:
  bool falling_ = true;
};

/// The launching circle. Each plane is thrown once, and stays where it hits.
class PaperToss : public Component {
 public:
  static constexpr float kRadius = 1.5f;

  Rect boundary;  ///< the walls of the range, in the world
  std::vector<Ref<Target>> targets;
  Ref<Object> eyeContainer;  ///< pupils that watch the plane
  /// The plane has hit a target, or with 0 points a wall.
  std::function<void(int points, Vec3 place)> onHit;

  /// Puts a new plane in the circle.
  void CreateArrow();

  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void Update() override;

 private:
  enum class State { Empty, Ready, Held };

  Routine Fly(Vec2 velocity);
  Ref<Target> TargetAt(Vec2 point) const;

  State state_ = State::Empty;
  Ref<Sprite> plane_;
  Vec2 lastFramePos_;
};

}  // namespace vorby::rurore::following_the_clues
