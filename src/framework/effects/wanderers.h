// Background creatures that move about by themselves. All their positions are local.
#pragma once

#include "engine/scene/component.h"

namespace vorby {

/// A herd animal that grazes and roams by turns, inside a box around where it started. A press plays its sound.
class BovineBehaviour : public Component {
 public:
  enum class State { EATING, ROAMING, FLEEING };

  State state = State::EATING;
  Vec2 waitMinMax{2, 5};  ///< seconds of eating
  float speed = 1.25f;
  Vec3 areaSize;  ///< half the box
  /// Seen from the side, its sprite (drawn facing left) flips and any animator is told "walk". Otherwise it is seen
  /// from above, and turns to where it is going.
  bool animate = true;

  /// Starts whatever `state` calls for.
  void CowBrain();
  /// At most `size` from `centre` along each axis, and from where it started.
  Vec3 RandomPointInBox(Vec3 centre, Vec3 size) const;

  void Start() override;
  void OnPress() override;

 private:
  Routine Eat();
  Routine NewRoam();
  Routine TurnTowards(Vec3 target);
  void ShowWalking(bool walking);

  Vec3 originalPos_;
};

/// Goes to `minX` left of its start, then `maxX` right of it, and so on, resting at each end.
class TargetRandomXPos : public Component {
 public:
  float minX = -9, maxX = 9;
  float minY = 0.1f, maxY = 0.1f;  ///< its dip on the way out, and its rise on the way back
  float minDelay = 3, maxDelay = 8;
  float speed = 2;

  Routine UpdatedRandomX() { return Shuttle(true); }
  /// The same in jumps.
  Routine RandomX() { return Shuttle(false); }

  void Start() override;

 private:
  Routine Shuttle(bool glide);
  Routine Visit(float x, float rise, bool glide);

  Vec3 originalPos_;
};

/// Crosses between `minX` and `maxX`, aiming for a new height after each pause.
class RandomDestinationMover : public Component {
 public:
  float minX = -9, maxX = 9;
  float minY = 0.1f, maxY = 0.9f;
  float minDelay = 3, maxDelay = 8;
  float movespeed = 3;
  Vec3 newPos;

  /// Aims anywhere in its range after each pause.
  Routine RandomPos();

  void Start() override;
  void Update() override;

 private:
  Routine NewRandomPos();
  Routine PauseThenAimAt(float x);
};

}  // namespace vorby
