// The joystick and the arrow pad. The arrow keys work both.
//
//     auto stick = kit::Stick(scene, {3.5, 3.5});
//     ...
//     ship->Move(stick->direction() * kSpeed * DeltaTime());
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace vorby {

class GenericMenus;

/// A control that steers. Read `direction` every frame, or answer its messages: "Joy" (Vec2) comes in each frame in
/// which it is held, and "EndJoy" when it is let go.
class Steering : public Component {
 public:
  /// The axes along which it steers.
  bool horizontal = true, vertical = true;
  /// While off it does not steer.
  bool grabable = true;
  /// Gets the messages; the object named "Player" when empty.
  Ref<Node> receiver;

  /// Each axis from -1 to 1; zero while it is let go.
  Vec2 direction() const { return direction_; }
  bool IsGrabbed() const { return grabbed_; }
  bool IsLetGo() const { return !grabbed_; }

  void OnDisable() override { LetGo(); }

 protected:
  void Steer(Vec2 direction);
  void LetGo();
  Vec2 AlongItsAxes(Vec2 direction) const { return {horizontal ? direction.x : 0, vertical ? direction.y : 0}; }
  /// Zero while the game stands still.
  Vec2 HeldArrowKeys() const;

 private:
  void Tell(std::string_view message, Argument argument = {});

  Vec2 direction_;
  bool grabbed_ = false;
};

/// A knob that is dragged inside a ring. Its direction is never longer than 1.
class Joystick : public Steering {
 public:
  Ref<Object> knob;
  /// How far the knob can go from the middle, in units.
  float radius = 1.4f;
  /// An axis reads 0 while the knob is no more than this many units out along it.
  float tolerance = 0.15f;
  /// Whether the knob glides back to the middle when it is let go.
  bool SlideBack = true;

  /// Puts it back at rest. It is a named message too.
  void OnStart();
  /// Shows a tick or a cross on the knob for a moment.
  void Feedback(bool positive);

  void OnPress() override;
  void OnRelease() override { pressed_ = false; }
  void OnPressCancelled() override { pressed_ = false; }
  void Update() override;
  void ListMessages(Messages& messages) const override;

 private:
  void FollowPointer();

  bool pressed_ = false;
  double pressedAt_ = 0;
};

/// Arrow buttons. A finger can slide from one to the next.
class ArrowPad : public Steering {
 public:
  struct Arrow {
    Vec2 direction;
    Ref<GenericMenus> button;
  };
  std::vector<Arrow> arrows;
  /// Called once as each arrow goes down: for a game that moves in steps.
  std::function<void(Vec2 direction)> onPress;

  void Update() override;

 private:
  Vec2 TouchedArrow() const;
};

namespace kit {

enum class Axes { Both, Horizontal, Vertical };

/// An object named "Joystick" in `Layer::Hud`, five units across.
Ref<Joystick> Stick(Ref<Node> parent, Vec3 centre, Axes axes = Axes::Both);

/// An object named "ArrowPad" in `Layer::Hud`, with buttons named "Left", "Right", "Up" and "Down". `pitch` is a
/// button's side with its gap: four make a cross that is three of those wide, and two lie side by side.
Ref<ArrowPad> Arrows(Ref<Node> parent, Vec3 centre, Axes axes = Axes::Both, float pitch = 2.1f);

}  // namespace kit
}  // namespace vorby
