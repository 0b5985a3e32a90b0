// A sling for rocks: a tap on a rock lying about puts it in the sling, a press and a pull back (down and to the left)
// aims it along a dotted line of fire, and letting go sends it flying at a speed that grows with the pull. The bands
// follow the rock while it is pulled and spring back when it goes. What the rock hits, and what it is worth, is for
// the game.
//
//     rock->sling = sling;
//     rock->canLoad = [game](const story::SlingRock& rock) { return rock.position().x <= 1; };
//     rock->onLaunch = [game](Ref<story::SlingRock> rock) { game->Follow(rock); };
#pragma once

#include <functional>
#include <vector>

#include "engine/render/shapes.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace vorby {
class Collider;
}

namespace vorby::story {

class SlingRock;

/// The sling: where a loaded rock sits, and its two bands from their posts to the rock.
class Sling : public Component {
 public:
  Ref<Node> seat;  ///< where a loaded rock is put
  Ref<Node> leftPost, rightPost;
  Ref<Line> leftBand, rightBand;
  /// How fast the bands spring back to the seat, in units a second.
  float speed = 20;

  Ref<SlingRock> loaded() const { return rock_; }
  bool holdsRock() const { return rock_ && loaded_; }

  void LateUpdate() override;

 private:
  friend class SlingRock;
  void Take(Ref<SlingRock> rock);
  void Stretch(Vec3 to);
  void Release(Vec3 from);
  void Empty();

  Ref<SlingRock> rock_;
  bool loaded_ = false;
  bool released_ = false;
  Vec3 releasedFrom_;
  float releasedAt_ = 0;
};

/// A rock that can be put in the sling and fired. It needs a 2D body and collider on its object.
class SlingRock : public Component {
 public:
  Ref<Sling> sling;
  /// Launch speed, in units a second, for each unit of pull.
  float multiplier = 6;
  /// How far it can be pulled back from where the press began, to the left and downwards, in units.
  Vec2 longestPull{2.5f, 2.5f};
  /// The dots of the line of fire: copies of `dot`, half a unit apart along the ground, drawn while above `lowestDot`.
  Ref<Object> dot;
  int lineParts = 12;
  float lowestDot = -1.8f;
  /// Whether a tap may put it in the sling; any rock that is not flying may, when it is empty.
  std::function<bool(const SlingRock&)> canLoad;
  /// As it leaves the sling.
  std::function<void(Ref<SlingRock>)> onLaunch;

  static constexpr float kDotSpacing = 0.5f;
  /// A fired rock passes through everything at first, and can be loaded again two seconds after it left.
  static constexpr float kSolidAfter = 0.1f, kReloadAfter = 2;
  /// A rock put in the sling can be pulled once the tap that put it there is over.
  static constexpr float kLoadedAfter = 0.1f;

  bool loaded() const { return loaded_; }
  bool shot() const { return shot_; }
  /// The velocity that letting go now would give it.
  Vec2 launchVelocity() const;

  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnDestroy() override;

 private:
  void Load();
  void Launch();
  void PlaceDots();
  void RemoveDots();
  Routine BecomeLoaded();
  Routine AfterLaunch();

  bool loading_ = false, loaded_ = false, shot_ = false, pulling_ = false;
  Vec2 pressedAt_, pull_;
  Vec3 heldAt_;
  std::vector<Ref<Object>> dots_;
  std::vector<Ref<Collider>> solid_;
};

}  // namespace vorby::story
