// The ball court of Dividing Wall: bricks, paddle and ball.
#pragma once

#include "engine/text/label.h"
#include "framework/kit/characters.h"

namespace vorby::meso::dividing_wall {

inline constexpr Rect kCourt{{3.4, 0}, {18.4, 15.2}};
inline constexpr Vec2 kBrickSize{2.4, 1.5}, kPaddleSize{4, 0.7};
inline constexpr Vec2 kBallStart{kCourt.centre().x, 9};
inline constexpr float kBallRadius = 0.5f;

/// A brick with a digit on it.
class BreakoutTile : public Component {
 public:
  Ref<Label> label;
  int number = 0;

  void SetupNumber(int digit);
};

/// The court's touch area. It slides the paddle towards a finger that is held on it, or by the arrow keys.
class BreakoutPaddle : public Component {
 public:
  Ref<Node> paddle;
  Ref<kit::Character> carrier;

  void Update() override;
};

class BreakoutBall : public Component {
 public:
  Ref<Sprite> sprite;
  Ref<Node> paddle;
  std::vector<Ref<BreakoutTile>> tiles;
  std::function<void(int digit)> onBreak;

  /// Puts it back in the middle, where it blinks before it drops.
  void Serve();
  void PhysicsStep() override;

 private:
  Routine Blink();
  bool Touches(Ref<Node> box, Vec2 size) const;
  void BounceOffWalls();
  void BounceOffBricks();

  Vec2 direction_;
  RoutineHandle blinking_;
};

}  // namespace vorby::meso::dividing_wall
