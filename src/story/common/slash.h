// A swipe area whose blade follows the pointer while it drags across it, and a blade that cuts pictures apart along
// the swipe, for the games in which flying fruit or seeds are sliced.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite.h"

namespace vorby::story {

/// Give it a collider that covers where swipes may go. A press puts the blade under the pointer; only moving it
/// with the pointer held counts as swiping.
class Slash : public Component {
 public:
  Ref<Node> slash;  ///< the blade
  bool dragging = false;

  void OnPress() override { Follow(); }
  void OnDrag() override {
    dragging = true;
    Follow();
  }
  void OnRelease() override { dragging = false; }
  void OnPressCancelled() override { dragging = false; }
  void OnDisable() override { dragging = false; }

 private:
  void Follow() {
    const Vec3 point = PointerAt(slash);
    slash->SetPosition(
        {std::clamp(point.x, kStage.min.x, kStage.max.x), std::clamp(point.y, kStage.min.y, kStage.max.y), 0});
  }
};

/// The cutting edge on a `Slash`'s blade, with a trigger collider and a trail that shows while it swipes. A game's own
/// blade derives from it and decides in its trigger callbacks what a cut does.
class Blade : public Component {
 public:
  Ref<Slash> slash;
  Ref<Trail> trail;
  /// The parent of what has been cut.
  Ref<Object> garbage;

  /// Follows the swipe's direction. An override calls the base.
  void Update() override;
  /// Whatever the blade meets or passes through is offered to `Slice`, every frame that it touches it.
  void OnTriggerEnter(Ref<Collider> other) override { Slice(other); }
  void OnTriggerStay(Ref<Collider> other) override { Slice(other); }

 protected:
  /// The game's own cut: what it slices of what the blade touches, and what that scores.
  virtual void Slice(Ref<Collider> other) = 0;
  bool swiping() const { return slash && slash->dragging; }
  /// How far the blade moved over the last frame.
  Vec2 movement() const { return movement_; }
  /// Takes a sliced thing out of play: its picture is cut along the swipe into pieces that are pushed the swipe's way
  /// and fall, or across its middle when the swipe's line passes beside it; failing both, `label` is hidden and
  /// `outline` disabled. The thing goes a few seconds later. Returns whether it came apart.
  bool CutApart(Ref<Object> thing, Ref<Sprite> picture, Ref<Object> label, Ref<Collider> outline);

 private:
  Vec3 previousPos_;  ///< where the blade was a frame ago
  Vec2 movement_;
  Vec2 point1_, point2_;
};

/// A blade on the middle of the stage and the swipe area that moves it, over the whole stage, which joins the game's
/// controls. `Edge` derives from `Blade`.
Ref<Object> NewBladeObject(Ref<Node> parent);
void ArmBlade(Ref<Blade> edge, Ref<Object> garbage, std::vector<Ref<Node>>& controls);
template <class Edge>
Ref<Edge> AddBlade(Ref<Node> parent, Ref<Object> garbage, std::vector<Ref<Node>>& controls) {
  const Ref<Edge> edge = NewBladeObject(parent)->template Add<Edge>();
  ArmBlade(edge, garbage, controls);
  return edge;
}

/// The pieces of a thing that is thrown up to be sliced.
struct Sliceable {
  Ref<Sprite> picture;
  /// Its label's holder, on its middle.
  Ref<Object> label;
};

/// Gives `thing` its picture, `height` high, an oval outline `outline` across that takes no presses (a press on it
/// starts a swipe), a body that falls at `gravity` times the usual, and an empty holder for its label.
Sliceable MakeSliceable(Ref<Object> thing, Picture picture, float height, Vec2 outline, float gravity);

/// Juice that bursts from a sliced fruit, thrown the way of the swipe.
void JuiceBurst(Vec3 place, Colour colour, Vec2 swipe);

}  // namespace vorby::story
