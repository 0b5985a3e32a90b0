// Rocking Rocks: a cart asks for so many kilograms and grams of rock for the aqueduct. The pupil slings rocks from
// the pile into it, ties balloons on to take kilograms off, and presses the arrow when the load is right.
#pragma once

#include <vector>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/common/sling.h"
#include "story/zudezodez/rocking_rocks/weights.h"

namespace vorby::zudezodez::rocking_rocks {

/// The smallest pill behind a rock's weight: it widens for a longer one.
inline constexpr Vec2 kTagSize{2.1f, 0.9f};
/// The foot of the strip across the sky where the first steps are written, which a raised tag stays under.
inline constexpr float kHintFoot = 12.3f;

class W2L1S1Settings;

/// What a rock adds to the cart, and its tag, which stands at one of two heights over it on a stem: wherever the rock
/// has come to rest, the height at which the tag keeps clear of the tags of the rocks beside it.
class CarriedWeight : public Component {
 public:
  Weight weight;
  Ref<Label> tag;
  Ref<Panel> stem;
  float rockSize = 0;  ///< the rock's picture's height, in units

  /// Stands the tag at the lower (0) or the higher (1) height.
  void Raise(int height);
  void LateUpdate() override;

 private:
  /// How high over the ground its tag stands at the lower (0) or the higher (1) height.
  float TagHeight(int height) const;
  /// Stands the tag so high over the ground, as if the rock lay on it.
  void Stand(float overGround);

  int height_ = 0;
  float overGround_ = 0;
  Vec3 lastPlace_;
};

/// The cart: what it has been ordered, and what has fallen into it, less its balloons.
class W2L1S1Cart : public Component {
 public:
  Ref<W2L1S1Settings> settings;
  Ref<Label> label;
  Weight target, load;

  void Refresh();
  /// A rock that falls in through the top.
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// A balloon. A source stays where it is and hands out a copy to each press; a copy follows the finger, is tied to
/// the cart when let go over it, and otherwise floats away.
class Balloon : public Component {
 public:
  Ref<W2L1S1Settings> settings;
  int weight = 2;        ///< kilograms taken off the cart while tied to it
  bool source = false;   ///< one of the three that never move
  Ref<Object> copyFrom;  ///< what a source copies

  bool attached() const { return attached_; }

  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void Update() override;

 private:
  Ref<Balloon> dragged_;  ///< a source's copy that follows the finger
  bool attached_ = false;
  bool flying_ = false;
  bool held_ = false;
  int tiedAt_ = 0;  ///< when it was tied, counted in balloons: the last tied of a bunch is at its front
  friend class W2L1S1Settings;

  /// What a rock adds to the cart.
  class CarriedWeight : public Component {
   public:
    Weight weight;
  };
};

class W2L1S1Settings : public GenericSettings {
 public:
  Ref<GennericTutorial> tut;
  Ref<story::Sling> sling;
  Ref<Object> cartTemplate;                      ///< with a `W2L1S1Cart`
  std::vector<Ref<story::SlingRock>> rockKinds;  ///< light, medium, heavy and grams, by `Rock`
  std::vector<Ref<Node>> spawnPoints;            ///< "one" to "nine"
  Ref<Object> rocks;                             ///< the pile's parent
  Ref<Object> arrow;
  Vec3 cartPlace, cartStart;
  Rect cartArea;  ///< where a balloon let go is tied to the cart, about its place
  Ref<kit::Character> vorby;
  float groundHeight = 3;

  static constexpr int kExactPoints = 100;
  /// Launch speed, in units a second, for each unit that a rock is pulled back.
  static constexpr float kSlingSpeed = 5.5f;

  void Start() override;
  /// The arrow.
  void Check();

  Ref<W2L1S1Cart> cart() const { return cart_; }
  /// Where a let-go balloon is, and whether that is on the cart.
  bool OverCart(Vec3 point) const;
  void Attach(Ref<Balloon> balloon, bool on);
  /// Lays the balloons tied to the cart in a bunch for each weight, the last tied in front with its tag and a count.
  void Bunch();

 private:
  void RandomQuestion();
  void AdvanceTutorial(int stage);
  Routine ShowThePull();
  Routine NextCart(bool completed);
  Routine RollIn(Ref<Object> cart);
  Routine Float(Ref<Object> cart);

  Ref<W2L1S1Cart> cart_;
  Ref<Object> cartObject_;
  Order order_;
  bool checking_ = false;
  bool floated_ = false;
  int ties_ = 0;
  int tutorialStage_ = 0;
  friend class W2L1S1Cart;
};

}  // namespace vorby::zudezodez::rocking_rocks
