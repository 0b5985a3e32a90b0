// Small behaviours that a scene attaches to its props.
#pragma once

#include "engine/render/sprite.h"
#include "framework/motion/moveable.h"

namespace vorby::props {

/// Lifts its object away and removes it.
class MoveUp : public Component {
 public:
  Ref<Moveable> mover;

  /// Does nothing while the mover is busy.
  void Lift(float height);
  void DestoryMe() { Destroy(this); }
};

/// Sends "SetBoxes" with `Status` to the object tagged "Player" when it is tapped.
class ToggleBoxes : public Component {
 public:
  bool Status = false;

  void OnTap() override;
};

/// Bobs its object about the height at which it starts.
class Floating : public Component {
 public:
  float Amplitude = 0.25f;
  float Speed = 2;  ///< radians a second

  void Start() override { y0_ = localPosition().y; }
  void Update() override;

 private:
  float y0_ = 0;
};

/// Hides a row of four or more sprites while a falling object is level with it.
class RenderRow : public Component {
 public:
  Ref<Node> Dropper;
  std::vector<Ref<Sprite>> Renderers;
  float RenderDistance = 1;

  void OnCreate() override { Renderers = GetAllInChildren<Sprite>(); }
  void Update() override;
};

/// Releases bubbles that rise a little way and burst.
class SpawnBubbles : public Component {
 public:
  Ref<Object> BubblePrefab;
  float Width = 10;    ///< to either side
  float Height = 2;    ///< the highest rise
  Vec2 Delay{1, 2};    ///< the shortest and the longest pause, in seconds
  float speed = 0.3f;  ///< the seconds that a rise takes

  void Update() override;

 private:
  Routine Bubble(Ref<Object> bubble, float rise);

  float untilNext_ = 0;
};

}  // namespace vorby::props
