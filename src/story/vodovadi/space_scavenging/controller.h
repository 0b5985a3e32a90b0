// Space Scavenging: ten rocks lie buried on an asteroid, each carrying a fraction or a percentage, and a radar shows
// where they are. The pupil taps the ground to walk Vorby there, digs a rock up, reads its value and taps the cart of
// the circling train that shows the same value as a decimal, to throw the rock into it; the first rock is in his hands
// as play begins. A rock that misses comes back to the asteroid to be picked up again. Once every rock is delivered,
// the seconds left turn into points.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/vodovadi/space_scavenging/values.h"

namespace vorby::vodovadi::space_scavenging {

class SpaceSettings;

/// A rock: buried, held, flying, coming back or lying on the ground.
class SpaceRockReturn : public Component {
 public:
  SpacePercentages value;
  Ref<Label> label;
  Ref<Node> returnPoints;
  Ref<SpaceSettings> sets;
  Vec3 velocity;  ///< units a second, while it flies
  bool delivered = false;

  void Update() override;
  /// Thrown from where it is.
  void Throw(Vec3 towards, float speed);

 private:
  Routine ComeBack();
  void Stop();

  Ref<Node> returnPoint_;
  bool inArea_ = true;
};

/// A dig spot, with the rock buried there, if any.
class SpaceHiddenRock : public Component {
 public:
  bool dugUp = false;
  Ref<SpaceRockReturn> rockHidden;
};

/// A cart of the train, and the decimal that it shows.
class SpaceCart : public Component {
 public:
  std::optional<int> answer;  ///< hundredths; none while it is filled
  Ref<Label> label;
  Ref<Node> marker;   ///< shown while it is filled
  float readyAt = 0;  ///< when a filled cart may take another value, in game seconds

  void Show(std::optional<int> hundredths);
};

class SpaceSettings : public GenericSettings {
 public:
  Ref<GennericTutorial> tut;
  Ref<kit::Character> vorby;  ///< the walking character; its object is Vorby's place
  Ref<Node> rocks;            ///< the rocks, hidden until they are dug up
  Ref<Node> rockpos;          ///< the dig spots, of which as many as there are rocks are chosen
  Ref<Node> rockDar;          ///< the radar: a blip for each rock
  float radarSize = 3;        ///< units across
  float easeAmount = 24;      ///< a rock this far away is at the radar's edge
  Ref<Node> train;            ///< its children are the carts
  Ref<Label> rvText;          ///< what the held rock is worth
  Ref<Node> valueCard;        ///< that text's card, hidden while nothing is held
  std::string valueLead = "This rock's value is";
  Rect tapArea;                ///< the asteroid's ground
  float walkSpeed = 6;         ///< units a second
  float throwSpeed = 10;       ///< units a second
  float cartReach = 1.3f;      ///< how close to a cart's middle a rock must come to fall in
  float refillSeconds = 2.5f;  ///< a filled cart shows its tick this long before it can take another rock

  void Start() override;
  void StartGame() override;
  void update() override;

  /// Bound to the dig button.
  void Dig();
  /// Walks Vorby towards a point of the ground.
  void WalkTo(Vec2 point);
  /// Throws the held rock towards a point.
  void ThrowTowards(Vec2 point);
  bool holding() const { return static_cast<bool>(RockHolding); }
  int activeRocks() const { return activeRocks_; }

 private:
  void SetQuestions();
  void SetRocks();
  void DigUp(Ref<SpaceHiddenRock> spot);
  void PickUp(Ref<SpaceRockReturn> rock);
  void Deliver(Ref<SpaceRockReturn> rock, Ref<SpaceCart> cart);
  void RelabelCarts();
  void ShowRadar();
  void FindWhatIsUnderfoot();
  std::vector<Ref<SpaceCart>> Carts() const;

  Ref<SpaceRockReturn> RockHolding, OverThisRock;
  Ref<SpaceHiddenRock> hiddenArea;
  Ref<Sprite> inHand_;  ///< the picture of the held rock in Vorby's hand
  std::optional<Vec2> walkTarget_;
  int activeRocks_ = 0;
  bool ended_ = false;
  bool thrownOnce_ = false;
};

/// The ground, where a tap walks Vorby.
class SpaceTapArea : public Component {
 public:
  Ref<SpaceSettings> sets;
  void OnPress() override;
};

/// The sky around the train, where a tap throws the held rock.
class SpaceThrowArea : public Component {
 public:
  Ref<SpaceSettings> sets;
  void OnPress() override;
};

/// Turns the train about its middle, keeping the carts' signs upright.
class SpaceTrainRotate : public Component {
 public:
  float rotationSpeed = 18;  ///< degrees a second
  void Update() override;
};

}  // namespace vorby::vodovadi::space_scavenging
